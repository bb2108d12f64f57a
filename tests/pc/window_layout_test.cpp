// Whole-number scaling of the picture in the window.
#include "pc/window_layout.h"

#include <gtest/gtest.h>

namespace {

struct fit_case {
  const char* name;
  int picture_w, picture_h, space_w, space_h;
  int scale;
};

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

TEST(window_layout, picture_is_centred_at_the_fitting_scale) {
  const window_place place = window_place_picture(640, 400, 1400, 900);
  EXPECT_EQ(place.scale, 2);
  EXPECT_EQ(place.w, 1280);
  EXPECT_EQ(place.h, 800);
  EXPECT_EQ(place.x, 60);
  EXPECT_EQ(place.y, 50);
}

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

}  // namespace
