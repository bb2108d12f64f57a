// Key reads: from the window while graphics show in one and the run is not
// scripted, otherwise from the console's input buffer. The window also
// gives pointer events to read_input.
#include "pc/keyboard.h"

#include "pc/console.h"
#include "pc/graphics.h"
#include "pc/screen.h"
#include "pc/test_hooks.h"
#include "pc/window.h"
#include "pc/window_pointer.h"

namespace {

struct window_keyboard {
  bool scan_pending = false;  // the second code of an extended key is due
  uint8_t scan = 0;
};

window_keyboard& keyboard() {
  static window_keyboard k;
  return k;
}

input_event key_event(uint8_t code) {
  input_event event;
  event.key = code;
  return event;
}

// The framebuffer pixel under a pointer event, or false for a click in the
// border around the picture.
bool pointer_at(const window_input& input, const frame_view& frame, pointer_event& pointer) {
  const framebuffer_point p =
      window_to_framebuffer(window_current_geometry(), frame.width, frame.height, input.x, input.y);
  if (!p.inside && input.kind != pointer_kind::drag) return false;
  pointer.kind = input.kind;
  pointer.x = static_cast<int16_t>(p.x);
  pointer.y = static_cast<int16_t>(p.y);
  return true;
}

input_event read_window_input(uint8_t end_code, bool with_pointer, bool with_wheel) {
  window_keyboard& k = keyboard();
  if (k.scan_pending) {
    k.scan_pending = false;
    return key_event(k.scan);
  }
  for (;;) {
    window_input input;
    const frame_view frame = current_frame();
    if (!window_wait_input(frame, input)) return key_event(end_code);
    if (input.wheel != 0) {
      if (!with_wheel) continue;
      input_event event;
      event.wheel = input.wheel > 0 ? 1 : -1;
      return event;
    }
    if (input.pointer) {
      input_event event;
      event.is_pointer = true;
      if (with_pointer && pointer_at(input, frame, event.pointer)) return event;
      continue;
    }
    if (input.key.count == 2) {
      k.scan_pending = true;
      k.scan = input.key.codes[1];
    }
    return key_event(input.key.codes[0]);
  }
}

input_event read_any(uint8_t end_code, bool with_pointer, bool with_wheel) {
  if (screen_is_window() && !console_is_scripted()) {
    return read_window_input(end_code, with_pointer, with_wheel);
  }
  keyboard().scan_pending = false;
  if (screen_is_window()) window_present(current_frame());
  return key_event(console_read_key(end_code));
}

}  // namespace

bool keys_from_window() {
  return screen_is_window() && !console_is_scripted() && !window_display_lost();
}

void withdraw_window_close() {
  if (screen_is_window()) window_keep_open();
}

uint8_t read_key(uint8_t end_code) {
  return read_any(end_code, false, false).key;
}

input_event read_input(uint8_t end_code, bool with_wheel) {
  return read_any(end_code, true, with_wheel);
}
