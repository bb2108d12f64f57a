#pragma once
// The reader of velocity files. A source is read in one of two formats,
// told apart by its first line that is not blank:
// - cards, when that line begins, after spaces and tabs, with the word
//   HANDVEL and a space or tab: "HANDVEL label" lines, each followed by
//   lines of time/velocity values, as the define writer puts them;
// - otherwise a listing (the iso format): blocks of a label line, pair
//   lines and a blank line. A listing whose first line is blank holds no
//   data, as before.
// Either way the reader fills the function table with the functions whose
// label lies in the CDP range of the run settings (at most 20) and derives
// the table-wide figures of the run settings.
//
// Status convention: 1 means a function (read_function,
// read_card_function) or at least one function (read_velocity_*) was
// delivered; 0 means none was. A block or card function delivers a
// function when it stored at least one pair; a block without pairs ends the
// data, a card function without pairs is passed over.
//
// Lines come from a line_source, an open file or bytes in memory, read as
// DOS text mode did: a carriage return just before a line feed is dropped,
// any other carriage return stays, every other byte (NUL included) is an
// ordinary character. Lines are read in pieces of at most 132 characters,
// the line feed counted; the rest of a longer line is the next piece.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "data/run_settings.h"
#include "data/status.h"
#include "data/velocity_function.h"

constexpr int line_piece_capacity = 132;  // characters of one piece, its line feed included
constexpr int token_capacity = 7;         // characters of a time or velocity token

// Where the lines of a velocity file come from. Reading from memory needs
// no file; a file source reads the open stream in chunks from its current
// position and never closes it.
struct line_source {
  std::FILE* file = nullptr;  // nullptr: the bytes are `memory`
  std::string_view memory;
  std::array<char, 65536> chunk{};  // file bytes read ahead
  std::size_t position = 0;         // next unread byte of the current bytes
  std::size_t length = 0;           // bytes available (memory size, or chunk fill)
};

line_source memory_line_source(std::string_view bytes);
line_source file_line_source(std::FILE* file);

// One piece: its text is a view into the source's bytes or into buffer,
// valid until the next read from the same source.
struct line_piece {
  std::string_view text;
  std::array<char, line_piece_capacity> buffer{};
};

inline std::string_view piece_text(const line_piece& piece) {
  return piece.text;
}

// Reads the next piece. Returns false at the end of the data or on a read
// error (nothing read).
bool read_line_piece(line_source& source, line_piece& piece);

// Character classes of the grammar (ASCII only, whatever the locale).
constexpr bool is_label_char(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}
constexpr bool is_number_char(char c) {
  return is_label_char(c) || c == '.';
}
constexpr bool is_white_char(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// True when every character of line is white space (an empty line too).
bool is_blank_line(std::string_view line);

// The value of a token by decimal notation only (no hexadecimal, inf or
// nan; '.' is always the decimal point): its longest leading decimal number,
// 0 when it does not begin like one. A value beyond the float range gives
// the largest finite float with its sign; one too small gives 0.
float token_value(std::string_view token);

// The integer value of a text as the standard text-to-long conversion reads
// it: white space skipped, optional sign, decimal digits; 0 without digits;
// saturated at the 32-bit limits.
int32_t text_integer_value(std::string_view text);

// Stores the label of a label line (up to 7 label characters after leading
// spaces and tabs; empty when another character comes first). Returns 0
// and changes nothing when the line holds only spaces and tabs, else 1.
status_code parse_label(std::string_view line, velocity_function& function);

// Stores the time and velocity of a pair line. Returns 1 for a valid pair
// line, else 0 and stores nothing.
status_code parse_pair(std::string_view line, float& time, float& velocity);

// Reads one block into function (pairs, pair_count, extremes and label).
// Returns 1 when it stored at least one pair, else 0. After the 50th pair
// the lines up to and including the next empty line are skipped.
status_code read_function(line_source& source, velocity_function& function);

// Cards. A HANDVEL line is one that begins, after spaces and tabs, with
// "HANDVEL" and a space or tab. The lines after it, up to the next HANDVEL
// line or the end of the data, hold its values, up to a carriage return
// left alone in the line; a line whose first field (run of characters
// between spaces and tabs) does not begin like a number holds none and is
// skipped. The fields of a function pair up in turn, the
// first as the time and the next as the velocity, across lines too; each
// two are read as a listing reads the pair line "time velocity". After the
// 50th pair the lines up to the next HANDVEL line are skipped.

// True for a HANDVEL line.
bool is_handvel_line(std::string_view line);

// Stores the label of a HANDVEL line, read from the rest of the line as
// parse_label reads a label line; a blank rest gives an empty label.
// Returns 0 and changes nothing when line is not a HANDVEL line, else 1.
status_code parse_handvel_label(std::string_view line, velocity_function& function);

// Reads the value lines after a HANDVEL line up to the next one, which is
// left in next (its text empty at the end of the data). With a function the
// pairs are stored in it (pairs, pair_count, extremes; the function's
// pair_count and extremes must start at 0 and their starting values);
// without (nullptr) they are only counted. Returns the count.
int16_t read_card_pairs(line_source& source, velocity_function* function, line_piece& next);

// Reads one card function: its label from line, which holds its HANDVEL
// line, then its pairs; line is left holding the next HANDVEL line (empty
// text at the end of the data). Returns 1 when it stored at least one pair,
// else 0 (line was no HANDVEL line, or no pair was stored).
status_code read_card_function(line_source& source, line_piece& line, velocity_function& function);

// Reads cards or a listing from source into table and sets
// function_count, the window fields and, when 20 functions were stored,
// last_cdp. Returns 1 when at least one function was stored, else 0.
status_code read_velocity_stream(line_source& source, run_settings& settings,
                                 function_table& table);

// Opens source_file and reads it as read_velocity_stream does. When the file
// cannot be opened (or is a directory) it says so on the console, waits for
// a key and returns 0 with the settings and the table unchanged.
status_code read_velocity_file(run_settings& settings, function_table& table);
