#pragma once
// The screens the framebuffer can go to: a window on the desktop, or none
// (off screen). Nothing outside src/pc and the tests includes this header.
#include <cstddef>
#include <cstdint>

#include "pc/graphics.h"
#include "pc/keyboard.h"

// Opens the screen for a start of graphics: off screen when a test installed
// it, otherwise the window when there is a display, otherwise off screen when
// standard input is not a terminal. Returns false with a reason when there is
// no screen to draw on.
bool screen_open(const char* title, const frame_view& frame, char* reason, std::size_t size);
void screen_close();
bool screen_is_window();

// Tests: off screen from now on (graphics_install_off_screen), or the choice
// above again.
void screen_install_off_screen();
void screen_install_automatic();

// ---- The window (the one file that talks to SDL) ---------------------------

bool window_open(const char* title, const frame_view& frame, char* reason, std::size_t size);
void window_close();
bool window_is_open();  // opened and not yet closed by closegraph
// True once the window's display went away (the X server ended or dropped
// the connection): the window is gone, and no window opens again this run.
bool window_display_lost();
// Shows the framebuffer in the window now.
void window_present(const frame_view& frame);

// Up to two key codes of one key press (an extended key: 0, scan code).
struct key_codes {
  uint8_t count = 0;
  uint8_t codes[2] = {0, 0};
};

// Presents the framebuffer, then blocks until a key is pressed (redrawing on
// expose and resize). Returns false once the user has closed the window.
bool window_wait_key(const frame_view& frame, key_codes& key);

// A key press or a left-button event of the mouse, in window pixels.
struct window_input {
  key_codes key;  // count 0 for a pointer event
  bool pointer = false;
  pointer_kind kind = pointer_kind::click;
  int x = 0, y = 0;
};
// As window_wait_key, but a left click, double click or drag returns too.
bool window_wait_input(const frame_view& frame, window_input& input);

// Sets the window's title (nothing when no window is open).
void window_set_title(const char* title);

// Where the framebuffer is in the window: its top-left corner and the size
// of one framebuffer pixel in window pixels.
struct window_geometry {
  int x = 0, y = 0;                // framebuffer origin in the window
  int pixel_w = 1, pixel_h = 1;    // size of one framebuffer pixel
  int w = 0, h = 0;                // size of the whole picture; 0 before the first draw
  int window_x = 0, window_y = 0;  // window position on the desktop
};
window_geometry window_current_geometry();
