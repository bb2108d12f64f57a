// Moving a point in time with keys from a script, on the off-screen VGA
// screen. Window 0 to 2000 ms on rows 9 to 209: row = time / 10 + 9.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pc/graphics.h"
#include "pc/keyboard.h"
#include "pc/test_machine.h"
#include "section/plot/cursor.h"
#include "section/point_move.h"

namespace {

class PointMoveKeys : public ::testing::Test {
 protected:
  // Pairs at 500, 1000, 1500 ms (rows 59, 109, 159) on column 100; the
  // cursor radius 8 gives markers of half-size 4.
  void start(const std::string& script) {
    test_install_machine(script, driver_egavga);
    int16_t driver = detect;
    int16_t mode = 0;
    initgraph(&driver, &mode, "");
    ASSERT_EQ(graphresult(), gr_ok);
    area.viewport = rect16{50, 50, 549, 449};
    area.first_time_row = 9;
    area.last_time_row = 209;
    area.char_width = 8;
    box.viewport = rect16{450, 4, 555, 20};
    const float times[] = {500.0f, 1000.0f, 1500.0f};
    const float velocities[] = {2000.0f, 2500.0f, 2400.0f};
    for (int i = 0; i < 3; ++i) {
      const velocity_pair p{times[i], velocities[i]};
      f.pairs[f.pair_count++] = p;
      widen_extremes(f, p);
    }
    image.assign(imagesize(0, 0, 18, 18), 0);
    setviewport(area.viewport.left, area.viewport.top, area.viewport.right, area.viewport.bottom,
                1);
    for (int16_t row : {int16_t{59}, int16_t{109}, int16_t{159}}) circle(100, row, 4);
  }
  void TearDown() override { closegraph(); }

  void move(int16_t cursor_y) {
    y = cursor_y;
    move_point_in_time(x, y, area, f, 0.0f, 2000.0f, image.data(), box);
  }

  uint8_t screen_pixel(int x_rel, int y_rel) const {
    const frame_view frame = current_frame();
    return frame.pixels[(area.viewport.top + y_rel) * frame.width + area.viewport.left + x_rel];
  }

  bool box_blank() const {
    const frame_view frame = current_frame();
    for (int yy = box.viewport.top; yy <= box.viewport.bottom; ++yy) {
      for (int xx = box.viewport.left; xx <= box.viewport.right; ++xx) {
        if (frame.pixels[yy * frame.width + xx] != 0) return false;
      }
    }
    return true;
  }

