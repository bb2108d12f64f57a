// Choice of the screen at each start of graphics.
#include "pc/screen.h"

#include <cstdio>
#include <cstdlib>

#include "pc/console.h"
#include "pc/display_loss.h"
#include "pc/test_hooks.h"
#include "pc/window.h"

namespace {

enum class screen_kind : uint8_t { none, off_screen, window };

struct screen_choice {
  bool off_screen_installed = false;
  screen_kind current = screen_kind::none;
};

screen_choice& choice() {
  static screen_choice state;
  return state;
}

// The window's display went away while the view was open (the view then
// ended as when the window is closed). On a terminal a key is waited for,
// so that the words stay readable above the dialog that follows.
void report_display_lost() {
  const char* name = std::getenv("DISPLAY");
  console_printf(
      "\n\nTHE DISPLAY WAS LOST: the graphics window on %s is gone.\n"
      "Graphics cannot start again in this run; it will end with exit status %d.\n",
      name != nullptr ? name : "the display", display_lost_exit_status);
  if (!console_is_interactive()) return;
  console_write("Press any key to continue...");
  console_read_key(' ');
}

}  // namespace

bool screen_open(const char* title, const frame_view& frame, char* reason, std::size_t size) {
  screen_close();
  screen_choice& s = choice();
  if (s.off_screen_installed) {
    s.current = screen_kind::off_screen;
    return true;
  }
  char why[200] = {};
  if (window_open(title, frame, why, sizeof why)) {
    s.current = screen_kind::window;
    return true;
  }
  if (!console_is_interactive()) {
    s.current = screen_kind::off_screen;
    return true;
  }
  std::snprintf(reason, size, "No display to open the graphics window on: %s", why);
  return false;
}

void screen_close() {
  screen_choice& s = choice();
  if (s.current == screen_kind::window) {
    window_close();
    // Keys typed into the terminal while the window had the keyboard.
    console_drop_typed_ahead();
    if (window_display_lost()) report_display_lost();
  }
  s.current = screen_kind::none;
}

bool display_was_lost() {
  return window_display_lost();
}

bool screen_is_window() {
  return choice().current == screen_kind::window;
}

void screen_install_off_screen() {
  screen_close();
  choice().off_screen_installed = true;
}

void screen_install_automatic() {
  screen_close();
  choice().off_screen_installed = false;
}
