// Every cell of the function view's key table, and the limits of the cursor
// letters.
#include <gtest/gtest.h>

#include <map>

#include "funcedit/function_keys.h"
#include "pc/keyboard.h"

namespace {

using fc = function_command;

// Code to (command, letter), from the key table of the function view.
const std::map<int, function_key> expected_keys{
    {0x32, {fc::cursor_step, 'D'}},   {0x34, {fc::cursor_step, 'L'}},
    {0x36, {fc::cursor_step, 'R'}},   {0x38, {fc::cursor_step, 'U'}},
    {0x3B, {fc::help, '\0'}},         {0x3C, {fc::redraw, '\0'}},
    {0x3D, {fc::delete_pairs, '\0'}}, {0x3E, {fc::insert_pair, '\0'}},
    {0x3F, {fc::print_copy, '\0'}},   {0x42, {fc::interval_curve, '\0'}},
    {0x44, {fc::cursor_step, 'D'}},   {0x48, {fc::cursor_step, 'u'}},
    {0x4B, {fc::cursor_step, 'l'}},   {0x4C, {fc::cursor_step, 'L'}},
    {0x4D, {fc::cursor_step, 'r'}},   {0x50, {fc::cursor_step, 'd'}},
    {0x51, {fc::leave, '\0'}},        {0x52, {fc::cursor_step, 'R'}},
    {0x55, {fc::cursor_step, 'U'}},   {0x19, {fc::redo, '\0'}},
    {0x1A, {fc::undo, '\0'}},
};

TEST(function_keys, every_code_gives_its_command) {
  for (int code = 0; code < 256; ++code) {
    const auto found = expected_keys.find(code);
    const function_key expected = found == expected_keys.end() ? function_key{} : found->second;
    const function_key got = function_key_for(static_cast<uint8_t>(code));
    EXPECT_EQ(got.command, expected.command) << "code 0x" << std::hex << code;
    EXPECT_EQ(got.direction, expected.direction) << "code 0x" << std::hex << code;
  }
}

// As read, before upper-casing: the two walking codes are Ctrl+Right's and
// Ctrl+Left's; every other code gives what its upper-cased code gives (so
// "T" and "S", Shift+F1's and Del's codes, stay without a command, and "b"
// is F8 as "B" is).
TEST(function_keys, codes_as_read_walk_on_ctrl_arrows_alone) {
  for (int code = 0; code < 256; ++code) {
    const auto c = static_cast<uint8_t>(code);
    function_key expected = function_key_for(key_upper(c));
    if (code == 0x74) expected = {fc::next_function, '\0'};
    if (code == 0x73) expected = {fc::previous_function, '\0'};
    const function_key got = function_key_for_read(c);
    EXPECT_EQ(got.command, expected.command) << "code 0x" << std::hex << code;
    EXPECT_EQ(got.direction, expected.direction) << "code 0x" << std::hex << code;
  }
  EXPECT_EQ(function_key_for_read('b').command, fc::interval_curve);
  EXPECT_EQ(function_key_for_read('T').command, fc::none);
  EXPECT_EQ(function_key_for_read('S').command, fc::none);
}

TEST(function_keys, ten_pixel_letters_stop_ten_pixels_inside) {
  function_plot_area area;
  area.first_velocity_column = 7;
  area.last_velocity_column = 500;
  area.first_time_row = 9;
  area.last_time_row = 300;
  const std::map<char, int16_t> limits{{'r', 500}, {'R', 490}, {'l', 7}, {'L', 17},
                                       {'d', 300}, {'D', 290}, {'u', 9}, {'U', 19}};
  for (const auto& [letter, limit] : limits) {
    EXPECT_EQ(cursor_limit_for(letter, area), limit) << letter;
  }
}

}  // namespace
