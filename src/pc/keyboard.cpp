// Key reads: from the window while graphics show in one and the run is not
// scripted, otherwise from the console's input buffer.
#include "pc/keyboard.h"

#include "pc/console.h"
#include "pc/graphics.h"
#include "pc/pc_internal.h"
#include "pc/screen.h"

namespace {

struct window_keyboard {
  bool scan_pending = false;  // the second code of an extended key is due
  uint8_t scan = 0;
};

window_keyboard& keyboard() {
  static window_keyboard k;
  return k;
}

uint8_t read_window_key(uint8_t end_code) {
  window_keyboard& k = keyboard();
  if (k.scan_pending) {
    k.scan_pending = false;
    return k.scan;
  }
  key_codes key;
  if (!window_wait_key(current_frame(), key)) return end_code;
  if (key.count == 2) {
    k.scan_pending = true;
    k.scan = key.codes[1];
  }
  return key.codes[0];
}

}  // namespace

uint8_t read_key(uint8_t end_code) {
  if (screen_is_window() && !console_is_scripted()) return read_window_key(end_code);
  keyboard().scan_pending = false;
  if (screen_is_window()) window_present(current_frame());
  return console_read_key(end_code);
}
