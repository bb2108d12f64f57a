// Window pixels to adapter pixels for every adapter at two window sizes,
// through the geometry the window computes for its picture, and the
// window's title texts.
#include "pc/window_pointer.h"

#include <gtest/gtest.h>

#include "pc/window_caption.h"

namespace {

struct adapter_shape {
  const char* name;
  int width, height;             // framebuffer
  int aspect_cols, aspect_rows;  // window pixels of one framebuffer pixel at scale 1
};

constexpr adapter_shape cga{"CGA", 640, 200, 1, 2};
constexpr adapter_shape vga{"VGA", 640, 480, 1, 1};
constexpr adapter_shape hercules{"HERCULES", 720, 348, 2, 3};

window_geometry geometry_in(const adapter_shape& a, int out_w, int out_h) {
  return window_geometry_of(
      window_place_picture(a.width * a.aspect_cols, a.height * a.aspect_rows, out_w, out_h),
      a.aspect_cols, a.aspect_rows);
}

struct pointer_case {
  const adapter_shape& adapter;
  int out_w, out_h;  // window size
  int wx, wy;        // window pixel
  bool inside;
  int x, y;  // framebuffer pixel
};

TEST(window_pointer, window_pixels_map_to_adapter_pixels) {
  const pointer_case cases[] = {
      // VGA in 1400 x 1000: scale 2, the picture 1280 x 960 at (60, 20).
      {vga, 1400, 1000, 60, 20, true, 0, 0},
      {vga, 1400, 1000, 61, 21, true, 0, 0},
      {vga, 1400, 1000, 62, 21, true, 1, 0},
      {vga, 1400, 1000, 60 + 2 * 351 + 1, 20 + 2 * 252, true, 351, 252},
      {vga, 1400, 1000, 1339, 979, true, 639, 479},
      {vga, 1400, 1000, 59, 500, false, 0, 240},      // left border
      {vga, 1400, 1000, 1340, 500, false, 639, 240},  // right border
      {vga, 1400, 1000, 700, 19, false, 320, 0},      // top border
      {vga, 1400, 1000, 700, 999, false, 320, 479},   // bottom border
      // VGA in 700 x 500: scale 1 at (30, 10).
      {vga, 700, 500, 30, 10, true, 0, 0},
      {vga, 700, 500, 30 + 351, 10 + 252, true, 351, 252},
      {vga, 700, 500, 669, 489, true, 639, 479},
      {vga, 700, 500, 29, 9, false, 0, 0},
      // CGA in 1600 x 1200: rows doubled, scale 2: pixels 2 x 4, the
      // picture 1280 x 800 at (160, 200).
      {cga, 1600, 1200, 160, 200, true, 0, 0},
      {cga, 1600, 1200, 161, 203, true, 0, 0},
      {cga, 1600, 1200, 161, 204, true, 0, 1},
      {cga, 1600, 1200, 160 + 2 * 100, 200 + 4 * 150 + 3, true, 100, 150},
      {cga, 1600, 1200, 1439, 999, true, 639, 199},
      {cga, 1600, 1200, 800, 1000, false, 320, 199},
      // CGA in 700 x 500: scale 1, pixels 1 x 2, at (30, 50).
      {cga, 700, 500, 30 + 100, 50 + 2 * 150 + 1, true, 100, 150},
      {cga, 700, 500, 30, 49, false, 0, 0},
      // Hercules in 1600 x 1200: pixels 2 x 3, the picture 1440 x 1044 at (80, 78).
      {hercules, 1600, 1200, 80, 78, true, 0, 0},
      {hercules, 1600, 1200, 80 + 2 * 700 + 1, 78 + 3 * 300 + 2, true, 700, 300},
      {hercules, 1600, 1200, 1519, 1121, true, 719, 347},
      {hercules, 1600, 1200, 1520, 1122, false, 719, 347},
      // Hercules in 700 x 500: the picture does not fit at scale 1 and is
      // shrunk to 689 x 500 at (5, 0); each window pixel shows the
      // framebuffer pixel under its centre, the last one the last pixel.
      {hercules, 700, 500, 5, 0, true, 0, 0},
      {hercules, 700, 500, 5 + 688, 499, true, 719, 347},
      {hercules, 700, 500, 5 + 344, 250, true, 360, 174},
      {hercules, 700, 500, 4, 250, false, 0, 174},
  };
  for (const pointer_case& c : cases) {
    const window_geometry g = geometry_in(c.adapter, c.out_w, c.out_h);
    const framebuffer_point p =
        window_to_framebuffer(g, c.adapter.width, c.adapter.height, c.wx, c.wy);
    SCOPED_TRACE(::testing::Message() << c.adapter.name << " in " << c.out_w << " x " << c.out_h
                                      << " at (" << c.wx << ", " << c.wy << ")");
    EXPECT_EQ(p.inside, c.inside);
    EXPECT_EQ(p.x, c.x);
    EXPECT_EQ(p.y, c.y);
  }
}

TEST(window_pointer, geometry_of_the_placed_picture) {
  const window_geometry g = geometry_in(hercules, 1600, 1200);
  EXPECT_EQ(g.x, 80);
  EXPECT_EQ(g.y, 78);
  EXPECT_EQ(g.pixel_w, 2);
  EXPECT_EQ(g.pixel_h, 3);
  EXPECT_EQ(g.w, 1440);
  EXPECT_EQ(g.h, 1044);
}

TEST(window_pointer, nothing_is_inside_before_the_first_draw) {
  const framebuffer_point p = window_to_framebuffer(window_geometry{}, 640, 480, 10, 10);
  EXPECT_FALSE(p.inside);
}

TEST(window_caption, base_title_and_detail) {
  char title[window_caption_capacity];
  compose_window_caption("640 x 480 VGA", nullptr, title, sizeof title);
  EXPECT_STREQ(title, "Tarnwick - 640 x 480 VGA");
  compose_window_caption("640 x 480 VGA", "", title, sizeof title);
  EXPECT_STREQ(title, "Tarnwick - 640 x 480 VGA");
  compose_window_caption("640 x 200 CGA", "CDP 173 - 1234 ms", title, sizeof title);
  EXPECT_STREQ(title, "Tarnwick - 640 x 200 CGA - CDP 173 - 1234 ms");
  char small[12];
  compose_window_caption("720 x 348 HERCULES", "CDP 1", small, sizeof small);
  EXPECT_STREQ(small, "Tarnwick - ");
}

}  // namespace
