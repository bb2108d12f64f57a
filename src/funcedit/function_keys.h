#pragma once
// The function view's key table: an upper-cased key code (a typed character,
// or the second code of an extended key) to the command it gives. Codes not
// in the table, 0 included, give no command.
#include <cstdint>

#include "funcedit/function_view.h"

enum class function_command : uint8_t {
  none,
  cursor_step,   // move_cursor with the key's direction letter
  help,          // F1
  redraw,        // F2
  delete_pairs,  // F3
  insert_pair,   // F4
  print_copy,    // F5
  leave,         // Q
  undo,          // Ctrl-Z
  redo,          // Ctrl-Y
};

struct function_key {
  function_command command = function_command::none;
  char direction = '\0';  // r R l L d D u U for cursor steps, else '\0'
};

// The command of an upper-cased key code.
function_key function_key_for(uint8_t code);

// The limit handed to move_cursor with a direction letter: the boundary of
// the plot area in that direction, moved 10 pixels inwards for the
// ten-pixel letters.
int16_t cursor_limit_for(char direction, const function_plot_area& area);
