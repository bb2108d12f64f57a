// The key table of the section view, as data.
#include "section/section_keys.h"

#include <array>

#include "data/numeric.h"

namespace {

struct key_entry {
  uint8_t code;
  section_command command;
};

constexpr std::array<key_entry, 23> section_keys{{
    {0x19, section_command::redo},                   // Ctrl-Y
    {0x1A, section_command::undo},                   // Ctrl-Z
    {0x32, section_command::cursor_down_10},         // "2", Shift-Down on the keypad
    {0x34, section_command::cursor_left_10},         // "4", Shift-Left on the keypad
    {0x36, section_command::cursor_right_10},        // "6", Shift-Right on the keypad
    {0x38, section_command::cursor_up_10},           // "8", Shift-Up on the keypad
    {0x3B, section_command::help},                   // F1
    {0x3C, section_command::redraw_points},          // F2
    {0x3D, section_command::iso_lines_over_points},  // F3
    {0x3E, section_command::move_point},             // F4
    {0x3F, section_command::print_copy},             // F5
    {0x40, section_command::write_output},           // F6
    {0x41, section_command::edit_function},          // F7
    {0x44, section_command::cursor_down_10},         // D, F10
    {0x48, section_command::cursor_up_1},            // Up
    {0x4B, section_command::cursor_left_1},          // Left
    {0x4C, section_command::cursor_left_10},         // L
    {0x4D, section_command::cursor_right_1},         // Right
    {0x50, section_command::cursor_down_1},          // Down
    {0x51, section_command::quit},                   // Q, PgDn
    {0x52, section_command::cursor_right_10},        // R, Ins
    {0x55, section_command::cursor_up_10},           // U, Shift-F2
    {0x56, section_command::iso_lines_alone},        // Shift-F3
}};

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

section_command section_command_for(uint8_t code) {
  for (const key_entry& entry : section_keys) {
    if (entry.code == code) return entry.command;
  }
  return section_command::none;
}

const cursor_move* cursor_move_for(section_command command) {
  for (const cursor_move& move : cursor_moves) {
    if (move.command == command) return &move;
  }
  return nullptr;
}

int16_t cursor_limit(const cursor_move& move, const section_plot_area& area) {
  return wrap16(area.*move.edge + move.inward);
}
