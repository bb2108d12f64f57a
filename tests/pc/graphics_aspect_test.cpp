// Circles drawn round through the adapter's aspect ratio: the ratio of each
// adapter, the rows a circle spans there, the shape of the ellipse that
// comes out, and VGA circles that stay the midpoint circle pixel for pixel.
#include <cmath>
#include <vector>

#include "graphics_support.h"

namespace {

struct adapter_case {
  int16_t driver;
  int16_t xasp;       // with yasp 10000
  int radius_7_rows;  // rows of a circle of radius 7
  int thick_7_rows;   // the same circle with thick lines
};

constexpr adapter_case adapter_cases[] = {
    {driver_cga, 4167, 7, 9},         // 7 * 0.4167 = 2.92: y radius 3
    {driver_hercules, 6444, 11, 13},  // 7 * 0.6444 = 4.51: y radius 5
    {driver_egavga, 10000, 15, 17},
};

TEST(graphics_aspect, each_adapter_has_its_ratio_and_draws_radius_7_round) {
  for (const adapter_case& c : adapter_cases) {
    SCOPED_TRACE(c.driver);
    start_off_screen(c.driver);
    int16_t xasp = 0, yasp = 0;
    getaspectratio(&xasp, &yasp);
    EXPECT_EQ(xasp, c.xasp);
    EXPECT_EQ(yasp, 10000);

    circle(100, 100, 7);
    const ink_box ink = ink_in(80, 80, 120, 120);
    EXPECT_EQ(ink.left, 93);
    EXPECT_EQ(ink.right, 107);
    EXPECT_EQ(ink.bottom - ink.top + 1, c.radius_7_rows) << picture(90, 90, 110, 110);
    EXPECT_EQ(ink.top + ink.bottom, 200);  // centred on its row
    EXPECT_EQ(screen_pixel(93, 100), getmaxcolor());
    EXPECT_EQ(screen_pixel(107, 100), getmaxcolor());
    EXPECT_EQ(screen_pixel(100, ink.top), getmaxcolor());
    EXPECT_EQ(screen_pixel(100, 100), 0);

    clearviewport();
    setlinestyle(solid_line, 0, thick_width);
    circle(100, 100, 7);
    const ink_box thick = ink_in(80, 80, 120, 120);
    EXPECT_EQ(thick.right - thick.left + 1, 17);
    EXPECT_EQ(thick.bottom - thick.top + 1, c.thick_7_rows);
  }
}

TEST(graphics_aspect, small_circles_on_cga_keep_their_width) {
  start_off_screen(driver_cga);
  const struct {
    int16_t radius;
    int rows;
  } cases[] = {{0, 1}, {1, 1}, {2, 3}, {3, 3}, {4, 5}, {12, 11}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.radius);
    clearviewport();
    circle(50, 50, c.radius);
    const ink_box ink = ink_in(30, 30, 70, 70);
    EXPECT_EQ(ink.right - ink.left + 1, 2 * c.radius + 1) << picture(35, 40, 65, 60);
    EXPECT_EQ(ink.bottom - ink.top + 1, c.rows);
  }
  // Radius 1: y radius 0, a row of three pixels.
  clearviewport();
  circle(50, 50, 1);
  EXPECT_EQ(ink_in(30, 30, 70, 70).count, 3);
}

TEST(graphics_aspect, setaspectratio_holds_until_the_next_start) {
  start_off_screen(driver_cga);
  setaspectratio(10000, 10000);
  circle(50, 50, 7);
  EXPECT_EQ(ink_in(30, 30, 70, 70).bottom, 57);
  setaspectratio(0, 10000);  // ignored, as a ratio below 1 part is
  setaspectratio(5000, -1);
  int16_t xasp = 0, yasp = 0;
  getaspectratio(&xasp, &yasp);
  EXPECT_EQ(xasp, 10000);
  EXPECT_EQ(yasp, 10000);

  int16_t driver = driver_cga, mode = mode_cga_hi;
  initgraph(&driver, &mode, "");
  ASSERT_EQ(graphresult(), gr_ok);
  getaspectratio(&xasp, &yasp);
  EXPECT_EQ(xasp, 4167);
  EXPECT_EQ(yasp, 10000);
}

