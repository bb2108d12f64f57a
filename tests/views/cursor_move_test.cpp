// The cursor over a picture: placing, the eight letters and their limits,
// the picture coming back from under the circle, and a cursor whose buffer
// cannot come from the heap.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "section/plot/cursor.h"
#include "section/plot/cursor_buffer.h"
#include "section_screen.h"

namespace {

constexpr int16_t radius = 7;

// A plot viewport with a picture under the cursor's start: crossing lines
// and a box that the circle overlaps.
void draw_picture() {
  setviewport(49, 40, 625, 463, 1);
  clearviewport();
  line(0, 50, 200, 50);
  line(50, 0, 50, 200);
  line(40, 40, 70, 70);
  rectangle(44, 44, 60, 56);
}

// The picture with the circle at (x, y) and nothing else.
std::vector<uint8_t> picture_with_circle_at(int16_t x, int16_t y) {
  draw_picture();
  circle(x, y, radius);
  return snapshot();
}

class CursorMove : public ::testing::Test {
 protected:
  void SetUp() override { start_screen(driver_egavga); }
  void TearDown() override {
    free_cursor(cursor);
    set_cursor_allocator(nullptr);
  }
  void place() {
    draw_picture();
    place_cursor(cursor, radius);
  }
  cursor_state cursor;
};

TEST_F(CursorMove, PlacedAtFiftyFiftyOverThePicture) {
  const std::vector<uint8_t> expected = picture_with_circle_at(50, 50);
  place();
  EXPECT_EQ(cursor.x, 50);
  EXPECT_EQ(cursor.y, 50);
  EXPECT_EQ(cursor.radius, radius);
  ASSERT_NE(cursor.image, nullptr);
  EXPECT_EQ(differing_pixels(snapshot(), expected), 0);
}

TEST_F(CursorMove, EveryLetterStepsAndThePictureComesBack) {
  const struct {
    char letter;
    int16_t limit, x, y;
  } steps[] = {{'r', 300, 51, 50}, {'R', 300, 61, 50}, {'l', -300, 60, 50}, {'L', -300, 50, 50},
               {'d', 300, 50, 51}, {'D', 300, 50, 61}, {'u', -300, 50, 60}, {'U', -300, 50, 50}};
  std::vector<std::vector<uint8_t>> expected;
  for (const auto& step : steps) expected.push_back(picture_with_circle_at(step.x, step.y));
  place();
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const auto& step = steps[i];
    move_cursor(step.limit, cursor.x, cursor.y, cursor.radius, cursor.image, step.letter);
    EXPECT_EQ(cursor.x, step.x) << step.letter;
    EXPECT_EQ(cursor.y, step.y) << step.letter;
    EXPECT_EQ(differing_pixels(snapshot(), expected[i]), 0) << step.letter;
  }
}

TEST_F(CursorMove, LimitsAreTestedBeforeTheStep) {
  place();
  // x = limit - 1: one step to the limit, then none.
  move_cursor(51, cursor.x, cursor.y, cursor.radius, cursor.image, 'r');
  EXPECT_EQ(cursor.x, 51);
  const std::vector<uint8_t> at_limit = snapshot();
  move_cursor(51, cursor.x, cursor.y, cursor.radius, cursor.image, 'r');
  EXPECT_EQ(cursor.x, 51);
  EXPECT_EQ(differing_pixels(snapshot(), at_limit), 0);
  // Five pixels inside an edge at 56: "R" with the limit 46 is refused, "r"
  // with the edge still moves.
  move_cursor(46, cursor.x, cursor.y, cursor.radius, cursor.image, 'R');
  EXPECT_EQ(cursor.x, 51);
  move_cursor(56, cursor.x, cursor.y, cursor.radius, cursor.image, 'r');
  EXPECT_EQ(cursor.x, 52);
  // Up and left stop at their limits too.
  move_cursor(50, cursor.x, cursor.y, cursor.radius, cursor.image, 'u');
  move_cursor(52, cursor.x, cursor.y, cursor.radius, cursor.image, 'l');
  EXPECT_EQ(cursor.y, 50);
  EXPECT_EQ(cursor.x, 52);
}

TEST_F(CursorMove, OtherLettersLeaveScreenAndPositionAlone) {
  place();
  const std::vector<uint8_t> before = snapshot();
  for (char letter : {'x', 'a', 'q', 'w', '\0', ' '}) {
    move_cursor(300, cursor.x, cursor.y, cursor.radius, cursor.image, letter);
    EXPECT_EQ(cursor.x, 50) << letter;
    EXPECT_EQ(cursor.y, 50) << letter;
  }
  EXPECT_EQ(differing_pixels(snapshot(), before), 0);
}

