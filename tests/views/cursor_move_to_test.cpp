// The cursor moved in one go to a place (a mouse click): the place clamped
// as the one-pixel steps would leave it, the picture back under the old
// place and the circle at the new one.
#include <gtest/gtest.h>

#include <vector>

#include "section/plot/cursor.h"
#include "section_screen.h"

namespace {

TEST(step_toward, ends_where_the_one_pixel_steps_would_end) {
  const struct {
    int16_t from, to, low, high, expected;
  } cases[] = {
      {50, 80, 8, 567, 80},     // inside: the place itself
      {50, 20, 8, 567, 20},     // the other way
      {50, 50, 8, 567, 50},     // no change
      {50, 900, 8, 567, 567},   // beyond the high limit: on it
      {50, -40, 8, 567, 8},     // beyond the low limit: on it
      {567, 900, 8, 567, 567},  // at the limit already
      {600, 900, 8, 567, 600},  // beyond the limit: no step further out
      {600, 300, 8, 567, 300},  // but back inside
      {3, 1, 8, 567, 3},        // the same below the low limit
      // Limits crossed (a pair closer to its neighbours than the margin):
      // neither way, as neither key would move it.
      {12, 14, 14, 10, 12},
      {12, 5, 14, 10, 12},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(step_toward(c.from, c.to, c.low, c.high), c.expected)
        << c.from << " -> " << c.to << " in " << c.low << ".." << c.high;
  }
}

constexpr int16_t radius = 7;

void draw_picture() {
  setviewport(49, 40, 625, 463, 1);
  clearviewport();
  line(0, 50, 200, 50);
  line(50, 0, 50, 200);
  rectangle(44, 44, 60, 56);
  rectangle(150, 120, 170, 140);
}

std::vector<uint8_t> picture_with_circle_at(int16_t x, int16_t y) {
  draw_picture();
  circle(x, y, radius);
  return snapshot();
}

class CursorMoveTo : public ::testing::Test {
 protected:
  void SetUp() override {
    start_screen(driver_egavga);
    draw_picture();
    place_cursor(cursor, radius);
  }
  void TearDown() override { free_cursor(cursor); }
  cursor_state cursor;
  const cursor_bounds bounds{8, 9, 567, 416};
};

TEST_F(CursorMoveTo, RestoresTheOldPlaceAndDrawsAtTheNewOne) {
  move_cursor_to(160, 130, bounds, cursor.x, cursor.y, cursor.radius, cursor.image);
  EXPECT_EQ(cursor.x, 160);
  EXPECT_EQ(cursor.y, 130);
  const std::vector<uint8_t> shown = snapshot();
  EXPECT_EQ(differing_pixels(shown, picture_with_circle_at(160, 130)), 0);
  EXPECT_GT(differing_pixels(shown, picture_with_circle_at(50, 50)), 0);
}

TEST_F(CursorMoveTo, APlaceBeyondTheBoundsLandsOnTheNearestLimit) {
  const struct {
    int16_t to_x, to_y, x, y;
  } cases[] = {{-49, -40, 8, 9}, {2000, 2000, 567, 416}, {300, -5, 300, 9}, {-1, 200, 8, 200}};
  for (const auto& c : cases) {
    move_cursor_to(c.to_x, c.to_y, bounds, cursor.x, cursor.y, cursor.radius, cursor.image);
    EXPECT_EQ(cursor.x, c.x);
    EXPECT_EQ(cursor.y, c.y);
  }
  // The picture under every place came back: only the last circle is left.
  const std::vector<uint8_t> shown = snapshot();
  EXPECT_EQ(differing_pixels(shown, picture_with_circle_at(8, 200)), 0);
}

TEST_F(CursorMoveTo, ThePointerIsTakenRelativeToThePlotViewport) {
  const pointer_event pointer{pointer_kind::click, 49 + 160, 40 + 130};
  move_cursor_to_pointer(pointer, rect16{49, 40, 625, 463}, bounds, cursor.x, cursor.y,
                         cursor.radius, cursor.image);
  EXPECT_EQ(cursor.x, 160);
  EXPECT_EQ(cursor.y, 130);
}

TEST_F(CursorMoveTo, TheSamePlaceDrawsNothing) {
  // A circle drawn over by hand stays as it is: no restore, no new circle.
  setcolor(getbkcolor());
  circle(50, 50, radius);
  setcolor(getmaxcolor());
  const std::vector<uint8_t> before = snapshot();
  move_cursor_to(50, 50, bounds, cursor.x, cursor.y, cursor.radius, cursor.image);
  const std::vector<uint8_t> after = snapshot();
  EXPECT_EQ(differing_pixels(after, before), 0);
}

}  // namespace