// The circle the platform drew before circles followed the aspect ratio:
// the eight-way midpoint circle, thick lines as a 3 x 3 brush.
std::vector<uint8_t> reference_circle(int width, int height, int cx, int cy, int radius,
                                      int brush) {
  std::vector<uint8_t> pixels(static_cast<std::size_t>(width * height), 0);
  auto stamp = [&](int px, int py) {
    for (int by = -brush; by <= brush; ++by) {
      for (int bx = -brush; bx <= brush; ++bx) {
        pixels[static_cast<std::size_t>((py + by) * width + px + bx)] = 15;
      }
    }
  };
  int a = radius, b = 0, error = 1 - radius;
  while (a >= b) {
    stamp(cx + a, cy + b), stamp(cx - a, cy + b), stamp(cx + a, cy - b), stamp(cx - a, cy - b);
    stamp(cx + b, cy + a), stamp(cx - b, cy + a), stamp(cx + b, cy - a), stamp(cx - b, cy - a);
    ++b;
    if (error < 0) {
      error += 2 * b + 1;
    } else {
      --a;
      error += 2 * (b - a) + 1;
    }
  }
  return pixels;
}

TEST(graphics_aspect, vga_circles_are_the_midpoint_circle_pixel_for_pixel) {
  start_off_screen(driver_egavga);
  for (int16_t thickness : {norm_width, thick_width}) {
    setlinestyle(solid_line, 0, thickness);
    for (int16_t r = 0; r <= 100; ++r) {
      SCOPED_TRACE(r);
      clearviewport();
      circle(320, 240, r);
      const frame_view frame = current_frame();
      const std::vector<uint8_t> drawn(frame.pixels, frame.pixels + frame.width * frame.height);
      ASSERT_EQ(drawn, reference_circle(frame.width, frame.height, 320, 240, r,
                                        thickness == thick_width ? 1 : 0))
          << thickness;
    }
  }
}

// Distance of (x, y) from the ellipse with half-axes rx, ry around the
// origin, sampled along the curve.
double distance_to_ellipse(double x, double y, int rx, int ry) {
  double best = 1e9;
  constexpr int samples = 2880;
  constexpr double turn = 6.283185307179586;
  for (int k = 0; k < samples; ++k) {
    const double angle = k * turn / samples;
    best = std::min(best, std::hypot(rx * std::cos(angle) - x, ry * std::sin(angle) - y));
  }
  return best;
}

TEST(graphics_aspect, ellipses_fill_their_box_close_round_and_follow_the_curve) {
  start_off_screen(driver_egavga);
  const struct {
    int16_t xasp, yasp, radius;
    int y_radius;
  } cases[] = {
      {4167, 10000, 40, 17}, {6444, 10000, 33, 21}, {1000, 10000, 30, 3},  // flat
      {1, 10000, 20, 0},     {10000, 4000, 10, 25}, {20000, 1000, 3, 60},  // tall
  };
  constexpr int cx = 320, cy = 240;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.radius);
    SCOPED_TRACE(c.xasp);
    setaspectratio(c.xasp, c.yasp);
    clearviewport();
    circle(cx, cy, c.radius);
    const ink_box ink = ink_in(cx - 100, cy - 100, cx + 100, cy + 100);
    EXPECT_EQ(ink.left, cx - c.radius);
    EXPECT_EQ(ink.right, cx + c.radius);
    EXPECT_EQ(ink.top, cy - c.y_radius);
    EXPECT_EQ(ink.bottom, cy + c.y_radius);
    // Closed: every row is reached left and right of the centre, every
    // column above and below it.
    for (int y = cy - c.y_radius; y <= cy + c.y_radius; ++y) {
      EXPECT_GT(ink_in(cx - c.radius, y, cx, y).count, 0) << "row " << y;
      EXPECT_GT(ink_in(cx, y, cx + c.radius, y).count, 0) << "row " << y;
    }
    for (int x = cx - c.radius; x <= cx + c.radius; ++x) {
      EXPECT_GT(ink_in(x, cy - c.y_radius, x, cy).count, 0) << "column " << x;
      EXPECT_GT(ink_in(x, cy, x, cy + c.y_radius).count, 0) << "column " << x;
    }
    for (int y = ink.top; y <= ink.bottom; ++y) {
      for (int x = ink.left; x <= ink.right; ++x) {
        if (screen_pixel(x, y) == 0) continue;
        EXPECT_LT(distance_to_ellipse(x - cx, y - cy, c.radius, c.y_radius), 1.0)
            << x - cx << "," << y - cy;
      }
    }
  }
}

TEST(graphics_aspect, a_y_radius_beyond_16_bits_is_cut_to_32767) {
  start_off_screen(driver_egavga);
  setaspectratio(32767, 1);  // radius 2: y radius 65534, cut to 32767
  circle(320, 32767, 2);
  EXPECT_EQ(screen_pixel(320, 0), 15) << picture(310, 0, 330, 3);
}

}  // namespace
