// Circles and images: the circle stays in its square, and the put
// operations restore what the cursor of the views covers.
#include <vector>

#include "graphics_support.h"

namespace {

// Checks circles by their box and their distance from the centre, and images by comparing screen
// pixels before and after a put. Each test starts on a cleared off-screen VGA screen with colour
// 15, so ink_in sees only what the test drew. The image tests size a buffer with imagesize, fill
// it with getimage and only then hand it to putimage, the order those calls need.
class graphics_shapes : public ::testing::Test {
 protected:
  void SetUp() override { start_off_screen(driver_egavga); }
};

TEST_F(graphics_shapes, circle_touches_and_stays_inside_its_square) {
  for (int16_t r = 0; r <= 12; ++r) {
    SCOPED_TRACE(r);
    clearviewport();
    circle(50, 50, r);
    const ink_box ink = ink_in(0, 0, 100, 100);
    EXPECT_EQ(ink.left, 50 - r);
    EXPECT_EQ(ink.right, 50 + r);
    EXPECT_EQ(ink.top, 50 - r);
    EXPECT_EQ(ink.bottom, 50 + r) << picture(35, 35, 65, 65);
    EXPECT_EQ(screen_pixel(50 + r, 50), 15);
    EXPECT_EQ(screen_pixel(50, 50 - r), 15);
    // At radius 0 the centre is the circle itself, so it cannot be expected empty.
    if (r >= 2) {
      EXPECT_EQ(screen_pixel(50, 50), 0);
    }
  }
}

TEST_F(graphics_shapes, circle_pixels_lie_near_the_radius_and_form_a_closed_ring) {
  const int r = 9;
  circle(40, 40, r);
  for (int y = 25; y <= 55; ++y) {
    for (int x = 25; x <= 55; ++x) {
      if (screen_pixel(x, y) == 0) continue;
      // Squares keep the comparison in whole numbers: for radius 9 the squared distance must lie
      // strictly between 64 and 100.
      const int d2 = (x - 40) * (x - 40) + (y - 40) * (y - 40);
      EXPECT_GT(d2, (r - 1) * (r - 1)) << x << "," << y;
      EXPECT_LT(d2, (r + 1) * (r + 1)) << x << "," << y;
    }
  }
  // Every row from the top to the bottom of the ring is reached on both sides.
  for (int y = 40 - r; y <= 40 + r; ++y) {
    // Both halves include the centre column, so the single top and bottom rows, 31 and 49, pass on
    // either side.
    EXPECT_GT(ink_in(25, y, 40, y).count, 0) << y;
    EXPECT_GT(ink_in(40, y, 55, y).count, 0) << y;
  }
}

TEST_F(graphics_shapes, circle_takes_the_thickness_but_not_the_style) {
  setlinestyle(dotted_line, 0, norm_width);
  circle(30, 30, 6);
  setlinestyle(solid_line, 0, norm_width);
  // Counted before the clear, because the solid circle is drawn in the same place.
  const int dotted_count = ink_in(0, 0, 60, 60).count;
  clearviewport();
  circle(30, 30, 6);
  EXPECT_EQ(dotted_count, ink_in(0, 0, 60, 60).count);

  clearviewport();
  setlinestyle(solid_line, 0, thick_width);
  circle(30, 30, 6);
  const ink_box thick = ink_in(0, 0, 60, 60);
  // The thin ring would touch columns 24 and 36; the brush adds one pixel on each side, so the
  // left edge covers 23 to 25 and the box ends at 37.
  EXPECT_EQ(thick.left, 23);
  EXPECT_EQ(thick.right, 37);
  for (int x = 23; x <= 25; ++x) EXPECT_EQ(screen_pixel(x, 30), 15) << x;
  EXPECT_EQ(screen_pixel(26, 30), 0);
}

TEST_F(graphics_shapes, circle_is_clipped_to_the_viewport) {
  setviewport(100, 100, 120, 120, 1);
  circle(0, 10, 5);
  const ink_box ink = ink_in(0, 0, 200, 200);
  // The centre is at screen column 100, so the half from 95 to 99 is cut off.
  EXPECT_EQ(ink.left, 100);
  EXPECT_EQ(ink.right, 105);
}

// A picture of several colours under the cursor's square.
void draw_background() {
  for (int16_t i = 0; i < 12; ++i) {
    setcolor(static_cast<int16_t>(1 + i % 14));
    line(20, static_cast<int16_t>(20 + i), 60, static_cast<int16_t>(40 - i));
  }
  // The cursor drawn next needs colour 15, with all four bits set; under another colour and_put
  // could lose bits of the picture.
  setcolor(getmaxcolor());
}

// Reads row by row with both corners included, and through screen_pixel rather than getimage, so
// the comparison does not rest on the calls being tested.
std::vector<uint8_t> region(int left, int top, int right, int bottom) {
  std::vector<uint8_t> pixels;
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) pixels.push_back(screen_pixel(x, y));
  }
  return pixels;
}

TEST_F(graphics_shapes, and_put_restores_the_picture_under_the_all_bits_cursor) {
  draw_background();
  const int16_t x = 40, y = 30, r = 7;
  const std::vector<uint8_t> before = region(x - r - 1, y - r - 1, x + r + 1, y + r + 1);
  // Corners are inclusive: 0 to 16 is 17 pixels, as many as from x - 8 to x + 8.
  std::vector<uint8_t> image(imagesize(0, 0, 2 * r + 2, 2 * r + 2));
  getimage(x - r - 1, y - r - 1, x + r + 1, y + r + 1, image.data());
  circle(x, y, r);
  // Without visible ink from the circle, the comparison after the put would pass without proving
  // anything.
  ASSERT_NE(region(x - r - 1, y - r - 1, x + r + 1, y + r + 1), before);
  // Under the circle 15 & p gives p, and elsewhere p & p gives p, so the saved image restores
  // both.
  putimage(x - r - 1, y - r - 1, image.data(), and_put);
  EXPECT_EQ(region(x - r - 1, y - r - 1, x + r + 1, y + r + 1), before);
}

