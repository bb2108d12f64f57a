// Lines: end points, pixel counts, clipping at each viewport edge, the
// dotted pattern and thick lines.
#include <cstdint>
#include <cstdlib>

#include "graphics_support.h"

namespace {

// Draws lines on an off-screen 640 x 480 screen of sixteen colours and judges them by the number
// of inked pixels, the box around them and a few single pixels. The fixture starts graphics anew
// for each test, so viewport, colour and line style begin at their defaults. Drawing calls take
// viewport coordinates while ink_in and screen_pixel take screen coordinates; the tests with a
// moved viewport depend on that difference.
struct line_case {
  const char* name;
  int16_t x1, y1, x2, y2;
};

class graphics_lines : public ::testing::Test {
 protected:
  void SetUp() override { start_off_screen(driver_egavga); }
};

TEST_F(graphics_lines, both_end_points_and_one_pixel_per_major_step) {
  const line_case cases[] = {
      {"horizontal", 10, 10, 30, 10},   {"vertical", 10, 10, 10, 40},
      {"diagonal", 10, 10, 25, 25},     {"shallow", 10, 10, 40, 17},
      {"steep", 10, 10, 14, 40},        {"leftwards and up", 40, 30, 12, 21},
      {"single point", 20, 20, 20, 20},
  };
  for (const line_case& c : cases) {
    SCOPED_TRACE(c.name);
    setviewport(0, 0, getmaxx(), getmaxy(), 1);
    // The cases share one screen, so ink left by the case before would add to the count and widen
    // the box.
    clearviewport();
    line(c.x1, c.y1, c.x2, c.y2);
    const int dx = std::abs(c.x2 - c.x1), dy = std::abs(c.y2 - c.y1);
    const ink_box ink = ink_in(0, 0, 60, 60);
    EXPECT_EQ(screen_pixel(c.x1, c.y1), 15);
    EXPECT_EQ(screen_pixel(c.x2, c.y2), 15);
    // The longer axis gives one pixel per step plus the first: "shallow" spans 30 by 7 and has 31
    // pixels, the single point 0 + 1.
    EXPECT_EQ(ink.count, std::max(dx, dy) + 1) << picture(5, 5, 45, 45);
    EXPECT_EQ(ink.left, std::min(c.x1, c.x2));
    EXPECT_EQ(ink.right, std::max(c.x1, c.x2));
    EXPECT_EQ(ink.top, std::min(c.y1, c.y2));
    EXPECT_EQ(ink.bottom, std::max(c.y1, c.y2));
  }
}

TEST_F(graphics_lines, diagonal_runs_through_every_step) {
  line(3, 3, 9, 9);
  for (int i = 3; i <= 9; ++i) EXPECT_EQ(screen_pixel(i, i), 15) << i;
}

TEST_F(graphics_lines, coordinates_are_relative_to_the_viewport) {
  setviewport(100, 50, 200, 150, 1);
  line(0, 0, 10, 0);
  EXPECT_EQ(screen_pixel(100, 50), 15);
  EXPECT_EQ(screen_pixel(110, 50), 15);
  EXPECT_EQ(getpixel(10, 0), 15);
  EXPECT_EQ(ink_in(0, 0, getmaxx(), getmaxy()).count, 11);
}

TEST_F(graphics_lines, clipped_at_every_edge_of_the_viewport) {
  setviewport(100, 100, 149, 129, 1);  // 50 x 30 pixels
  line(-20, 10, 80, 10);               // through left and right edges
  line(20, -20, 20, 50);               // through top and bottom edges
  const ink_box all = ink_in(0, 0, 300, 300);
  EXPECT_EQ(all.left, 100);
  EXPECT_EQ(all.right, 149);
  EXPECT_EQ(all.top, 100);
  EXPECT_EQ(all.bottom, 129);
  // The lines cross at screen pixel (120, 110), which is counted once: 79 pixels in all.
  EXPECT_EQ(all.count, 50 + 30 - 1) << picture(95, 95, 155, 135);
  EXPECT_EQ(screen_pixel(100, 110), 15);
  EXPECT_EQ(screen_pixel(149, 110), 15);
  EXPECT_EQ(screen_pixel(120, 100), 15);
  EXPECT_EQ(screen_pixel(120, 129), 15);
}

TEST_F(graphics_lines, sixteen_bit_extremes_are_clipped_like_any_other_line) {
  line(INT16_MIN, INT16_MIN, INT16_MAX, INT16_MAX);  // y = x through the screen
  // Rows run out before columns, so only x = y = 0 to 479 is on the screen. The span of 65535
  // between the ends does not fit a signed 16-bit difference.
  EXPECT_EQ(ink_in(0, 0, 639, 479).count, 480);
  for (int i = 0; i < 480; i += 60) EXPECT_EQ(screen_pixel(i, i), 15) << i;
  clearviewport();
  setlinestyle(solid_line, 0, thick_width);
  line(INT16_MAX, 100, INT16_MIN, 100);
  rectangle(INT16_MIN, INT16_MIN, INT16_MAX, INT16_MAX);  // every side off the screen
  EXPECT_EQ(ink_in(0, 0, 639, 479).count, 3 * 640);
  // The thick line has filled rows 99 to 101, and these circles must add nothing. The brush is
  // still thick, so it widens (-1, -32768) to column 0, but far above the screen.
  circle(320, 240, -1);
  circle(INT16_MIN, INT16_MIN, INT16_MAX);  // passes (-1, -32768) and (-32768, -1)
  EXPECT_EQ(ink_in(0, 0, 639, 479).count, 3 * 640);
}

TEST_F(graphics_lines, clip_off_draws_beyond_the_viewport_but_not_off_the_screen) {
  setviewport(100, 100, 149, 129, 0);
  // Columns -100 to 700 of screen row 100, of which 0 to 639 remain.
  line(-200, 0, 600, 0);
  EXPECT_EQ(screen_pixel(0, 100), 15);
  EXPECT_EQ(screen_pixel(639, 100), 15);
  EXPECT_EQ(ink_in(0, 0, 639, 479).count, 640);
}

TEST_F(graphics_lines, dotted_line_is_two_on_two_off_from_its_first_point) {
  setlinestyle(dotted_line, 0, norm_width);
  line(10, 5, 41, 5);
  std::string row;
  for (int x = 10; x <= 41; ++x) row += screen_pixel(x, 5) ? '#' : '.';
  EXPECT_EQ(row, "##..##..##..##..##..##..##..##..");
  clearviewport();
  line(41, 8, 10, 8);  // drawn from the right: the pattern starts there
  // Drawn from the left, column 41 was at offset 31, and 31 % 4 = 3 falls in a gap. Ink here shows
  // that the pattern follows the order of the end points.
  EXPECT_EQ(screen_pixel(41, 8), 15);
  EXPECT_EQ(screen_pixel(40, 8), 15);
  EXPECT_EQ(screen_pixel(39, 8), 0);
}

TEST_F(graphics_lines, settings_read_back_and_bad_settings_are_refused) {
  linesettingstype settings;
  getlinesettings(&settings);
  EXPECT_EQ(settings.linestyle, solid_line);
  EXPECT_EQ(settings.thickness, norm_width);
  setlinestyle(dotted_line, 0, thick_width);
  setlinestyle(17, 0, norm_width);
  // Only the thickness is bad here, yet the style must stay dotted too: a refused call changes
  // neither value.
  setlinestyle(solid_line, 0, 2);
  getlinesettings(&settings);
  EXPECT_EQ(settings.linestyle, dotted_line);
  EXPECT_EQ(settings.thickness, thick_width);
}

TEST_F(graphics_lines, thick_lines_are_three_pixels_across_their_direction) {
  setlinestyle(solid_line, 0, thick_width);
  line(10, 10, 30, 10);
  line(50, 10, 50, 30);
  for (int y = 9; y <= 11; ++y) EXPECT_EQ(screen_pixel(20, y), 15) << y;
  EXPECT_EQ(screen_pixel(20, 8), 0);
  EXPECT_EQ(screen_pixel(20, 12), 0);
  for (int x = 49; x <= 51; ++x) EXPECT_EQ(screen_pixel(x, 20), 15) << x;
  // Each line is 21 pixels long and gains width only across its direction. A 3 x 3 brush would
  // also lengthen the ends, giving 3 * 23.
  EXPECT_EQ(ink_in(0, 0, 60, 40).count, 3 * 21 + 3 * 21);
}

TEST_F(graphics_lines, rectangle_outlines_its_inclusive_corners) {
  rectangle(10, 20, 15, 23);
  EXPECT_EQ(ink_in(0, 0, 40, 40).count, 2 * 6 + 2 * 2);
  const ink_box ink = ink_in(0, 0, 40, 40);
  EXPECT_EQ(ink.left, 10);
  EXPECT_EQ(ink.right, 15);
  EXPECT_EQ(ink.top, 20);
  EXPECT_EQ(ink.bottom, 23);
  EXPECT_EQ(screen_pixel(12, 21), 0);
}

TEST_F(graphics_lines, drawing_colour_is_used_and_kept_within_the_mode) {
  setcolor(4);
  line(0, 0, 5, 0);
  EXPECT_EQ(screen_pixel(3, 0), 4);
  EXPECT_EQ(getcolor(), 4);
  start_off_screen(driver_cga);
  // This mode has colours 0 and 1 and starts with 1, so the check holds whether 15 is cut down or
  // ignored.
  setcolor(15);
  EXPECT_EQ(getcolor(), 1);
}

}  // namespace
