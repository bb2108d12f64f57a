// Window key presses to PC key codes.
#include "pc/window_keys.h"

#include <array>
#include <string_view>

#include "pc/keyboard.h"

namespace {

// USB HID keyboard usages of the keys the table knows.
namespace usage {
// Turns a key press into PC key codes: nothing, one character, or 0 followed by a scan code.
// window_key_codes picks a handler by usage range, and the handlers index small tables or add an
// offset to a base code. Typed text goes through the window_text_codes overloads instead, so an
// ordinary letter without Ctrl yields count 0 on the key path. us_layout_char serves both paths,
// as the fallback when the layout offers no ASCII character. Nothing is kept between calls.
constexpr uint16_t enter = 40, escape = 41, backspace = 42, tab = 43;
constexpr uint16_t f1 = 58, f10 = 67;
// The grey cursor block runs from insert to up: home, page up, delete, end,
// page down, right, left and down lie between, in that order.
constexpr uint16_t insert = 73, up = 82;
constexpr uint16_t kp_divide = 84, kp_multiply = 85, kp_minus = 86, kp_plus = 87, kp_enter = 88;
constexpr uint16_t kp_1 = 89, kp_period = 99;
constexpr uint16_t a = 4, z = 29, one = 30, slash = 56;
}  // namespace usage

// The US layout from usage 30 ('1') to usage 56 ('/'), plain and shifted;
// usage 50 (the key left of Enter on non-US boards) has no US character.
using namespace std::string_view_literals;
// The sv suffix keeps the length past the embedded null at index 20 (usage 50); a conversion from
// a plain C string would stop there and fail the size check below.
constexpr std::string_view us_plain = "1234567890\r\x1b\b\t -=[]\\\0;'`,./"sv;
constexpr std::string_view us_shifted = "!@#$%^&*()\r\x1b\b\t _+{}|\0:\"~<>?"sv;
static_assert(us_plain.size() == usage::slash - usage::one + 1, "one character a usage");
static_assert(us_shifted.size() == us_plain.size(), "one character a usage");

constexpr uint8_t ctrl_f1 = 0x5E, alt_f1 = 0x68, shift_tab = 0x0F;

key_codes character(uint8_t code) {
  key_codes key;
  key.count = 1;
  key.codes[0] = code;
  return key;
}

// codes[0] keeps its default 0, the mark of an extended key, so only the second byte is set.
key_codes extended(uint8_t scan) {
  key_codes key;
  key.count = 2;
  key.codes[1] = scan;
  return key;
}

key_codes extended(scan_code scan) {
  return extended(static_cast<uint8_t>(scan));
}

struct cursor_key {
  scan_code plain;
  uint8_t with_ctrl;  // 0: the same as plain
};

// Grey cursor block, usages insert (73) to up (82).
constexpr std::array<cursor_key, 10> cursor_block{{
    {scan_code::insert, 0},
    {scan_code::home, 0x77},
    {scan_code::page_up, 0x84},
    {scan_code::del, 0},
    {scan_code::end, 0x75},
    {scan_code::page_down, 0x76},
    {scan_code::right, 0x74},
    {scan_code::left, 0x73},
    {scan_code::down, 0},
    {scan_code::up, 0},
}};

struct keypad_key {
  char digit;
  scan_code scan;
  bool has_scan;
};

// Keypad 1 to 9, 0 and the point (usages 89 to 99).
constexpr std::array<keypad_key, 11> keypad{{
    {'1', scan_code::end, true},
    {'2', scan_code::down, true},
    {'3', scan_code::page_down, true},
    {'4', scan_code::left, true},
    {'5', scan_code::f1, false},
    {'6', scan_code::right, true},
    {'7', scan_code::home, true},
    {'8', scan_code::up, true},
    {'9', scan_code::page_up, true},
    {'0', scan_code::insert, true},
    {'.', scan_code::del, true},
}};

key_codes function_key(const window_key& key) {
  // Usages and codes run in step from F1: F3 is usage 60, index 2, so Ctrl+F3 gives 0x5E + 2 =
  // 0x60. Alt wins over Ctrl, and Ctrl over Shift.
  const auto index = static_cast<uint8_t>(key.usage - usage::f1);
  if (key.alt) return extended(static_cast<uint8_t>(alt_f1 + index));
  if (key.ctrl) return extended(static_cast<uint8_t>(ctrl_f1 + index));
  const auto base = static_cast<uint8_t>(key.shift ? scan_code::shift_f1 : scan_code::f1);
  return extended(static_cast<uint8_t>(base + index));
}

key_codes cursor_block_key(const window_key& key) {
  const cursor_key& entry = cursor_block[key.usage - usage::insert];
  if (key.ctrl && entry.with_ctrl != 0) return extended(entry.with_ctrl);
  return extended(entry.plain);
}

key_codes keypad_key_codes(const window_key& key) {
  const keypad_key& entry = keypad[key.usage - usage::kp_1];
  // Unequal flags mean exactly one is on, so Shift turns the digits off under Num Lock and on
  // without it. Keypad 5 has no extended code here and gives count 0 when the flags agree.
  if (key.num_lock != key.shift) return character(static_cast<uint8_t>(entry.digit));
  return entry.has_scan ? extended(entry.scan) : key_codes{};
}

key_codes other_key(const window_key& key) {
  switch (key.usage) {
    case usage::enter:
    case usage::kp_enter:
      return character('\r');
    case usage::escape:
      return character(27);
    case usage::backspace:
      return character(8);
    case usage::tab:
      return key.shift ? extended(shift_tab) : character('\t');
    case usage::kp_divide:
      return character('/');
    case usage::kp_multiply:
      return character('*');
    case usage::kp_minus:
      return character('-');
    case usage::kp_plus:
      return character('+');
    default:
      break;
  }
  if (key.ctrl) {
    // A layout character other than 0 is final: if it is not a to z, Ctrl gives nothing, even
    // where the US key bears a letter. For 'c', 99 - 97 + 1 gives code 3.
    const uint8_t letter =
        key.layout_char != 0 ? key.layout_char : us_layout_char(key.usage, false);
    if (letter >= 'a' && letter <= 'z') return character(static_cast<uint8_t>(letter - 'a' + 1));
  }
  return key_codes{};
}

}  // namespace

