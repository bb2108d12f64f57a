// The window's key presses as PC key codes: one row per (key, modifiers)
// cell. Key numbers are USB keyboard usages: F1 58 .. F10 67, Insert 73,
// Home 74, PgUp 75, Delete 76, End 77, PgDn 78, Right 79, Left 80, Down 81,
// Up 82, keypad 1 .. 9 at 89 .. 97, keypad 0 98, keypad point 99.
#include "pc/window_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks how one key press in the window becomes a run of PC key code bytes. Two calls share the
// work: window_key_codes answers for a press with its modifiers, and window_text_codes for the
// text that the press produced. Plain letters and digits must give nothing from the first call,
// because the second delivers them, and answering in both would enter the character twice. Later
// cases repeat both calls for keyboards whose letters are not ASCII, where the key's place on a US
// keyboard supplies the character. The flags are single bits, so a case can join them with |.
enum modifiers : unsigned { none = 0, shift = 1, ctrl = 2, alt = 4, num = 8 };

// A layout_char of 0 stands for a key that has no ASCII character in the layout. An empty expected
// string means that the press must give no code at all.
struct key_case {
  const char* name;
  uint16_t usage;
  uint8_t layout_char;
  unsigned mods;
  std::string expected;  // the codes, in order
};

// The length comes from count and not from a terminator, because the codes of function and arrow
// keys begin with a zero byte.
std::string codes_of(const key_codes& key) {
  return std::string(reinterpret_cast<const char*>(key.codes), key.count);
}

// Builds the two-byte form, zero and then the scan code. The zero is added as a counted character,
// since a plain literal beginning with it would convert to an empty string.
std::string ext(int scan) {
  return std::string(1, '\0') + static_cast<char>(scan);
}

TEST(window_keys, every_cell_of_the_key_table) {
  // Function key codes run upwards from F1 within each modifier: F7 is 0x3B + (64 - 58) = 0x41,
  // and Shift F4 is 0x54 + (61 - 58) = 0x57. On the keypad digits, Shift and Num Lock each switch
  // from movement to digit, and both together cancel out, so keypad 8 is an arrow again.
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
    // A new key for each row keeps modifiers from leaking into the next one; alt_gr is not set
    // here and stays at its default.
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

// Without a key to fall back on, just a single ASCII character gives a code. Two characters, a
// two-byte UTF-8 letter, empty text and a null pointer all give an empty result.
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

namespace {

// Sets no num_lock and no alt_gr, so a num bit in mods has no effect, and a test that needs AltGr
// sets it on the returned key.
window_key pressed(uint16_t usage, uint8_t layout_char, unsigned mods) {
  window_key key;
  key.usage = usage;
  key.layout_char = layout_char;
  key.shift = (mods & shift) != 0;
  key.ctrl = (mods & ctrl) != 0;
  key.alt = (mods & alt) != 0;
  return key;
}

// These name positions, not printed letters. Letters count from 4 for a, so q is 4 + 16 = 20,
// whatever the layout prints there.
constexpr uint16_t usage_q = 20, usage_z = 29, usage_y = 28, usage_e = 8, usage_2 = 31;
constexpr uint16_t usage_semicolon = 51, usage_slash = 56, usage_non_us_hash = 50;

// ASCII text wins over the key, so a German Shift+2 stays a quotation mark and does not become the
// US @. Other text falls back to the key's US character, with Shift choosing the upper one.
TEST(window_keys_any_layout, text_that_is_not_ascii_is_the_us_character_of_its_key) {
  struct text_case {
    const char* text;
    window_key key;
    std::string expected;
  };
  // The two AltGr keys form a pair: ASCII text made with AltGr passes through, but other text must
  // not fall back, or the euro sign would be entered as e.
  window_key alt_gr_e = pressed(usage_e, 'e', none);
  alt_gr_e.alt_gr = true;
  window_key alt_gr_q = pressed(usage_q, 'q', none);
  alt_gr_q.alt_gr = true;
  const std::vector<text_case> cases{
      {"\xD0\xB9", pressed(usage_q, 0, none), "q"},          // Russian й on the Q key
      {"\xD0\x99", pressed(usage_q, 0, shift), "Q"},         // Й with Shift
      {"\xD1\x8F", pressed(usage_z, 0, none), "z"},          // я on the Z key
      {"\xD0\xB6", pressed(usage_semicolon, 0, none), ";"},  // ж on the ; key: F1's code
      {"\xD0\xB6", pressed(usage_semicolon, 0, shift), ":"},
      {"\xC3\xB6", pressed(usage_semicolon, 0, none), ";"},   // German ö
      {"\x2E", pressed(usage_slash, '.', none), "."},         // ASCII text stays itself
      {"\"", pressed(usage_2, '2', shift), "\""},             // German Shift+2
      {"@", alt_gr_q, "@"},                                   // German AltGr+Q
      {"\xE2\x82\xAC", alt_gr_e, ""},                         // AltGr+E: € gives nothing
      {"\xC2\xA7", pressed(usage_non_us_hash, 0, none), ""},  // no US character
      {"", pressed(usage_q, 0, none), ""},
  };
  for (const text_case& c : cases)
    EXPECT_EQ(codes_of(window_text_codes(c.text, c.key)), c.expected) << c.text;
  // The Q key has a US character to offer, yet null text still gives nothing: the fallback needs
  // text to replace.
  EXPECT_EQ(codes_of(window_text_codes(nullptr, pressed(usage_q, 0, none))), "");
}

// A control code is the letter's place in the alphabet: z is 26, 0x1a, and y is 25, 0x19. The
// semicolon key has no US letter, so with Ctrl it gives nothing.
TEST(window_keys_any_layout, ctrl_with_a_key_of_no_ascii_character_uses_its_us_letter) {
  EXPECT_EQ(codes_of(window_key_codes(pressed(usage_z, 0, ctrl))), "\x1a");  // Russian я
  EXPECT_EQ(codes_of(window_key_codes(pressed(usage_y, 0, ctrl))), "\x19");
  // The layout's own letter wins where it has one (German Z sits on the Y key).
  EXPECT_EQ(codes_of(window_key_codes(pressed(usage_y, 'z', ctrl))), "\x1a");
  EXPECT_EQ(codes_of(window_key_codes(pressed(usage_semicolon, 0, ctrl))), "");
}

// The usages probe the edges of the ranges: 4 and 29 end the letters, 30 and 39 the digits, while
// 3 and 57 lie just outside the character keys. A result of 0 means no character.
TEST(window_keys_any_layout, us_layout_characters_of_the_main_block) {
  EXPECT_EQ(us_layout_char(4, false), 'a');
  EXPECT_EQ(us_layout_char(29, true), 'Z');
  EXPECT_EQ(us_layout_char(30, false), '1');
  EXPECT_EQ(us_layout_char(39, true), ')');
  EXPECT_EQ(us_layout_char(53, false), '`');
  EXPECT_EQ(us_layout_char(53, true), '~');
  EXPECT_EQ(us_layout_char(usage_slash, true), '?');
  EXPECT_EQ(us_layout_char(usage_non_us_hash, false), 0);
  EXPECT_EQ(us_layout_char(3, false), 0);
  EXPECT_EQ(us_layout_char(57, false), 0);  // Caps Lock
}

}  // namespace
