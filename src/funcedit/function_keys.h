#pragma once
// The function view's key table: an upper-cased key code (a typed character,
// or the second code of an extended key) to the command it gives. Codes not
// in the table, 0 included, give no command.
#include <cstdint>

#include "funcedit/function_view.h"

enum class function_command : uint8_t {
  none,
  cursor_step,        // move_cursor with the key's direction letter
  help,               // F1
  redraw,             // F2
  delete_pairs,       // F3
  insert_pair,        // F4
  print_copy,         // F5
  leave,              // Q
  undo,               // Ctrl-Z
  redo,               // Ctrl-Y
  interval_curve,     // F8: the interval velocity curve on or off
  next_function,      // Ctrl+Right: the next function of the section's columns
  previous_function,  // Ctrl+Left: the previous one
};

struct function_key {
  function_command command = function_command::none;
  char direction = '\0';  // r R l L d D u U for cursor steps, else '\0'
};

// The command of an upper-cased key code.
function_key function_key_for(uint8_t code);

// The command of a key code as read: Ctrl+Right's code 0x74 and Ctrl+Left's
// 0x73 (also the typed "t" and "s") walk to the next and the previous
// function; every other code gives the command of its upper-cased code, so
// "T" and "S" (the codes of Shift+F1 and Del) give none.
function_key function_key_for_read(uint8_t code);

// The limit handed to move_cursor with a direction letter: the boundary of
// the plot area in that direction, moved 10 pixels inwards for the
// ten-pixel letters.
int16_t cursor_limit_for(char direction, const function_plot_area& area);
