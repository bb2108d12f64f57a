// Level range and the walk down one function, with expected levels and
// times worked out by hand from the contouring rules.
#include "section/iso_levels.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace {

velocity_function function_of(std::initializer_list<velocity_pair> pairs) {
  velocity_function f;
  for (const velocity_pair& p : pairs) {
    f.pairs[f.pair_count++] = p;
    widen_extremes(f, p);
  }
  return f;
}

run_settings levels(int16_t start, int16_t end, int16_t step, float vmin, float vmax) {
  run_settings s;
  s.iso_start = start;
  s.iso_end = end;
  s.iso_increment = step;
  s.window_velocity_min = vmin;
  s.window_velocity_max = vmax;
  return s;
}

struct range_case {
  const char* name;
  int16_t start, end, step;
  float vmin, vmax;
  int16_t lowest, highest, count;
};

TEST(IsoLevelRange, NarrowsToWindowVelocitiesAndCutsTheCount) {
  const range_case cases[] = {
      {"defaults", 0, 20000, 1000, 1480.6f, 4520.2f, 1480, 4520, 4},
      {"inside the window", 2000, 3000, 250, 1500.0f, 5000.0f, 2000, 3000, 5},
      {"nine levels", 0, 20000, 250, 1500.0f, 3500.0f, 1500, 3500, 9},
      {"251 cut to 199", 0, 20000, 10, 1500.0f, 4000.0f, 1500, 4000, 199},
      {"201 cut to 199", 0, 20000, 10, 1500.0f, 3500.0f, 1500, 3500, 199},
      {"200 stays", 0, 20000, 10, 1500.0f, 3490.0f, 1500, 3490, 200},
      {"one level", 2000, 2000, 100, 1000.0f, 3000.0f, 2000, 2000, 1},
      {"step zero", 0, 20000, 0, 1500.0f, 3500.0f, 1500, 3500, 0},
      {"negative step", 0, 20000, -250, 1500.0f, 3500.0f, 1500, 3500, 0},
      {"start above window", 3000, 20000, 1000, 1500.0f, 2990.5f, 3000, 2990, 0},
      {"start above end", 5000, 1000, 1000, 500.0f, 8000.0f, 5000, 1000, 0},
      {"end below window", 0, 1000, 1000, 1500.0f, 3000.0f, 1500, 1000, 0},
      {"no pair in window", 0, 20000, 1000, 99999.0f, 0.0f, 32767, 0, 0},
      // The gap 65535 does not fit 16 bits; the exact count is 65536.
      {"full 16-bit span", -32768, 32767, 1, -40000.0f, 40000.0f, -32768, 32767, 199},
      {"largest step", -32768, 32767, 32767, -40000.0f, 40000.0f, -32768, 32767, 3},
  };
  for (const range_case& c : cases) {
    SCOPED_TRACE(c.name);
    const iso_level_range r = iso_level_range_of(levels(c.start, c.end, c.step, c.vmin, c.vmax));
    EXPECT_EQ(r.lowest, c.lowest);
    EXPECT_EQ(r.highest, c.highest);
    EXPECT_EQ(r.step, c.step);
    EXPECT_EQ(r.count, c.count);
  }
}

struct walk_case {
  const char* name;
  run_settings levels;
  float tmin, tend;
  velocity_function f;
  std::vector<float> times;  // expected, one per level
};

iso_window window_of(const walk_case& c) {
  iso_window w;
  w.time_start = c.tmin;
  w.time_end = c.tend;
  w.velocity_min = c.levels.window_velocity_min;
  w.velocity_max = c.levels.window_velocity_max;
  w.first_row = 0;
  w.last_row = 100;
  return w;
}

