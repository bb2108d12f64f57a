#pragma once
// The off-screen test machine for the function view's screen tests, and the
// function view's geometry worked out from the layout formulas.
#include <cstdint>
#include <string_view>
#include <vector>

#include "funcedit/function_view.h"
#include "pc/graphics.h"
#include "pc/test_machine.h"

// Installs the test machine with the key script and starts graphics on the
// driver.
inline void open_test_screen(std::string_view script, int16_t driver = driver_egavga) {
  test_install_machine(script, driver);
  int16_t d = detect;
  int16_t m = 0;
  initgraph(&d, &m, "");
}

// The whole framebuffer, row by row.
inline std::vector<uint8_t> screen_pixels() {
  const frame_view v = current_frame();
  return std::vector<uint8_t>(v.pixels, v.pixels + static_cast<std::size_t>(v.width) * v.height);
}

// The pixel at absolute screen position (x, y).
inline uint8_t screen_pixel(int x, int y) {
  const frame_view v = current_frame();
  if (x < 0 || y < 0 || x >= v.width || y >= v.height) return 0;
  return v.pixels[static_cast<std::size_t>(y) * v.width + x];
}

// Geometry of the function view with line thickness 1, from the closed
// forms: plot viewport (7W, 5H, MX - 2W, MY - 2H), velocity columns W + 1
// and MX - 10W - 2, time rows H + 1 and MY - 8H + 1.
struct view_geometry {
  int w = 0, h = 0, mx = 0, my = 0;
  int left = 0, top = 0, right = 0, bottom = 0;
  int first_column = 0, last_column = 0, first_row = 0, last_row = 0;
};

inline view_geometry expected_geometry() {
  settextstyle(small_font, horiz_dir, 0);
  view_geometry g;
  g.w = textwidth("Z");
  g.h = textheight("Z");
  g.mx = getmaxx();
  g.my = getmaxy();
  g.left = 7 * g.w;
  g.top = 5 * g.h;
  g.right = g.mx - 2 * g.w;
  g.bottom = g.my - 2 * g.h;
  g.first_column = g.w + 1;
  g.last_column = g.mx - 10 * g.w + 1 - 3;
  g.first_row = g.h + 1;
  g.last_row = g.my - 8 * g.h + 1;
  return g;
}
