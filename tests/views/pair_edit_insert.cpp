// Insertion at the cursor: values interpolated from the function's own
// extremes (columns 10..210, rows 10..310), the exchange sort, the extremes.
#include <gtest/gtest.h>

#include <vector>

#include "funcedit/pair_edit.h"
#include "views/pair_edit_fixture.h"

namespace {

struct insert_case {
  const char* name;
  velocity_function start;
  int16_t x, y;
  std::vector<velocity_pair> pairs;  // expected, in order
  float time_min, time_max, velocity_min, velocity_max;
};

// 0..3000 ms over 300 rows (10 ms a row), 1000..3000 over 200 columns (10 a column).
const velocity_function two_ends = function_of({{0, 1000}, {3000, 3000}});

std::vector<insert_case> insert_cases() {
  return {
      {"first_corner_gives_the_minima",
       two_ends,
       10,
       10,
       {{0, 1000}, {0, 1000}, {3000, 3000}},
       0,
       3000,
       1000,
       3000},
      {"last_corner_gives_the_maxima",
       two_ends,
       210,
       310,
       {{0, 1000}, {3000, 3000}, {3000, 3000}},
       0,
       3000,
       1000,
       3000},
      {"pixels_beyond_the_ends_count_as_the_ends",
       two_ends,
       -5,
       400,
       {{0, 1000}, {3000, 3000}, {3000, 1000}},
       0,
       3000,
       1000,
       3000},
      {"interpolated_values_keep_their_fraction",
       function_of({{0, 1000}, {1000, 3000}}),
       11,
       11,
       {{0, 1000}, {static_cast<float>(1000.0 / 300.0), 1010}, {1000, 3000}},
       0,
       1000,
       1000,
       3000},
      {"pairs_out_of_order_come_out_sorted",
       function_of({{2000, 2000}, {0, 1000}, {3000, 3000}, {1000, 1500}}),
       60,
       160,
       {{0, 1000}, {1000, 1500}, {1500, 1500}, {2000, 2000}, {3000, 3000}},
       0,
       3000,
       1000,
       3000},
      // 1..4 ms over 300 rows: row 110 is 2 ms. The pair 3 ms / 1200 ends up
      // before 3 ms / 1100.
      {"sort_is_not_stable",
       function_of({{1, 1000}, {3, 1100}, {3, 1200}, {4, 1300}}),
       10,
       110,
       {{1, 1000}, {2, 1000}, {3, 1200}, {3, 1100}, {4, 1300}},
       1,
       4,
       1000,
       1300},
      // A record that never held a pair (the views never show one: an
      // emptied function keeps its extremes) maps 99999 down to 0.
      {"record_without_extremes_first_corner",
       velocity_function{},
       10,
       10,
       {{99999, 99999}},
       99999,
       99999,
       99999,
       99999},
      // Half way from 99999 down to 0 on both axes.
      {"record_without_extremes_middle",
       velocity_function{},
       110,
       160,
       {{49999.5f, 49999.5f}},
       49999.5f,
       49999.5f,
       49999.5f,
       49999.5f},
      {"coinciding_extremes_copy_the_pair",
       function_of({{1000, 3000}}),
       200,
       37,
       {{1000, 3000}, {1000, 3000}},
       1000,
       1000,
       3000,
       3000},
  };
}

void expect_pairs(const velocity_function& f, const std::vector<velocity_pair>& pairs) {
  ASSERT_EQ(f.pair_count, static_cast<int16_t>(pairs.size()));
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    EXPECT_FLOAT_EQ(f.pairs[i].time, pairs[i].time) << "pair " << i;
    EXPECT_FLOAT_EQ(f.pairs[i].velocity, pairs[i].velocity) << "pair " << i;
  }
}

TEST(pair_edit_insert, table) {
  for (const insert_case& c : insert_cases()) {
    SCOPED_TRACE(c.name);
    velocity_function f = c.start;
    insert_pair(f, c.x, c.y, round_area());
    expect_pairs(f, c.pairs);
    EXPECT_FLOAT_EQ(f.time_min, c.time_min);
    EXPECT_FLOAT_EQ(f.time_max, c.time_max);
    EXPECT_FLOAT_EQ(f.velocity_min, c.velocity_min);
    EXPECT_FLOAT_EQ(f.velocity_max, c.velocity_max);
  }
}

TEST(pair_edit_insert, extremes_are_widened_not_reset) {
  // Extremes wider than the pairs (as a move in the section view leaves
  // them) stay as they are.
  velocity_function f = function_of({{100, 1500}, {200, 2500}});
  f.time_min = 0;
  f.time_max = 3000;
  insert_pair(f, 110, 160, round_area());
  EXPECT_FLOAT_EQ(f.pairs[2].time, 1500);
  EXPECT_FLOAT_EQ(f.time_min, 0);
  EXPECT_FLOAT_EQ(f.time_max, 3000);
  EXPECT_FLOAT_EQ(f.velocity_min, 1500);
  EXPECT_FLOAT_EQ(f.velocity_max, 2500);
}

TEST(pair_edit_insert, forty_eight_pairs_take_one_more_and_a_full_function_none) {
  velocity_function f = function_of_count(48);
  insert_pair(f, 10, 10, round_area());
  EXPECT_EQ(f.pair_count, 49);
  EXPECT_FLOAT_EQ(f.pairs[0].time, 10);  // the minima, sorted first
  EXPECT_FLOAT_EQ(f.pairs[1].time, 10);

  velocity_function full = function_of_count(max_pairs);
  const velocity_function before = full;
  insert_pair(full, 100, 100, round_area());
  EXPECT_EQ(full.pair_count, max_pairs);
  EXPECT_FLOAT_EQ(full.pairs[max_pairs - 1].time, before.pairs[max_pairs - 1].time);
  EXPECT_FLOAT_EQ(full.time_max, before.time_max);
}

}  // namespace
