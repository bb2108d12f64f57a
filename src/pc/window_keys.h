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
  bool alt_gr = false;  // the layout's third level (AltGr) is held
  bool num_lock = false;
};

// The codes of a key press: none (a typed character that arrives as text,
// or a key the PC keyboard has no code for), one character code, or 0 and
// a scan code. Keypad keys give their character when Num Lock or Shift
// (not both) is on, else the extended key. Ctrl with a letter key gives the
// letter's control code; a key whose character in the layout is not ASCII
// counts as the letter it bears on a US keyboard.
key_codes window_key_codes(const window_key& key);

// The code of typed text (UTF-8): ASCII characters 1 to 126 give their code;
// anything else gives none.
key_codes window_text_codes(const char* text);

// The code of text typed by the key press pressed: as window_text_codes for
// ASCII; a character that is not ASCII, typed without AltGr, gives the
// character of the same key on a US layout (with Shift, its shifted one),
// so that the letter commands work under any layout.
key_codes window_text_codes(const char* text, const window_key& pressed);

// The character of a key (by its usage) on a US layout, shifted or not; 0
// for a key that has none.
uint8_t us_layout_char(uint16_t usage, bool shift);