TEST(IsoWalk, TimesOfEachLevel) {
  const walk_case cases[] = {
      {"nine levels: corner, pairs, corner",
       levels(0, 20000, 250, 1500.0f, 3500.0f),
       0.0f,
       2000.0f,
       function_of({{500.0f, 2000.0f}, {1500.0f, 3000.0f}}),
       {0, 250, 500, 750, 1000, 1250, 1500, 1750, 2000}},
      // 2000.7 truncates to the level: the pair's own time 400.6, not the
      // interpolated 399.
      {"level on a truncated pair velocity",
       levels(2000, 2000, 100, 1000.0f, 3000.0f),
       0.0f,
       1000.0f,
       function_of({{100.0f, 1000.0f}, {400.6f, 2000.7f}, {900.0f, 3000.0f}}),
       {400.6f}},
      {"first pair on the lowest window velocity",
       levels(0, 20000, 1000, 1480.6f, 4520.2f),
       120.0f,
       3000.0f,
       function_of({{120.5f, 1480.6f}, {1000.0f, 2480.0f}, {2000.0f, 4520.2f}}),
       {120.5f, 1000.0f, 1490, 1980}},
      // Pairs outside the window: above the first pair the time 75 is
      // raised to the window start, below the last 2050 is lowered to its end.
      {"window start and end clamps",
       levels(1750, 3250, 250, 1500.0f, 3500.0f),
       100.0f,
       2000.0f,
       function_of({{50.0f, 2000.0f}, {2100.0f, 3000.0f}}),
       {100, 50, 562, 1075, 1587, 2100, 2000}},
      // The drop from 2500 to 2000 is passed; 3000 is found on the last pair.
      {"velocity inversion walks forward only",
       levels(0, 20000, 500, 1500.0f, 3000.0f),
       0.0f,
       1500.0f,
       function_of({{0.0f, 1500.0f}, {500.0f, 2500.0f}, {1000.0f, 2000.0f}, {1500.0f, 3000.0f}}),
       {0, 250, 500, 1500}},
      // Interpolation takes the real velocities, comparison their truncation:
      // 2000.9 counts as 2000 below 2500, yet the level 2500 lies at
      // 499.1 / 999.1 * 500 + 1000 = 1249.77 ms, not at 1250.
      {"between with a real lower velocity",
       levels(0, 20000, 500, 1500.0f, 3000.0f),
       0.0f,
       1500.0f,
       function_of({{0.0f, 1500.0f}, {500.0f, 2000.0f}, {1000.0f, 2000.9f}, {1500.0f, 3000.0f}}),
       {0, 500, 1249, 1500}},
      // The corner lines start at the real VMIN and end at the real VMAX:
      // 999.25 / 2048 * 4096 = 1998.5, and 999.75 / 1024 * 4096 + 1000 =
      // 4999 (truncated window velocities would give 1999 and 5000).
      {"line from the top corner with a fractional VMIN",
       levels(2000, 2000, 100, 1000.75f, 4000.0f),
       0.0f,
       8192.0f,
       function_of({{4096.0f, 3048.75f}, {6000.0f, 4000.0f}}),
       {1998}},
      {"line to the bottom corner with a fractional VMAX",
       levels(3000, 3000, 100, 1000.0f, 3024.25f),
       0.0f,
       5096.0f,
       function_of({{0.0f, 1000.0f}, {1000.0f, 2000.25f}}),
       {4999}},
      {"single pair is first and last",
       levels(0, 20000, 500, 1000.0f, 3000.0f),
       0.0f,
       1000.0f,
       function_of({{400.0f, 2000.0f}}),
       {0, 200, 400, 700, 1000}},
      // The next level after 32700 would be 33400, past 16 bits.
      {"levels near 32767",
       levels(32000, 32767, 700, 32000.0f, 32767.0f),
       0.0f,
       1000.0f,
       function_of({{0.0f, 32000.0f}, {1000.0f, 32767.0f}}),
       {0, 912}},
      {"largest step over the full span",
       levels(-32768, 32767, 32767, -32768.0f, 32767.0f),
       0.0f,
       1000.0f,
       function_of({{0.0f, -32768.0f}, {1000.0f, 32767.0f}}),
       {0, 499, 999}},
      {"no pair", levels(0, 20000, 250, 1500.0f, 3500.0f), 0.0f, 2000.0f, function_of({}), {}},
      {"step zero",
       levels(0, 20000, 0, 1500.0f, 3500.0f),
       0.0f,
       2000.0f,
       function_of({{500.0f, 2000.0f}, {1500.0f, 3000.0f}}),
       {}},
      // Last pair exactly on VMAX with the level above it: no level is walked.
      {"inverted range",
       levels(3000, 20000, 1000, 1500.0f, 2990.5f),
       0.0f,
       2000.0f,
       function_of({{500.0f, 2000.0f}, {1500.0f, 2990.5f}}),
       {}},
  };
  for (const walk_case& c : cases) {
    SCOPED_TRACE(c.name);
    level_times times{};
    const int16_t filled = walk_level_times(c.f, iso_level_range_of(c.levels), window_of(c), times);
    ASSERT_EQ(filled, static_cast<int16_t>(c.times.size()));
    for (int16_t m = 0; m < filled; ++m) EXPECT_FLOAT_EQ(times[m], c.times[m]) << "level " << m;
  }
}

