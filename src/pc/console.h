#pragma once
// The text console: formatted output to standard output, one edited line at
// a time, one key without echo. Lines and keys come from one input buffer,
// so a scripted standard input is read in order by prompts and key reads.
//
// On a terminal, lines are read with a line editor (a history of answers
// for each question, file-name completion); a key read puts the terminal in
// raw mode for that one read only and always restores it, also on every
// signal that ends or stops the program and at exit.
#include <array>
#include <cstdint>
#include <string_view>

constexpr int console_line_capacity = 132;  // buffer size: at most 131 characters

// Writes text to the console. "\x1b[2J" written to a terminal also homes the
// cursor; written to a pipe or a file it stays as it is.
void console_write(std::string_view text);
void console_printf(const char* format, ...) __attribute__((format(printf, 1, 2)));

enum class line_completion { none, file_names };

struct console_line {
  std::array<char, console_line_capacity> text{};  // terminated, no line end
  bool too_long = false;  // the typed line had more than 131 characters; the rest was dropped
};

// Reads one line into line. Returns false at end of input (line left empty).
// The question is the text written since the last line feed, up to its
// first '[' (the current value): the line editor's history is kept per
// question.
bool console_read_line(console_line& line, line_completion completion);

// Reads one key code without echo from the console. An extended key gives 0
// now and its scan code on the next key read. At end of input returns
// end_code.
uint8_t console_read_key(uint8_t end_code);

// True when standard input is a terminal (an interactive run).
bool console_is_interactive();

// For the window and the keyboard of this platform: drops what was typed
// into the terminal and not read yet (keys typed there while the window had
// the keyboard must not answer the next prompt), and tells whether key
// reads must come from the console even while a window is open (a scripted
// run: standard input is not a terminal, or a test script).
void console_drop_typed_ahead();
bool console_is_scripted();
