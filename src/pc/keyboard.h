#pragma once
// Keys as a PC keyboard gives them: a typed character is its code; an
// extended key is 0 and then its scan code, on two reads. While graphics run
// in a window and standard input is a terminal, keys come from the window;
// otherwise from the console's input buffer.
#include <cstdint>

enum class scan_code : uint8_t {
  f1 = 0x3B,
  f2 = 0x3C,
  f3 = 0x3D,
  f4 = 0x3E,
  f5 = 0x3F,
  f6 = 0x40,
  f7 = 0x41,
  f8 = 0x42,
  f9 = 0x43,
  f10 = 0x44,
  home = 0x47,
  up = 0x48,
  page_up = 0x49,
  left = 0x4B,
  right = 0x4D,
  end = 0x4F,
  down = 0x50,
  page_down = 0x51,
  insert = 0x52,
  del = 0x53,
  shift_f1 = 0x54,
  shift_f2 = 0x55,
  shift_f3 = 0x56,
  shift_f4 = 0x57,
  shift_f5 = 0x58,
  shift_f6 = 0x59,
  shift_f7 = 0x5A,
  shift_f8 = 0x5B,
  shift_f9 = 0x5C,
  shift_f10 = 0x5D,
};

// The code that a key table holds for an extended key: its scan code,
// which a typed character of the same code equals.
constexpr uint8_t key_code(scan_code code) {
  return static_cast<uint8_t>(code);
}

// The code of Ctrl with a letter: 1 for A to 26 for Z.
constexpr uint8_t ctrl_key(char letter) {
  return static_cast<uint8_t>(letter - 'A' + 1);
}

// Reads one key code (0 to 255) without echo. Before it blocks, the screen
// reaches the window. At end of input, or when the window was closed,
// returns end_code: the key that leaves the loop the caller is in.
uint8_t read_key(uint8_t end_code);

// The mouse in the window: a left click, a move with the left button held,
// or the second press of a double click (its first press came as a click; a
// third press is a click again). x, y are adapter pixels of the screen.
enum class pointer_kind : uint8_t { click, drag, double_click };
struct pointer_event {
  pointer_kind kind = pointer_kind::click;
  int16_t x = 0, y = 0;
};

// A key code, a pointer event or a notch of the mouse wheel.
struct input_event {
  bool is_pointer = false;
  uint8_t key = 0;  // when neither a pointer event nor a wheel notch
  pointer_event pointer{};
  // A notch of the wheel when not 0: +1 turned towards the user (down) or
  // tilted right, -1 turned away (up) or tilted left.
  int8_t wheel = 0;
};

// As read_key, but a click or drag in the window's picture arrives as a
// pointer event too, and, when with_wheel is true, a notch of the mouse
// wheel over the window as a wheel event (otherwise the wheel is passed
// over). Only the window gives pointer and wheel events: scripted runs and
// off-screen runs read keys alone. Clicks in the black border around the
// picture are passed over; a drag that leaves the picture gives the
// nearest pixel of its edge.
input_event read_input(uint8_t end_code, bool with_wheel = false);

// True when key reads come from the window: graphics show in one, its
// display is there and the run is not scripted (standard input is a
// terminal).
bool keys_from_window();

// Once the user closed the window, key reads give the end code; the
// window itself stays until graphics close. This takes the close back:
// keys come from the window again, for a view that asks before it leaves.
// A further close ends the key reads again. Nothing when no window is open.
void withdraw_window_close();

// Upper-cases a key code: only 'a' to 'z' change.
constexpr uint8_t key_upper(uint8_t code) {
  return (code >= 'a' && code <= 'z') ? static_cast<uint8_t>(code - 'a' + 'A') : code;
}