TEST_F(graphics_shapes, xor_of_a_square_with_itself_clears_it_and_twice_restores) {
  draw_background();
  const std::vector<uint8_t> before = region(20, 20, 60, 40);
  std::vector<uint8_t> image(imagesize(20, 20, 60, 40));
  getimage(20, 20, 60, 40, image.data());
  // Each pixel meets its own value and p ^ p = 0; the next put gives 0 ^ p = p.
  putimage(20, 20, image.data(), xor_put);
  EXPECT_EQ(ink_in(20, 20, 60, 40).count, 0);
  putimage(20, 20, image.data(), xor_put);
  EXPECT_EQ(region(20, 20, 60, 40), before);
  putimage(20, 20, image.data(), xor_put);
  putimage(20, 20, image.data(), xor_put);
  EXPECT_EQ(region(20, 20, 60, 40), before);
}

TEST_F(graphics_shapes, copy_or_and_not_combine_colour_indices) {
  setcolor(0b0101);
  line(0, 0, 1, 0);
  std::vector<uint8_t> image(imagesize(0, 0, 1, 0));
  getimage(0, 0, 1, 0, image.data());
  // The image pixel is 0b0101. Copy and not ignore the screen, and not keeps to four bits: 15 - 5
  // = 10, or 0b1010.
  struct put_case {
    int16_t operation;
    uint8_t expected;  // over a screen pixel of 0b0011
  } cases[] = {{copy_put, 0b0101},
               {xor_put, 0b0110},
               {or_put, 0b0111},
               {and_put, 0b0001},
               {not_put, 0b1010}};
  for (const put_case& c : cases) {
    // The put before has changed both pixels, so the 0b0011 underneath is drawn again for each
    // case.
    setcolor(0b0011);
    line(10, 10, 11, 10);
    putimage(10, 10, image.data(), c.operation);
    EXPECT_EQ(screen_pixel(10, 10), c.expected) << c.operation;
    EXPECT_EQ(screen_pixel(11, 10), c.expected) << c.operation;
  }
}

TEST_F(graphics_shapes, images_are_viewport_relative_and_put_is_clipped) {
  setviewport(200, 200, 210, 210, 1);
  line(0, 0, 4, 0);  // absolute 200..204, 200
  std::vector<uint8_t> image(imagesize(0, 0, 4, 0));
  getimage(0, 0, 4, 0, image.data());
  putimage(8, 5, image.data(), copy_put);  // columns 208..212: 211, 212 are clipped
  EXPECT_EQ(ink_in(205, 205, 215, 205).count, 3);
  EXPECT_EQ(screen_pixel(210, 205), 15);
  EXPECT_EQ(screen_pixel(211, 205), 0);
}

TEST_F(graphics_shapes, image_of_pixels_off_the_screen_reads_as_zero) {
  setcolor(3);
  line(0, 0, 0, 0);
  std::vector<uint8_t> image(imagesize(-2, -2, 0, 0));
  // Of these 3 x 3 pixels only (0, 0) is on the screen. It is the last one in the image, so it
  // lands at (102, 102) and the other eight are copied as zero.
  getimage(-2, -2, 0, 0, image.data());
  putimage(100, 100, image.data(), copy_put);
  EXPECT_EQ(ink_in(100, 100, 102, 102).count, 1);
  EXPECT_EQ(screen_pixel(102, 102), 3);
}

TEST_F(graphics_shapes, image_size_holds_every_pixel_of_the_rectangle) {
  // A one-pixel image is the header and one byte, which gives the header's size without fixing it
  // here.
  const uint32_t header = imagesize(0, 0, 0, 0) - 1;
  EXPECT_EQ(imagesize(0, 0, 2 * 7 + 2, 2 * 7 + 2), header + 17 * 17);
  // The corners are given in reverse: columns 5 to 10 and rows 7 to 10 still make 6 x 4.
  EXPECT_EQ(imagesize(10, 10, 5, 7), header + 6 * 4);
}

TEST_F(graphics_shapes, clearviewport_fills_only_the_viewport) {
  setviewport(0, 0, getmaxx(), getmaxy(), 1);
  line(0, 5, 639, 5);
  setviewport(100, 0, 199, 10, 1);
  clearviewport();
  EXPECT_EQ(ink_in(0, 5, 639, 5).count, 640 - 100);
  EXPECT_EQ(screen_pixel(99, 5), 15);
  EXPECT_EQ(screen_pixel(200, 5), 15);
}

TEST_F(graphics_shapes, viewport_outside_the_screen_is_refused) {
  setviewport(10, 10, 20, 20, 1);
  // Three refusals, each for one reason: a negative left edge, a right edge past 639, and a left
  // edge beyond the right. The viewport accepted first must stay whole.
  setviewport(-1, 0, 20, 20, 1);
  setviewport(0, 0, 640, 20, 1);
  setviewport(30, 0, 20, 20, 1);
  viewporttype view;
  getviewsettings(&view);
  EXPECT_EQ(view.left, 10);
  EXPECT_EQ(view.top, 10);
  EXPECT_EQ(view.right, 20);
  EXPECT_EQ(view.bottom, 20);
  EXPECT_EQ(view.clip, 1);
}

}  // namespace
