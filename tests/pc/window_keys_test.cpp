// The window's key presses as PC key codes: one row per (key, modifiers)
// cell. Key numbers are USB keyboard usages: F1 58 .. F10 67, Insert 73,
// Home 74, PgUp 75, Delete 76, End 77, PgDn 78, Right 79, Left 80, Down 81,
// Up 82, keypad 1 .. 9 at 89 .. 97, keypad 0 98, keypad point 99.
#include "pc/window_keys.h"

#include <gtest/gtest.h>

#include <string>

namespace {

enum modifiers : unsigned { none = 0, shift = 1, ctrl = 2, alt = 4, num = 8 };

struct key_case {
  const char* name;
  uint16_t usage;
  uint8_t layout_char;
  unsigned mods;
  std::string expected;  // the codes, in order
};

std::string codes_of(const key_codes& key) {
  return std::string(reinterpret_cast<const char*>(key.codes), key.count);
}

std::string ext(int scan) {
  return std::string(1, '\0') + static_cast<char>(scan);
}

TEST(window_keys, every_cell_of_the_key_table) {
  const key_case cases[] = {
      {"F1", 58, 0, none, ext(0x3B)},
      {"F7", 64, 0, none, ext(0x41)},
      {"F10", 67, 0, none, ext(0x44)},
      {"Shift F1", 58, 0, shift, ext(0x54)},
      {"Shift F3", 60, 0, shift, ext(0x56)},
      {"Shift F4", 61, 0, shift, ext(0x57)},
      {"Shift F10", 67, 0, shift, ext(0x5D)},
      {"Ctrl F1", 58, 0, ctrl, ext(0x5E)},
      {"Alt F10", 67, 0, alt, ext(0x71)},
      {"Up", 82, 0, none, ext(0x48)},
      {"Down", 81, 0, none, ext(0x50)},
      {"Left", 80, 0, none, ext(0x4B)},
      {"Right", 79, 0, none, ext(0x4D)},
      {"Shift Up (grey arrows stay arrows)", 82, 0, shift, ext(0x48)},
      {"Home", 74, 0, none, ext(0x47)},
      {"PgUp", 75, 0, none, ext(0x49)},
      {"End", 77, 0, none, ext(0x4F)},
      {"PgDn", 78, 0, none, ext(0x51)},
      {"Ins", 73, 0, none, ext(0x52)},
      {"Del", 76, 0, none, ext(0x53)},
      {"Ctrl Left", 80, 0, ctrl, ext(0x73)},
      {"Ctrl Right", 79, 0, ctrl, ext(0x74)},
      {"Ctrl Up has no own code", 82, 0, ctrl, ext(0x48)},
      {"keypad 8", 96, 0, none, ext(0x48)},
      {"keypad 2", 90, 0, none, ext(0x50)},
      {"keypad 4", 92, 0, none, ext(0x4B)},
      {"keypad 6", 94, 0, none, ext(0x4D)},
      {"keypad 7", 95, 0, none, ext(0x47)},
      {"keypad 9", 97, 0, none, ext(0x49)},
      {"keypad 1", 89, 0, none, ext(0x4F)},
      {"keypad 3", 91, 0, none, ext(0x51)},
      {"keypad 0", 98, 0, none, ext(0x52)},
      {"keypad point", 99, 0, none, ext(0x53)},
      {"keypad 5 without Num Lock", 93, 0, none, ""},
      {"Shift keypad 8", 96, 0, shift, "8"},
      {"Shift keypad 2", 90, 0, shift, "2"},
      {"Shift keypad 4", 92, 0, shift, "4"},
      {"Shift keypad 6", 94, 0, shift, "6"},
      {"Num Lock keypad 6", 94, 0, num, "6"},
      {"Num Lock keypad point", 99, 0, num, "."},
      {"Num Lock keypad 5", 93, 0, num, "5"},
      {"Num Lock and Shift keypad 8", 96, 0, num | shift, ext(0x48)},
      {"keypad plus", 87, 0, none, "+"},
      {"keypad minus", 86, 0, none, "-"},
      {"keypad enter", 88, 0, none, "\r"},
      {"Enter", 40, 0, none, "\r"},
      {"Escape", 41, 0, none, "\x1b"},
      {"Backspace", 42, 0, none, "\b"},
      {"Tab", 43, 0, none, "\t"},
      {"Shift Tab", 43, 0, shift, ext(0x0F)},
      {"Ctrl A", 4, 'a', ctrl, "\x01"},
      {"Ctrl Y (redo)", 28, 'y', ctrl, "\x19"},
      {"Ctrl Z (undo)", 29, 'z', ctrl, "\x1a"},
      {"letter q arrives as text", 20, 'q', none, ""},
      {"digit 2 arrives as text", 31, '2', none, ""},
      {"Shift letter arrives as text", 20, 'q', shift, ""},
      {"F11 has no code", 68, 0, none, ""},
  };
  for (const key_case& c : cases) {
    window_key key;
    key.usage = c.usage;
    key.layout_char = c.layout_char;
    key.shift = (c.mods & shift) != 0;
    key.ctrl = (c.mods & ctrl) != 0;
    key.alt = (c.mods & alt) != 0;
    key.num_lock = (c.mods & num) != 0;
    EXPECT_EQ(codes_of(window_key_codes(key)), c.expected) << c.name;
  }
}

TEST(window_keys, typed_text_gives_its_ascii_code_only) {
  EXPECT_EQ(codes_of(window_text_codes("q")), "q");
  EXPECT_EQ(codes_of(window_text_codes("@")), "@");
  EXPECT_EQ(codes_of(window_text_codes(" ")), " ");
  EXPECT_EQ(codes_of(window_text_codes("~")), "~");
  EXPECT_EQ(codes_of(window_text_codes("\xc3\xa4")), "");  // a-umlaut
  EXPECT_EQ(codes_of(window_text_codes("ab")), "");
  EXPECT_EQ(codes_of(window_text_codes("")), "");
  EXPECT_EQ(codes_of(window_text_codes(nullptr)), "");
}

}  // namespace
