#pragma once
// Test screens for the section view: the test machine on one adapter, the
// font metrics the layout is built from, and whole-frame snapshots.
#include <cstdint>
#include <string_view>
#include <vector>

#include "pc/graphics.h"
#include "pc/test_machine.h"

struct screen_metrics {
  int16_t w = 0, h = 0;  // textwidth("Z"), textheight("Z") of the small font
  int16_t maxx = 0, maxy = 0;
};

// Installs the test machine with script as its input and starts graphics on
// driver; the small font is selected when the metrics are measured.
inline screen_metrics start_screen(int16_t driver, std::string_view script = "") {
  test_install_machine(script, driver);
  int16_t d = detect;
  int16_t m = 0;
  initgraph(&d, &m, "");
  settextstyle(small_font, horiz_dir, 0);
  return {textwidth("Z"), textheight("Z"), getmaxx(), getmaxy()};
}

inline std::vector<uint8_t> snapshot() {
  const frame_view f = current_frame();
  return std::vector<uint8_t>(f.pixels, f.pixels + f.width * f.height);
}

// Number of pixels where two snapshots differ.
inline int differing_pixels(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  if (a.size() != b.size()) return -1;
  int n = 0;
  for (std::size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
  return n;
}

// The pixel at absolute screen coordinates; 0 off the screen.
inline uint8_t pixel_at(int x, int y) {
  const frame_view f = current_frame();
  if (x < 0 || y < 0 || x >= f.width || y >= f.height) return 0;
  return f.pixels[y * f.width + x];
}

// Pixels set in the absolute rectangle (inclusive).
inline int set_pixels_in(int left, int top, int right, int bottom) {
  const frame_view f = current_frame();
  int n = 0;
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      if (x >= 0 && y >= 0 && x < f.width && y < f.height) n += f.pixels[y * f.width + x] != 0;
    }
  }
  return n;
}
