#pragma once
// The screens the framebuffer can go to: a window on the desktop, or none
// (off screen). Nothing outside src/pc and the tests includes this header.
#include <cstddef>

#include "pc/graphics.h"

// Opens the screen for a start of graphics: off screen when a test installed
// it, otherwise the window when there is a display, otherwise off screen when
// standard input is not a terminal. Returns false with a reason when there is
// no screen to draw on.
bool screen_open(const char* title, const frame_view& frame, char* reason, std::size_t size);
void screen_close();
bool screen_is_window();
