#pragma once
// Helpers of the graphics tests: an off-screen start on a chosen adapter and
// readable pictures of screen regions for failure messages.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "pc/graphics.h"
#include "pc/test_hooks.h"

// Starts graphics off screen on the driver (detect: the machine setting).
inline void start_off_screen(int16_t driver) {
  graphics_install_off_screen(driver);
  int16_t d = detect, m = 0;
  initgraph(&d, &m, "");
  ASSERT_EQ(graphresult(), gr_ok);
}

// The absolute screen rectangle as text: '.' for 0, the colour's hex digit
// otherwise.
inline std::string picture(int left, int top, int right, int bottom) {
  const frame_view frame = current_frame();
  std::string text = "\n";
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      const bool on = x >= 0 && y >= 0 && x < frame.width && y < frame.height;
      const uint8_t c = on ? frame.pixels[y * frame.width + x] : 0;
      text += c == 0 ? '.' : "0123456789ABCDEF"[c & 15];
    }
    text += '\n';
  }
  return text;
}

inline uint8_t screen_pixel(int x, int y) {
  const frame_view frame = current_frame();
  return frame.pixels[y * frame.width + x];
}

struct ink_box {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
  int count = 0;
};

// Bounding box of the non-zero pixels of the absolute rectangle.
inline ink_box ink_in(int left, int top, int right, int bottom) {
  ink_box box;
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      if (screen_pixel(x, y) == 0) continue;
      box.left = std::min(box.left, x), box.right = std::max(box.right, x);
      box.top = std::min(box.top, y), box.bottom = std::max(box.bottom, y);
      ++box.count;
    }
  }
  return box;
}
