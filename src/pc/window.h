#pragma once
// The graphics window on the desktop: the one part of the platform that
// talks to SDL and X. Nothing outside src/pc and the tests includes this
// header.
#include <cstddef>

#include "pc/graphics.h"
#include "pc/keyboard.h"
#include "pc/window_keys.h"
#include "pc/window_pointer.h"

bool window_open(const char* title, const frame_view& frame, char* reason, std::size_t size);
void window_close();
// True once the window's display went away (the X server ended or dropped
// the connection): the window is gone, and no window opens again this run.
bool window_display_lost();
// Shows the framebuffer in the window now.
void window_present(const frame_view& frame);

// Presents the framebuffer, then blocks until a key is pressed (redrawing on
// expose and resize). Returns false once the user has closed the window.
bool window_wait_key(const frame_view& frame, key_codes& key);

// A key press, a left-button event of the mouse, in window pixels, or a
// notch of the wheel.
struct window_input {
  key_codes key;  // count 0 for a pointer event or a wheel notch
  bool pointer = false;
  pointer_kind kind = pointer_kind::click;
  int x = 0, y = 0;
  int wheel = 0;  // not 0 for a notch: +1 down (towards the user) or right, -1 up or left
};
// As window_wait_key, but a left click, double click, drag or wheel notch
// returns too.
bool window_wait_input(const frame_view& frame, window_input& input);

// Takes back the user's close of the open window (key reads end after it;
// the window stays on the desktop until window_close): key reads come from
// the window again. Nothing when no window is open or the display was lost.
void window_keep_open();

// Sets the window's title (nothing when no window is open).
void window_set_title(const char* title);

// Where the framebuffer is in the window now (window_geometry, set by the
// last draw).
window_geometry window_current_geometry();
