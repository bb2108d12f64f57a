// Deletion around the cursor: the square of half-size r / 2 turned into four
// inclusive data bounds, survivors in order, extremes recomputed.
#include <gtest/gtest.h>

#include <vector>

#include "funcedit/pair_edit.h"
#include "views/pair_edit_fixture.h"

namespace {

struct delete_case {
  const char* name;
  velocity_function start;
  int16_t x, y, r;
  std::vector<velocity_pair> survivors;  // expected, in order
  float time_min, time_max, velocity_min, velocity_max;
};

// Extremes 0..3000 ms (10 ms a row) and 1000..3000 (10 a column). At (60,
// 110) with r = 8 the bounds are 1460..1540 and 960..1040; with r = 7 they
// are 1470..1530 and 970..1030. Not in time order.
const velocity_function around_centre = function_of(
    {{0, 1000}, {1000, 1500}, {960, 1460}, {1040, 1540}, {1041, 1500}, {1000, 1541}, {3000, 3000}});

velocity_function with_wide_times() {
  velocity_function f = function_of({{100, 1500}, {200, 2500}});
  f.time_min = 0;
  f.time_max = 3000;
  return f;
}

std::vector<delete_case> delete_cases() {
  return {
      {"bounds_are_inclusive",
       around_centre,
       60,
       110,
       8,
       {{0, 1000}, {1041, 1500}, {1000, 1541}, {3000, 3000}},
       0,
       3000,
       1000,
       3000},
      {"odd_radius_halves_toward_zero",
       around_centre,
       60,
       110,
       7,
       {{0, 1000}, {960, 1460}, {1040, 1540}, {1041, 1500}, {1000, 1541}, {3000, 3000}},
       0,
       3000,
       1000,
       3000},
      // Cut off at the first column and row: bounds 1000..1040 and 0..40.
      {"deleting_an_extreme_rescales",
       around_centre,
       10,
       10,
       8,
       {{1000, 1500}, {960, 1460}, {1040, 1540}, {1041, 1500}, {1000, 1541}, {3000, 3000}},
       960,
       3000,
       1460,
       3000},
      // Time extremes 0..3000 around pairs at 100 and 200: nothing near
      // (2900, 2900), yet the extremes come to fit the pairs.
      {"empty_square_recomputes_the_extremes",
       with_wide_times(),
       200,
       300,
       8,
       {{100, 1500}, {200, 2500}},
       100,
       200,
       1500,
       2500},
      // Emptied, the function keeps the extremes its view shows.
      {"deleting_the_last_pair", function_of({{500, 2000}}), 150, 250, 8, {}, 500, 500, 2000, 2000},
      {"deleting_every_pair", around_centre, 60, 110, 400, {}, 0, 3000, 1000, 3000},
  };
}

TEST(pair_edit_delete, table) {
  for (const delete_case& c : delete_cases()) {
    SCOPED_TRACE(c.name);
    velocity_function f = c.start;
    delete_pairs_in_box(f, c.x, c.y, round_area(), c.r);
    ASSERT_EQ(f.pair_count, static_cast<int16_t>(c.survivors.size()));
    for (std::size_t i = 0; i < c.survivors.size(); ++i) {
      EXPECT_FLOAT_EQ(f.pairs[i].time, c.survivors[i].time) << "pair " << i;
      EXPECT_FLOAT_EQ(f.pairs[i].velocity, c.survivors[i].velocity) << "pair " << i;
    }
    EXPECT_FLOAT_EQ(f.time_min, c.time_min);
    EXPECT_FLOAT_EQ(f.time_max, c.time_max);
    EXPECT_FLOAT_EQ(f.velocity_min, c.velocity_min);
    EXPECT_FLOAT_EQ(f.velocity_max, c.velocity_max);
  }
}

// Every pair deleted, the axes stay 0..3000 ms and 1000..3000: an insert at
// column 12, row 13 takes 1020 and 30 ms, the values the cursor shows there,
// and the extremes stay, so the pair is drawn under the cursor.
TEST(pair_edit_delete, emptied_function_takes_an_insertion_at_the_cursor) {
  velocity_function f = around_centre;
  delete_pairs_in_box(f, 110, 160, round_area(), 600);
  ASSERT_EQ(f.pair_count, 0);
  insert_pair(f, 12, 13, round_area());
  ASSERT_EQ(f.pair_count, 1);
  EXPECT_FLOAT_EQ(f.pairs[0].velocity, 1020.0f);
  EXPECT_FLOAT_EQ(f.pairs[0].time, 30.0f);
  EXPECT_FLOAT_EQ(f.velocity_min, 1000.0f);
  EXPECT_FLOAT_EQ(f.velocity_max, 3000.0f);
  EXPECT_FLOAT_EQ(f.time_min, 0.0f);
  EXPECT_FLOAT_EQ(f.time_max, 3000.0f);
}

}  // namespace