  section_plot_area area{};
  readout_box box{};
  velocity_function f{};
  std::vector<uint8_t> image;
  int16_t x = 100;
  int16_t y = 0;
};

TEST_F(PointMoveKeys, SlidesThePairAndPutsItDown) {
  // p, P and the arrow's second code move one row down, d ten rows.
  start(std::string("pP\0Pd", 5) + "xW");
  move(111);
  EXPECT_EQ(y, 122);
  EXPECT_FLOAT_EQ(f.pairs[1].time, 1130.0f);
  EXPECT_FLOAT_EQ(f.pairs[1].velocity, 2500.0f);
  EXPECT_FLOAT_EQ(box.velocity, 2500.0f);
  EXPECT_FLOAT_EQ(box.time, 1130.0f);
  EXPECT_FLOAT_EQ(f.time_min, 500.0f);
  EXPECT_FLOAT_EQ(f.time_max, 1500.0f);

  EXPECT_NE(screen_pixel(104, 122), 0);  // marker at the new row
  EXPECT_NE(screen_pixel(96, 122), 0);
  EXPECT_NE(screen_pixel(108, 122), 0);  // cursor circle
  EXPECT_EQ(screen_pixel(104, 109), 0);  // old marker cleared
  EXPECT_EQ(screen_pixel(96, 109), 0);
  EXPECT_NE(screen_pixel(104, 59), 0);  // neighbours stay
  EXPECT_NE(screen_pixel(104, 159), 0);
  EXPECT_TRUE(box_blank());
  viewporttype view;
  getviewsettings(&view);
  EXPECT_EQ(view.left, area.viewport.left);
  EXPECT_EQ(view.top, area.viewport.top);

  // The buffer holds the square with the new marker and without the cursor:
  // the next cursor step leaves the marker whole and takes the circle off.
  move_cursor(area.last_time_row, x, y, area.char_width, image.data(), 'd');
  EXPECT_NE(screen_pixel(104, 122), 0);
  EXPECT_NE(screen_pixel(96, 122), 0);
  EXPECT_EQ(screen_pixel(100, 130), 0);  // bottom of the circle at row 122
  EXPECT_NE(screen_pixel(100, 131), 0);  // and of the circle one row lower
}

TEST_F(PointMoveKeys, StopsAtTheLimitsOfEachCase) {
  struct limit_case {
    const char* name;
    std::string keys;
    int16_t cursor_y;
    int pair;
    int16_t row;
  };
  const std::string up(60, 'H');
  const std::string down(60, 'P');
  const limit_case cases[] = {
      {"first pair up to the first row", up, 59, 0, 9},
      {"middle pair up to 4 + 1 below its neighbour", up, 109, 1, 64},
      {"middle pair down to 4 + 1 above its neighbour", down, 109, 1, 154},
      {"last pair down to the last row", down, 159, 2, 209},
      // Ten-row steps stop when the next would pass the limit 64.
      {"ten-row steps", std::string(8, 'U'), 109, 1, 69},
      {"ten-row steps then single", std::string(8, '8') + "HHHHHHH", 109, 1, 64},
  };
  for (const limit_case& c : cases) {
    SCOPED_TRACE(c.name);
    f = velocity_function{};
    start(c.keys + "W");
    move(c.cursor_y);
    EXPECT_EQ(y, c.row);
    EXPECT_FLOAT_EQ(f.pairs[c.pair].time, 10.0f * static_cast<float>(c.row - 9));
    closegraph();
  }
}

TEST_F(PointMoveKeys, ExtremesWidenedNeverNarrowed) {
  start("HHHHHHHHHHW");  // pair 0 from row 59 up to 49: 400 ms
  move(59);
  EXPECT_FLOAT_EQ(f.pairs[0].time, 400.0f);
  EXPECT_FLOAT_EQ(f.time_min, 400.0f);
  closegraph();

  f = velocity_function{};
  start("PPPW");  // pair 0 down to row 62: 530 ms, later than the minimum
  move(59);
  EXPECT_FLOAT_EQ(f.pairs[0].time, 530.0f);
  EXPECT_FLOAT_EQ(f.time_min, 500.0f);
}

TEST_F(PointMoveKeys, NothingHappensWhenNoPairIsNear) {
  start("P");
  const frame_view frame = current_frame();
  const std::vector<uint8_t> before(frame.pixels, frame.pixels + frame.width * frame.height);
  const velocity_function kept = f;
  move(80);
  const std::vector<uint8_t> after(frame.pixels, frame.pixels + frame.width * frame.height);
  EXPECT_EQ(before, after);
  EXPECT_EQ(y, 80);
  EXPECT_EQ(x, 100);
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(f.pairs[i].time, kept.pairs[i].time);
  EXPECT_EQ(read_key('Q'), 'P');  // no key was read
}

TEST_F(PointMoveKeys, EndOfInputPutsThePointDown) {
  start("PP");
  move(109);
  EXPECT_EQ(y, 111);
  EXPECT_FLOAT_EQ(f.pairs[1].time, 1020.0f);
  EXPECT_TRUE(box_blank());
}

TEST_F(PointMoveKeys, ReadoutFollowsEveryMoveKeyEvenAtALimit) {
  start("HW");  // pair 0 moved to the first row cannot go higher
  f.pairs[0].time = 0.0f;
  box.time = 777.0f;
  move(9);
  EXPECT_EQ(y, 9);
  EXPECT_FLOAT_EQ(box.time, 0.0f);
}

}  // namespace
