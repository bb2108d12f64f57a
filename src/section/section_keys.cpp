// The key table of the section view, as data.
#include "section/section_keys.h"

#include <array>

#include "data/numeric.h"
#include "pc/keyboard.h"

namespace {

// One key code and its command. section_command_for takes the first entry that matches, so a
// second entry with the same code would have no effect.
struct key_entry {
  uint8_t code;
  section_command command;
};

// Letters and digits are typed (the digits also come from Shift with a
// keypad arrow); every extended key gives its scan code, so a typed
// character of the same code acts alike ("Q" and PgDn, "D" and F10, ...).
constexpr std::array<key_entry, 23> section_keys{{
    {ctrl_key('Y'), section_command::redo},
    {ctrl_key('Z'), section_command::undo},
    {'2', section_command::cursor_down_10},
    {'4', section_command::cursor_left_10},
    {'6', section_command::cursor_right_10},
    {'8', section_command::cursor_up_10},
    {key_code(scan_code::f1), section_command::help},
    {key_code(scan_code::f2), section_command::redraw_points},
    {key_code(scan_code::f3), section_command::iso_lines_over_points},
    {key_code(scan_code::f4), section_command::move_point},
    {key_code(scan_code::f5), section_command::print_copy},
    {key_code(scan_code::f6), section_command::write_output},
    {key_code(scan_code::f7), section_command::edit_function},
    {'D', section_command::cursor_down_10},
    {key_code(scan_code::up), section_command::cursor_up_1},
    {key_code(scan_code::left), section_command::cursor_left_1},
    {'L', section_command::cursor_left_10},
    {key_code(scan_code::right), section_command::cursor_right_1},
    {key_code(scan_code::down), section_command::cursor_down_1},
    {'Q', section_command::quit},
    {'R', section_command::cursor_right_10},
    {'U', section_command::cursor_up_10},
    {key_code(scan_code::shift_f3), section_command::iso_lines_alone},
}};

// The sign of inward depends on the edge: +10 for the top and left, -10 for the bottom and right,
// so both move towards the middle. A ten-pixel step begun on or inside such a limit ends no
// further than the edge itself. Small letters stand for one pixel and capitals for ten, as in
// step_of_key.
constexpr std::array<cursor_move, 8> cursor_moves{{
    {section_command::cursor_up_1, 'u', &section_plot_area::first_time_row, 0},
    {section_command::cursor_down_1, 'd', &section_plot_area::last_time_row, 0},
    {section_command::cursor_left_1, 'l', &section_plot_area::first_location_column, 0},
    {section_command::cursor_right_1, 'r', &section_plot_area::last_location_column, 0},
    {section_command::cursor_up_10, 'U', &section_plot_area::first_time_row, 10},
    {section_command::cursor_down_10, 'D', &section_plot_area::last_time_row, -10},
    {section_command::cursor_left_10, 'L', &section_plot_area::first_location_column, 10},
    {section_command::cursor_right_10, 'R', &section_plot_area::last_location_column, -10},
}};

}  // namespace

// The code has to be upper-cased first, since the letters are listed only as capitals: 'q' finds
// nothing, 'Q' quits.
section_command section_command_for(uint8_t code) {
  for (const key_entry& entry : section_keys) {
    if (entry.code == code) return entry.command;
  }
  return section_command::none;
}

// The pointer leads into the constant table, so it stays valid and is not to be freed. Test it for
// nullptr before passing the move to cursor_limit.
const cursor_move* cursor_move_for(section_command command) {
  for (const cursor_move& move : cursor_moves) {
    if (move.command == command) return &move;
  }
  return nullptr;
}

// The edge is looked up through a member pointer, so one table serves whatever area is passed in.
// With last_time_row at 300, a ten-pixel move down gets the limit 290, a one-pixel move 300.
int16_t cursor_limit(const cursor_move& move, const section_plot_area& area) {
  return wrap16(area.*move.edge + move.inward);
}
