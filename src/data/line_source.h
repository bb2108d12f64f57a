#pragma once
// Where the lines of a velocity file come from, an open file or bytes in
// memory. A line ends at a line feed, at a carriage return and line feed,
// or at a carriage return alone (old Mac line ends); each of these ends
// reads as one line feed. Every other byte (NUL included) is an ordinary
// character. Lines are read in pieces of at
// most line_piece_capacity characters, the line feed counted; the rest of a
// longer line is the next piece.
#include <array>
#include <cstddef>
#include <cstdio>
#include <string_view>

constexpr int line_piece_capacity = 132;  // characters of one piece, its line feed included

// Reading from memory needs no file; a file source reads the open stream in
// chunks from its current position and never closes it.
struct line_source {
  std::FILE* file = nullptr;  // nullptr: the bytes are `memory`
  std::string_view memory;
  std::array<char, 65536> chunk{};  // file bytes read ahead
  std::size_t position = 0;         // next unread byte of the current bytes
  std::size_t length = 0;           // bytes available (memory size, or chunk fill)
  // The first carriage return at or after position in the current bytes
  // (length when there is none), once looked for since the last fill.
  std::size_t carriage_return = 0;
  bool carriage_return_known = false;
};

line_source memory_line_source(std::string_view bytes);
line_source file_line_source(std::FILE* file);

// Points an existing source at bytes in memory, from their start, as
// memory_line_source would make it (without a new chunk on the stack).
void point_line_source(line_source& source, std::string_view bytes);

// One piece: its text is a view into the source's bytes or into buffer,
// valid until the next read from the same source.
struct line_piece {
  std::string_view text;
  std::array<char, line_piece_capacity> buffer{};
};

// Reads the next piece. Returns false at the end of the data or on a read
// error (nothing read).
bool read_line_piece(line_source& source, line_piece& piece);
