// Which pair a point move takes, how far it may go, what the keys do and
// the time it stores; rows worked out by hand from the time axis.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "section/plot/axis_mapping.h"
#include "section/point_pick.h"

namespace {

velocity_function function_at(std::initializer_list<float> times) {
  velocity_function f;
  float velocity = 2000.0f;
  for (float t : times) {
    const velocity_pair p{t, velocity};
    f.pairs[f.pair_count++] = p;
    widen_extremes(f, p);
    velocity += 100.0f;
  }
  return f;
}

// Row = time: t0 0 on row 0, t1 200 on row 200.
const time_axis unit_axis{0.0f, 200.0f, 0, 200};
// Row = time / 10 + 5: rows 5 to 105 for 0 to 1000 ms.
const time_axis tenth_axis{0.0f, 1000.0f, 5, 105};

TEST(PointPick, LastPairNearTheSnappedRowIsTaken) {
  struct pick_case {
    const char* name;
    velocity_function f;
    int16_t y, h;
    int16_t index, row;
  };
  const pick_case cases[] = {
      // 12 is 2 rows from the snapped 10: the second pair is taken.
      {"rows 10 and 12, cursor 11", function_at({10.0f, 12.0f}), 11, 3, 1, 12},
      // 15 is 5 rows from the snapped 10, though only 2 from the cursor.
      {"rows 10 and 15, cursor 13", function_at({10.0f, 15.0f}), 13, 3, 0, 10},
      {"exactly h away", function_at({10.0f, 40.0f}), 43, 3, 1, 40},
      {"no pair near", function_at({10.0f, 30.0f}), 20, 3, -1, 0},
      {"no pair at all", function_at({}), 20, 3, -1, 0},
  };
  for (const pick_case& c : cases) {
    SCOPED_TRACE(c.name);
    const pair_pick pick = pick_pair_near(c.f, c.y, c.h, unit_axis);
    EXPECT_EQ(pick.index, c.index);
    if (c.index >= 0) {
      EXPECT_EQ(pick.row, c.row);
    }
  }
}

TEST(PointPick, StalePairsBeyondThePairCountAreNotTaken) {
  velocity_function f = function_at({10.0f});
  f.pairs[1].time = 50.0f;
  EXPECT_EQ(pick_pair_near(f, 50, 3, unit_axis).index, -1);
}

TEST(PointPick, LimitsOfEachCase) {
  // Times 100, 400, 700 lie on rows 15, 45, 75; h = 3 keeps 4 rows clear.
  const velocity_function three = function_at({100.0f, 400.0f, 700.0f});
  struct limit_case {
    const char* name;
    velocity_function f;
    int16_t index;
    int16_t upper, lower;
  };
  const limit_case cases[] = {
      {"single pair", function_at({400.0f}), 0, 5, 105},
      {"first of three", three, 0, 5, 41},
      {"middle", three, 1, 19, 71},
      {"last of three", three, 2, 49, 105},
      // Earlier neighbour far past the window end: its row saturates at
      // 32767, and the limit stays there instead of wrapping round.
      {"neighbour row at the 16-bit limit", function_at({1.0e9f, 400.0f}), 1, 32767, 105},
  };
  for (const limit_case& c : cases) {
    SCOPED_TRACE(c.name);
    const move_limits limits = limits_of_pick(c.f, c.index, 3, tenth_axis);
    EXPECT_EQ(limits.upper, c.upper);
    EXPECT_EQ(limits.lower, c.lower);
  }
}

TEST(PointPick, KeyTable) {
  for (int code = 0; code < 256; ++code) {
    move_key expected = move_key::none;
    if (code == 'H') expected = move_key::up_one;
    if (code == 'P') expected = move_key::down_one;
    if (code == '8' || code == 'U') expected = move_key::up_ten;
    if (code == '2' || code == 'D') expected = move_key::down_ten;
    if (code == 'W') expected = move_key::put_down;
    EXPECT_EQ(move_key_of(static_cast<uint8_t>(code)), expected) << "code " << code;
  }
}

TEST(PointPick, CursorStepsTakeTheLimitsTenRowsInwards) {
  const move_limits limits{19, 71};
  struct step_case {
    move_key key;
    int16_t limit;
    char letter;
  };
  const step_case cases[] = {
      {move_key::up_one, 19, 'u'},   {move_key::down_one, 71, 'd'}, {move_key::up_ten, 29, 'U'},
      {move_key::down_ten, 61, 'D'}, {move_key::put_down, 0, '\0'}, {move_key::none, 0, '\0'},
  };
  for (const step_case& c : cases) {
    const cursor_step_order step = step_of_key(c.key, limits);
    EXPECT_EQ(step.letter, c.letter) << "key " << static_cast<int>(c.key);
    if (c.letter != '\0') {
      EXPECT_EQ(step.limit, c.limit) << "key " << static_cast<int>(c.key);
    }
  }
  EXPECT_EQ(step_of_key(move_key::up_ten, move_limits{32767, 32767}).limit, 32767);
  EXPECT_EQ(step_of_key(move_key::down_ten, move_limits{-32768, -32768}).limit, -32768);
}

TEST(PointPick, TimeIsStoredUnroundedAndExtremesOnlyWiden) {
  // Window 0 to 999 ms on rows 5 to 105: row 50 is 45 * 999 / 100 = 449.55.
  const time_axis axis{0.0f, 999.0f, 5, 105};
  velocity_function f = function_at({100.0f, 400.0f, 700.0f});

  EXPECT_FLOAT_EQ(put_pair_at_row(f, 0, 50, axis), 449.55f);
  EXPECT_FLOAT_EQ(f.pairs[0].time, 449.55f);
  EXPECT_FLOAT_EQ(f.time_min, 100.0f);  // later than the old minimum: kept
  EXPECT_FLOAT_EQ(f.time_max, 700.0f);

  // Rows beyond the axis give the window's ends.
  put_pair_at_row(f, 0, 0, axis);
  EXPECT_FLOAT_EQ(f.pairs[0].time, 0.0f);
  EXPECT_FLOAT_EQ(f.time_min, 0.0f);
  put_pair_at_row(f, 2, 300, axis);
  EXPECT_FLOAT_EQ(f.pairs[2].time, 999.0f);
  EXPECT_FLOAT_EQ(f.time_max, 999.0f);
  EXPECT_FLOAT_EQ(f.pairs[1].time, 400.0f);
  EXPECT_FLOAT_EQ(f.pairs[1].velocity, 2100.0f);  // velocities untouched
  EXPECT_FLOAT_EQ(f.velocity_max, 2200.0f);
}

// A pair put down on a row is picked again on that row: the stored time
// maps back to it, on axes whose row times are not whole (and on one that
// runs up in time), and it lies within a few float steps of the row's time.
TEST(PointPick, PairPutDownIsPickedAgainOnItsRow) {
  const time_axis axes[] = {
      {0.0f, 4000.0f, 9, 416},  // line1.vel on VGA
      {0.0f, 3990.0f, 9, 416},        {500.0f, 1500.0f, 9, 416}, {-0.5f, 4000.0f, 7, 186},
      {1990.0f, 2010.0f, 9, 9 + 407}, {3000.0f, 0.0f, 9, 416},   {0.0f, 999.0f, 5, 105},
  };
  for (const time_axis& axis : axes) {
    for (int16_t row = axis.first_row; row <= axis.last_row; ++row) {
      velocity_function f = function_at({100.0f});
      const float time = put_pair_at_row(f, 0, row, axis);
      const float exact = value_at_pixel(row, axis.first_row, axis.last_row, axis.t0, axis.t1);
      ASSERT_EQ(row_of_time(time, axis), row) << axis.t0 << " to " << axis.t1 << ", row " << row;
      EXPECT_EQ(f.pairs[0].time, time);
      EXPECT_NEAR(time, exact, std::fabs(exact) * 1e-6 + 1e-6) << "row " << row;
      EXPECT_EQ(pick_pair_near(f, row, 3, axis).row, row) << "row " << row;
    }
  }
}

}  // namespace