key_codes window_key_codes(const window_key& key) {
  if (key.usage >= usage::f1 && key.usage <= usage::f10) return function_key(key);
  if (key.usage >= usage::insert && key.usage <= usage::up) return cursor_block_key(key);
  if (key.usage >= usage::kp_1 && key.usage <= usage::kp_period) return keypad_key_codes(key);
  return other_key(key);
}

key_codes window_text_codes(const char* text) {
  if (text == nullptr) return key_codes{};
  const auto first = static_cast<unsigned char>(text[0]);
  // A second byte means several characters or a multi-byte sequence, and neither fits one code.
  // The test for 0 comes first so that text[1] is not read past the end of an empty text.
  if (first == 0 || first > 126 || text[1] != '\0') return key_codes{};
  return character(first);
}

key_codes window_text_codes(const char* text, const window_key& pressed) {
  if (text == nullptr || text[0] == '\0') return key_codes{};
  if (static_cast<unsigned char>(text[0]) < 0x80) return window_text_codes(text);
  if (pressed.alt_gr) return key_codes{};
  const uint8_t us = us_layout_char(pressed.usage, pressed.shift);
  // The bounds drop 0, the space, and the control characters that the US rows hold for Enter,
  // Escape, Backspace and Tab.
  return us > ' ' && us <= '~' ? character(us) : key_codes{};
}

uint8_t us_layout_char(uint16_t key_usage, bool shift) {
  if (key_usage >= usage::a && key_usage <= usage::z)
    return static_cast<uint8_t>((shift ? 'A' : 'a') + (key_usage - usage::a));
  if (key_usage >= usage::one && key_usage <= usage::slash) {
    const std::string_view row = shift ? us_shifted : us_plain;
    return static_cast<uint8_t>(row[key_usage - usage::one]);
  }
  return 0;
}
