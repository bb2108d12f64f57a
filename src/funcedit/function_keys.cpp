// The function view's key table as data.
#include "funcedit/function_keys.h"

#include <array>

#include "data/numeric.h"
#include "pc/keyboard.h"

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

// The second codes of Ctrl with the grey arrows, looked up before upper-casing.
constexpr uint8_t ctrl_right_code = 0x74;
constexpr uint8_t ctrl_left_code = 0x73;

// Digits come from Shift with a keypad arrow, the letters from typing, the
// punctuation and H K M P from the second code of F1-F5 and the arrows,
// the two control codes from Ctrl with Y and Z.
constexpr std::array<key_entry, 21> key_table{{
    {ctrl_key('Y'), command(function_command::redo)},
    {ctrl_key('Z'), command(function_command::undo)},
    {'2', step('D')},
    {'4', step('L')},
    {'6', step('R')},
    {'8', step('U')},
    {key_code(scan_code::f1), command(function_command::help)},
    {key_code(scan_code::f2), command(function_command::redraw)},
    {key_code(scan_code::f3), command(function_command::delete_pairs)},
    {key_code(scan_code::f4), command(function_command::insert_pair)},
    {key_code(scan_code::f5), command(function_command::print_copy)},
    {key_code(scan_code::f8), command(function_command::interval_curve)},
    {'D', step('D')},
    {key_code(scan_code::up), step('u')},
    {key_code(scan_code::left), step('l')},
    {'L', step('L')},
    {key_code(scan_code::right), step('r')},
    {key_code(scan_code::down), step('d')},
    {'Q', command(function_command::leave)},
    {'R', step('R')},
    {'U', step('U')},
}};

}  // namespace

function_key function_key_for(uint8_t code) {
  for (const key_entry& entry : key_table) {
    if (entry.code == code) return entry.key;
  }
  return function_key{};
}

function_key function_key_for_read(uint8_t code) {
  if (code == ctrl_right_code) return command(function_command::next_function);
  if (code == ctrl_left_code) return command(function_command::previous_function);
  return function_key_for(key_upper(code));
}

int16_t cursor_limit_for(char direction, const function_plot_area& area) {
  switch (direction) {
    case 'r':
      return area.last_velocity_column;
    case 'R':
      return saturate16(area.last_velocity_column - 10);
    case 'l':
      return area.first_velocity_column;
    case 'L':
      return saturate16(area.first_velocity_column + 10);
    case 'd':
      return area.last_time_row;
    case 'D':
      return saturate16(area.last_time_row - 10);
    case 'u':
      return area.first_time_row;
    case 'U':
      return saturate16(area.first_time_row + 10);
    default:
      return 0;
  }
}
