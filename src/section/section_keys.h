#pragma once
// The key table of the section view: which command a key code gives. Codes
// are the upper-cased codes that the key loop reads; an extended key
// arrives as 0 (no command) and then its scan code, so a typed character
// and an extended key with the same code give the same command.
#include <cstdint>

#include "section/section_layout.h"

enum class section_command : uint8_t {
  none,
  cursor_up_1,
  cursor_down_1,
  cursor_left_1,
  cursor_right_1,
  cursor_up_10,
  cursor_down_10,
  cursor_left_10,
  cursor_right_10,
  help,                   // F1
  redraw_points,          // F2
  iso_lines_over_points,  // F3
  iso_lines_alone,        // Shift-F3
  move_point,             // F4
  print_copy,             // F5
  write_output,           // F6
  edit_function,          // F7
  quit,                   // Q
  undo,                   // Ctrl-Z
  redo,                   // Ctrl-Y
};

section_command section_command_for(uint8_t code);

// A cursor command's direction letter for move_cursor and its limit: the
// plot area's edge, moved inwards by 10 for the ten-pixel steps.
struct cursor_move {
  section_command command;
  char letter;
  int16_t section_plot_area::*edge;
  int16_t inward;
};

// The cursor move of a command, or nullptr for a command that is no move.
const cursor_move* cursor_move_for(section_command command);
int16_t cursor_limit(const cursor_move& move, const section_plot_area& area);
