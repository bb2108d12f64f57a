// Every cell of the section view's key table, and the letter and limit of
// each cursor command.
#include "section/section_keys.h"

#include <gtest/gtest.h>

#include <map>

#include "pc/keyboard.h"

namespace {

using sc = section_command;

// The key table of the section view, code by code.
const std::map<int, sc> expected_commands{
    {0x32, sc::cursor_down_10},        {0x34, sc::cursor_left_10}, {0x36, sc::cursor_right_10},
    {0x38, sc::cursor_up_10},          {0x3B, sc::help},           {0x3C, sc::redraw_points},
    {0x3D, sc::iso_lines_over_points}, {0x3E, sc::move_point},     {0x3F, sc::print_copy},
    {0x40, sc::write_output},          {0x41, sc::edit_function},  {0x44, sc::cursor_down_10},
    {0x48, sc::cursor_up_1},           {0x4B, sc::cursor_left_1},  {0x4C, sc::cursor_left_10},
    {0x4D, sc::cursor_right_1},        {0x50, sc::cursor_down_1},  {0x51, sc::quit},
    {0x52, sc::cursor_right_10},       {0x55, sc::cursor_up_10},   {0x56, sc::iso_lines_alone},
};

// Ctrl+Y and Ctrl+Z.
const std::map<int, sc> control_commands{{0x19, sc::redo}, {0x1A, sc::undo}};

// The two tables share no code, so the order of the search does not matter. A code in neither,
// such as 0x42, must give no command.
sc expected_command(int code) {
  for (const auto* table : {&expected_commands, &control_commands}) {
    const auto found = table->find(code);
    if (found != table->end()) return found->second;
  }
  return sc::none;
}

TEST(SectionKeys, EveryCodeGivesItsCommand) {
  // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would never end.
  for (int code = 0; code < 256; ++code) {
    EXPECT_EQ(section_command_for(static_cast<uint8_t>(code)), expected_command(code))
        << "code 0x" << std::hex << code;
  }
}

// Keys as the loop sees them after upper-casing: typed letters in either
// case and the extended keys that share their codes.
TEST(SectionKeys, TypedAndExtendedKeysThatShareCodes) {
  // Codes as they arrive, before upper-casing. A typed 'q' is 0x71 and becomes 0x51, which is also
  // the scan code of PgDn, so both quit. ';' is 0x3B, the code of F1, and upper-casing leaves it
  // alone.
  const struct {
    const char* key;
    uint8_t code;
    sc command;
  } cases[] = {
      {"typed q", 'q', sc::quit},
      {"PgDn", static_cast<uint8_t>(scan_code::page_down), sc::quit},
      {"Ins", static_cast<uint8_t>(scan_code::insert), sc::cursor_right_10},
      {"F10", static_cast<uint8_t>(scan_code::f10), sc::cursor_down_10},
      {"Shift-F2", static_cast<uint8_t>(scan_code::shift_f2), sc::cursor_up_10},
      {"Shift-F4", static_cast<uint8_t>(scan_code::shift_f4), sc::none},
      {"typed ;", ';', sc::help},
      {"typed @", '@', sc::write_output},
      {"typed a", 'a', sc::edit_function},
      {"typed v", 'v', sc::iso_lines_alone},
      {"typed k", 'k', sc::cursor_left_1},
      {"typed u", 'u', sc::cursor_up_10},
      {"extended 0x00", 0x00, sc::none},
  };
  for (const auto& c : cases) {
    // Upper-casing belongs to the caller: passed on directly, 'q' would be 0x71, which has no
    // entry in the table.
    EXPECT_EQ(section_command_for(key_upper(c.code)), c.command) << c.key;
  }
}

TEST(SectionKeys, CursorCommandsStopAtTheEdgesOrTenInside) {
  // Four different edges, so a limit taken from the wrong side shows up. Single steps may reach
  // the edge itself; steps of ten have a limit ten inside it, such as 9 + 10 = 19 at the top and
  // 560 - 10 = 550 at the right.
  section_plot_area area;
  area.first_location_column = 8;
  area.last_location_column = 560;
  area.first_time_row = 9;
  area.last_time_row = 377;
  const std::map<sc, std::pair<char, int16_t>> expected{
      {sc::cursor_up_1, {'u', 9}},     {sc::cursor_down_1, {'d', 377}},
      {sc::cursor_left_1, {'l', 8}},   {sc::cursor_right_1, {'r', 560}},
      {sc::cursor_up_10, {'U', 19}},   {sc::cursor_down_10, {'D', 367}},
      {sc::cursor_left_10, {'L', 18}}, {sc::cursor_right_10, {'R', 550}},
  };
  // Walks the numeric values from 0 up to redo, so a command added after redo is not covered until
  // this bound moves.
  for (int c = 0; c <= static_cast<int>(sc::redo); ++c) {
    const auto command = static_cast<sc>(c);
    const cursor_move* move = cursor_move_for(command);
    const auto found = expected.find(command);
    // A command that does not move the cursor must give a null pointer; the loop goes on before
    // anything is read through it.
    if (found == expected.end()) {
      EXPECT_EQ(move, nullptr) << "command " << c;
      continue;
    }
    // Fatal, because the next lines read through the pointer.
    ASSERT_NE(move, nullptr) << "command " << c;
    EXPECT_EQ(move->letter, found->second.first) << "command " << c;
    EXPECT_EQ(cursor_limit(*move, area), found->second.second) << "command " << c;
  }
}

}  // namespace
