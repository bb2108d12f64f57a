// The function view's key table as data.
#include "funcedit/function_keys.h"

#include <array>

#include "data/numeric.h"

namespace {

struct key_entry {
  uint8_t code;
  function_key key;
};

constexpr function_key step(char direction) {
  return function_key{function_command::cursor_step, direction};
}
constexpr function_key command(function_command c) {
  return function_key{c, '\0'};
}

// Digits come from Shift with a keypad arrow, the letters from typing, the
// punctuation and H K M P from the second code of F1-F5 and the arrows,
// the two control codes from Ctrl with Y and Z.
constexpr std::array<key_entry, 20> key_table{{
    {0x19, command(function_command::redo)},          // Ctrl-Y
    {0x1A, command(function_command::undo)},          // Ctrl-Z
    {0x32, step('D')},                                // "2"
    {0x34, step('L')},                                // "4"
    {0x36, step('R')},                                // "6"
    {0x38, step('U')},                                // "8"
    {0x3B, command(function_command::help)},          // F1
    {0x3C, command(function_command::redraw)},        // F2
    {0x3D, command(function_command::delete_pairs)},  // F3
    {0x3E, command(function_command::insert_pair)},   // F4
    {0x3F, command(function_command::print_copy)},    // F5
    {0x44, step('D')},                                // "D"
    {0x48, step('u')},                                // Up
    {0x4B, step('l')},                                // Left
    {0x4C, step('L')},                                // "L"
    {0x4D, step('r')},                                // Right
    {0x50, step('d')},                                // Down
    {0x51, command(function_command::leave)},         // "Q"
    {0x52, step('R')},                                // "R"
    {0x55, step('U')},                                // "U"
}};

int16_t inwards(int16_t boundary, int offset) {
  return trunc16(static_cast<double>(boundary) + offset);
}

}  // namespace

function_key function_key_for(uint8_t code) {
  for (const key_entry& entry : key_table) {
    if (entry.code == code) return entry.key;
  }
  return function_key{};
}

int16_t cursor_limit_for(char direction, const function_plot_area& area) {
  switch (direction) {
    case 'r':
      return area.last_velocity_column;
    case 'R':
      return inwards(area.last_velocity_column, -10);
    case 'l':
      return area.first_velocity_column;
    case 'L':
      return inwards(area.first_velocity_column, 10);
    case 'd':
      return area.last_time_row;
    case 'D':
      return inwards(area.last_time_row, -10);
    case 'u':
      return area.first_time_row;
    case 'U':
      return inwards(area.first_time_row, 10);
    default:
      return 0;
  }
}