void* no_heap(std::size_t) {
  return nullptr;
}

TEST_F(CursorMove, WithoutHeapTheCursorStillRestoresThePicture) {
  set_cursor_allocator(no_heap);
  place();
  ASSERT_NE(cursor.image, nullptr);
  move_cursor(300, cursor.x, cursor.y, cursor.radius, cursor.image, 'R');
  EXPECT_EQ(differing_pixels(snapshot(), picture_with_circle_at(60, 50)), 0);
}

TEST_F(CursorMove, WithNoBufferAtAllTheCircleIsStillDrawnAndMoved) {
  // Without a saved square the circle is drawn over in the background
  // colour, which on a blank plot is exact.
  setviewport(49, 40, 625, 463, 1);
  clearviewport();
  circle(50, 60, radius);
  const std::vector<uint8_t> expected = snapshot();
  clearviewport();
  set_cursor_allocator(no_heap);
  cursor_state first, second;  // take both fixed blocks
  place_cursor(first, radius);
  place_cursor(second, radius);
  clearviewport();
  place_cursor(cursor, radius);
  EXPECT_EQ(cursor.image, nullptr);
  EXPECT_NE(getpixel(50 + radius, 50), 0) << "circle drawn";
  move_cursor(300, cursor.x, cursor.y, cursor.radius, cursor.image, 'D');
  EXPECT_EQ(cursor.y, 60);
  EXPECT_EQ(differing_pixels(snapshot(), expected), 0);
  free_cursor(first);
  free_cursor(second);
  // The fixed blocks are free again for the next cursor.
  cursor_state third;
  place_cursor(third, radius);
  EXPECT_NE(third.image, nullptr);
  free_cursor(third);
}

// A picture under the cursor that fits the CGA screen too.
void draw_low_picture() {
  setviewport(49, 40, 400, 190, 1);
  clearviewport();
  line(0, 50, 200, 50);
  line(50, 0, 50, 120);
  line(40, 44, 70, 58);
  rectangle(44, 47, 60, 53);
}

// On CGA and Hercules the circle is flatter than its square: the square of
// side 2r + 3 still takes it off whole at every step.
TEST(CursorAspect, FlatterCircleIsRoundAndComesOffWithItsSquare) {
  const struct {
    int16_t driver;
    int y_radius;  // of radius 7
  } adapters[] = {{driver_cga, 3}, {driver_hercules, 5}};
  const struct {
    char letter;
    int16_t limit, x, y;
  } steps[] = {{'r', 300, 51, 50},  {'d', 300, 50, 51},  {'l', -300, 49, 50},
               {'u', -300, 50, 49}, {'L', -300, 40, 50}, {'U', -300, 50, 40}};
  for (const auto& a : adapters) {
    SCOPED_TRACE(a.driver);
    start_screen(a.driver);
    setviewport(49, 40, 400, 190, 1);
    clearviewport();
    cursor_state cursor;
    place_cursor(cursor, radius);
    const int cx = 49 + 50, cy = 40 + 50;
    const int all = set_pixels_in(0, 0, getmaxx(), getmaxy());
    EXPECT_EQ(set_pixels_in(cx - 7, cy - a.y_radius, cx + 7, cy + a.y_radius), all);
    EXPECT_NE(pixel_at(cx - 7, cy), 0);
    EXPECT_NE(pixel_at(cx + 7, cy), 0);
    EXPECT_NE(pixel_at(cx, cy - a.y_radius), 0);
    EXPECT_NE(pixel_at(cx, cy + a.y_radius), 0);
    free_cursor(cursor);

    for (const auto& step : steps) {
      draw_low_picture();
      circle(step.x, step.y, radius);
      const std::vector<uint8_t> expected = snapshot();
      draw_low_picture();
      place_cursor(cursor, radius);
      move_cursor(step.limit, cursor.x, cursor.y, cursor.radius, cursor.image, step.letter);
      EXPECT_EQ(differing_pixels(snapshot(), expected), 0) << step.letter;
      free_cursor(cursor);
    }
  }
}

TEST_F(CursorMove, TenPixelStepNearTheSixteenBitEndSaturates) {
  place();
  cursor.x = 32766;
  move_cursor(32767, cursor.x, cursor.y, cursor.radius, cursor.image, 'R');
  EXPECT_EQ(cursor.x, 32767);
}

}  // namespace
