#pragma once
// The terminal behind standard input, for interactive runs: one key read in
// raw mode (no echo, no line buffering) that is always undone, and lines read
// with a line editor that keeps a history and completes file names.
#include <cstdint>
#include <string_view>

#include "pc/console.h"

// One key from the terminal as PC codes: count is 1 for a plain code, 2 for
// an extended key (first 0, second its scan code), 0 at end of input.
struct tty_key {
  int count = 0;
  uint8_t first = 0;
  uint8_t second = 0;
};

// Reads one whole key; an escape sequence is consumed entirely, so none of
// it is left for a later read. The terminal is in raw mode only during this
// call; every signal that ends or stops the program restores it first.
tty_key tty_read_key();

// True when the line editor can run (standard input and output are both
// terminals and the editor started).
bool tty_line_editor_available();

// Reads one line with the line editor; prompt is shown before the typed
// text (the caller has already written it and the editor writes it again
// over itself after a carriage return). Up and Down recall the answers
// given earlier in the run to the same question (only the first 127
// characters of question tell questions apart). Tab completes file names
// when file_names is set, else it inserts a tab; listed names show their
// control characters escaped. Returns false at end of input.
bool tty_read_edited_line(const char* prompt, std::string_view question, bool file_names,
                          console_line& line);
