// Whole-number scaling of the picture in the window.
#include "pc/window_layout.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks the arithmetic that sizes and places the picture, from the bare scale to the first window
// on a desktop. The scale is a whole number while the picture fits at least once; 0 means that it
// had to shrink, and then w and h carry the size.
struct fit_case {
  const char* name;
  int picture_w, picture_h, space_w, space_h;
  int scale;
};

// The tighter direction decides: 1279 / 640 is 1 although 960 / 480 is 2, so the scale is 1.
// Hercules fits across but needs 1044 rows of 1016, which gives 0. An empty picture must also give
// 0, not a division by zero.
TEST(window_layout, largest_whole_scale_that_fits) {
  const fit_case cases[] = {
      {"VGA on a full-HD desktop", 640, 480, 1904, 1016, 2},
      {"CGA rows doubled on full HD", 640, 400, 1904, 1016, 2},
      {"VGA on a 4K desktop", 640, 480, 3824, 2096, 4},
      {"exactly fits", 640, 480, 1280, 960, 2},
      {"one pixel short", 640, 480, 1279, 960, 1},
      {"Hercules at its aspect on full HD", 1440, 1044, 1904, 1016, 0},
      {"empty picture", 0, 0, 800, 600, 0},
  };
  for (const fit_case& c : cases) {
    EXPECT_EQ(window_fit_scale(c.picture_w, c.picture_h, c.space_w, c.space_h), c.scale) << c.name;
  }
}

// The spare room is halved: (1400 - 1280) / 2 = 60 and (900 - 800) / 2 = 50.
TEST(window_layout, picture_is_centred_at_the_fitting_scale) {
  const window_place place = window_place_picture(640, 400, 1400, 900);
  EXPECT_EQ(place.scale, 2);
  EXPECT_EQ(place.w, 1280);
  EXPECT_EQ(place.h, 800);
  EXPECT_EQ(place.x, 60);
  EXPECT_EQ(place.y, 50);
}

// Each half has a different limiting side: the width halves 1440 to 720, so 1044 becomes 522; the
// height halves 480 to 240, so 640 becomes 320.
TEST(window_layout, too_small_a_window_shrinks_the_picture_keeping_its_shape) {
  const window_place wide = window_place_picture(1440, 1044, 720, 1000);
  EXPECT_EQ(wide.scale, 0);
  EXPECT_EQ(wide.w, 720);
  EXPECT_EQ(wide.h, 522);
  EXPECT_EQ(wide.y, (1000 - 522) / 2);
  const window_place tall = window_place_picture(640, 480, 2000, 240);
  EXPECT_EQ(tall.w, 320);
  EXPECT_EQ(tall.h, 240);
  EXPECT_EQ(tall.x, 840);
}

// The frame takes its room from the usable area, while w and h are the picture alone.
struct first_size_case {
  const char* adapter;
  int picture_w, picture_h;  // at the adapter's pixel aspect
  int usable_w, usable_h;
  window_frame_size frame;
  int scale, w, h;  // scale 0: shrunk to w x h
};

// The first window on common desktops: the largest whole scale at which
// the window with its frame (a title bar assumed, or the real one) fits
// the usable area; too small an area shrinks the picture to its shape.
TEST(window_layout, first_window_takes_the_largest_scale_that_fits_with_its_frame) {
  constexpr window_frame_size usual = usual_window_frame;
  constexpr window_frame_size none{};
  constexpr window_frame_size framed{28, 4, 4, 4};  // a title bar and thin borders
  // The usual frame takes 32 rows: 960 + 32 = 992 misses 991 by one, and Hercules on 1024 x 768
  // gets 736 rows and 1440 * 736 / 1044 = 1015 columns, rounded down. The thin borders need 1280 +
  // 8 columns, too many for 1280. A frame larger than the area, or an area of 0 x 0, gives scale
  // 1.
  const first_size_case cases[] = {
      {"VGA", 640, 480, 1280, 1024, usual, 2, 1280, 960},
      {"VGA", 640, 480, 1920, 1080, usual, 2, 1280, 960},
      {"VGA", 640, 480, 1024, 768, usual, 1, 640, 480},
      {"VGA", 640, 480, 800, 600, usual, 1, 640, 480},
      {"CGA", 640, 400, 1280, 1024, usual, 2, 1280, 800},
      {"CGA", 640, 400, 1920, 1080, usual, 2, 1280, 800},
      {"CGA", 640, 400, 1024, 768, usual, 1, 640, 400},
      {"CGA", 640, 400, 800, 600, usual, 1, 640, 400},
      {"Hercules", 1440, 1044, 1280, 1024, usual, 0, 1280, 928},
      {"Hercules", 1440, 1044, 1920, 1080, usual, 1, 1440, 1044},
      {"Hercules", 1440, 1044, 1024, 768, usual, 0, 1015, 736},
      {"Hercules", 1440, 1044, 800, 600, usual, 0, 783, 568},
      {"VGA, no frame, exactly the area", 640, 480, 1280, 960, none, 2, 1280, 960},
      {"VGA, the title bar does not fit below 2x", 640, 480, 1280, 991, usual, 1, 640, 480},
      {"VGA, side borders leave 2x no room", 640, 480, 1280, 1024, framed, 1, 640, 480},
      {"VGA, side borders on full HD", 640, 480, 1920, 1080, framed, 2, 1280, 960},
      {"VGA, a frame larger than the area", 640, 480, 800, 600, {700, 0, 0, 0}, 1, 640, 480},
      {"VGA, unknown area", 640, 480, 0, 0, usual, 1, 640, 480},
  };
  for (const first_size_case& c : cases) {
    SCOPED_TRACE(std::string(c.adapter) + " on " + std::to_string(c.usable_w) + " x " +
                 std::to_string(c.usable_h));
    const window_place place =
        window_first_place(c.picture_w, c.picture_h, c.usable_w, c.usable_h, c.frame);
    EXPECT_EQ(place.scale, c.scale);
    EXPECT_EQ(place.w, c.w);
    EXPECT_EQ(place.h, c.h);
    // An unknown area is 0 x 0, which no picture could fit, so the bounds are checked just for
    // real areas.
    if (c.usable_w > 0) {
      EXPECT_LE(place.w, c.usable_w);
      EXPECT_LE(place.h, c.usable_h);
    }
  }
}

}  // namespace
