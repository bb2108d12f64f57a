#pragma once
// The window's key presses turned into PC key codes, as one pure table.
// Keys are named by their USB keyboard usage numbers (the window system's
// scan codes); typed characters arrive as text and are not in the table.
#include <cstdint>

// Up to two key codes of one key press (an extended key: 0, scan code).
struct key_codes {
  uint8_t count = 0;
  uint8_t codes[2] = {0, 0};
};

struct window_key {
  uint16_t usage = 0;       // USB HID keyboard usage of the key
  uint8_t layout_char = 0;  // the key's unshifted character in the layout, 0 if none
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool num_lock = false;
};

// The codes of a key press: none (a typed character that arrives as text,
// or a key the PC keyboard has no code for), one character code, or 0 and
// a scan code. Keypad keys give their character when Num Lock or Shift
// (not both) is on, else the extended key.
key_codes window_key_codes(const window_key& key);

// The code of typed text (UTF-8): ASCII characters 1 to 126 give their code;
// anything else gives none.
key_codes window_text_codes(const char* text);