TEST(IsoWalk, CountCutTo199EndsTheWalkAtLevel3480) {
  // 251 levels from 1500 by 10 are cut to 199, the last of them 3480. The
  // pairs' velocities span 2048 ms for 2048: level L lies at L - 1500 ms.
  const run_settings s = levels(0, 20000, 10, 1500.0f, 4000.0f);
  const velocity_function f = function_of({{0.0f, 1500.0f}, {2048.0f, 3548.0f}});
  iso_window w;
  w.time_end = 4096.0f;
  w.velocity_min = 1500.0f;
  w.velocity_max = 4000.0f;
  level_times times{};
  ASSERT_EQ(walk_level_times(f, iso_level_range_of(s), w, times), 199);
  for (int m = 0; m < 199; ++m) EXPECT_FLOAT_EQ(times[m], 10.0f * static_cast<float>(m)) << m;
}

TEST(IsoWalk, ReadsNoSlotBeyondPairCount) {
  // Slot 1 holds a stale pair that would change every level above 2000.
  velocity_function f = function_of({{400.0f, 2000.0f}});
  f.pairs[1] = velocity_pair{500.0f, 9000.0f};
  level_times times{};
  const run_settings s = levels(0, 20000, 500, 1000.0f, 3000.0f);
  iso_window w;
  w.time_end = 1000.0f;
  w.velocity_min = 1000.0f;
  w.velocity_max = 3000.0f;
  ASSERT_EQ(walk_level_times(f, iso_level_range_of(s), w, times), 5);
  EXPECT_FLOAT_EQ(times[3], 700.0f);
  EXPECT_FLOAT_EQ(times[4], 1000.0f);
}

TEST(IsoWalk, RowsFollowTheTimeAxis) {
  const run_settings s = levels(0, 20000, 250, 1500.0f, 3500.0f);
  const velocity_function f = function_of({{500.0f, 2000.0f}, {1500.0f, 3000.0f}});
  iso_window w;
  w.time_start = 0.0f;
  w.time_end = 2000.0f;
  w.velocity_min = 1500.0f;
  w.velocity_max = 3500.0f;
  w.first_row = 9;
  w.last_row = 209;
  level_rows rows{};
  ASSERT_EQ(fill_level_rows(f, iso_level_range_of(s), w, rows), 9);
  const int16_t expected[] = {9, 34, 59, 84, 109, 134, 159, 184, 209};  // time / 10 + 9
  for (int m = 0; m < 9; ++m) EXPECT_EQ(rows[m], expected[m]) << "level " << m;

  // Equal window ends put every level on the first row.
  w.time_start = 500.0f;
  w.time_end = 500.0f;
  ASSERT_EQ(fill_level_rows(f, iso_level_range_of(s), w, rows), 9);
  for (int m = 0; m < 9; ++m) EXPECT_EQ(rows[m], 9) << "level " << m;
}

}  // namespace
