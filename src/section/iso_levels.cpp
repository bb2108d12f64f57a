// Level range and the walk down one function. Real expressions are
// evaluated in double precision in the order written, then truncated toward
// zero to 16 bits, as in axis_mapping.cpp.
#include "section/iso_levels.h"

#include "data/numeric.h"
#include "section/plot/axis_mapping.h"

iso_level_range iso_level_range_of(const run_settings& settings) {
  iso_level_range range;
  range.lowest = settings.iso_start;
  const int16_t vmin = trunc16(settings.window_velocity_min);
  if (vmin > range.lowest) range.lowest = vmin;
  range.highest = settings.iso_end;
  const int16_t vmax = trunc16(settings.window_velocity_max);
  if (vmax < range.highest) range.highest = vmax;
  range.step = settings.iso_increment;
  if (range.step <= 0 || range.lowest > range.highest) return range;  // count 0
  const int32_t count = (int32_t{range.highest} - int32_t{range.lowest}) / range.step + 1;
  range.count = static_cast<int16_t>(count > max_iso_levels ? max_iso_levels - 1 : count);
  return range;
}

iso_window iso_window_of(const run_settings& settings, const section_plot_area& area) {
  iso_window window;
  window.time_start = settings.window_time_start;
  window.time_end = settings.window_time_end;
  window.velocity_min = settings.window_velocity_min;
  window.velocity_max = settings.window_velocity_max;
  window.first_row = area.first_time_row;
  window.last_row = area.last_time_row;
  return window;
}

namespace {

double real(float value) {
  return static_cast<double>(value);
}

// The walk only evaluates levels from lowest to highest. Each divisor below
// is then positive: trunc(v(0)) > L >= trunc(VMIN) gives v(0) > VMIN,
// trunc(v(j)) < L < trunc(v(k)) gives v(k) > v(j), and trunc(v(k)) < L <=
// trunc(VMAX) gives VMAX > v(k), since trunc is monotonic.

// Level above the first pair's velocity: on the line from (TMIN, VMIN) to
// the first pair, never before the window start.
float time_above_first(const velocity_function& f, int32_t level, const iso_window& w) {
  const velocity_pair& p = f.pairs[0];
  int16_t t =
      trunc16((static_cast<double>(level) - real(w.velocity_min)) /
                  (real(p.velocity) - real(w.velocity_min)) * (real(p.time) - real(w.time_start)) +
              real(w.time_start));
  const int16_t start = trunc16(w.time_start);
  if (t < start) t = start;
  return t;
}

float time_between(const velocity_pair& a, const velocity_pair& b, int32_t level) {
  return trunc16((static_cast<double>(level) - real(a.velocity)) /
                     (real(b.velocity) - real(a.velocity)) * (real(b.time) - real(a.time)) +
                 real(a.time));
}

// Level above the last pair's velocity: on the line from the last pair to
// (TEND, VMAX), never after the window end.
float time_below_last(const velocity_pair& p, int32_t level, const iso_window& w) {
  int16_t t =
      trunc16((static_cast<double>(level) - real(p.velocity)) /
                  (real(w.velocity_max) - real(p.velocity)) * (real(w.time_end) - real(p.time)) +
              real(p.time));
  const int16_t end = trunc16(w.time_end);
  if (t > end) t = end;
  return t;
}

// The first case of the walk that applies to pairs j and k at the level;
// false for the case where both lie below the level and more pairs follow.
bool level_time(const velocity_function& f, int n, int j, int k, int32_t level, const iso_window& w,
                float& time) {
  const int16_t vj = trunc16(f.pairs[j].velocity);
  const int16_t vk = trunc16(f.pairs[k].velocity);
  if (vj > level) {
    time = time_above_first(f, level, w);
  } else if (vj == level) {
    time = f.pairs[j].time;
  } else if (vk > level) {
    time = time_between(f.pairs[j], f.pairs[k], level);
  } else if (vk == level) {
    time = f.pairs[k].time;
  } else if (k >= n - 1) {
    time = time_below_last(f.pairs[k], level, w);
  } else {
    return false;
  }
  return true;
}

}  // namespace

int16_t walk_level_times(const velocity_function& f, const iso_level_range& range,
                         const iso_window& window, level_times& times) {
  const int n = pairs_in_use(f);
  if (n == 0 || range.count <= 0 || range.step <= 0) return 0;
  int j = 0;
  int k = n > 1 ? 1 : 0;
  int32_t level = range.lowest;
  int16_t filled = 0;
  for (;;) {
    if (level_time(f, n, j, k, level, window, times[filled])) {
      ++filled;
      level += range.step;
    }
    if (k < n - 1 && trunc16(f.pairs[k].velocity) < level) {
      ++j;
      ++k;
    }
    if (level > range.highest || filled >= range.count) return filled;
  }
}

int16_t fill_level_rows(const velocity_function& f, const iso_level_range& range,
                        const iso_window& window, level_rows& rows) {
  level_times times{};
  const int16_t filled = walk_level_times(f, range, window, times);
  for (int16_t m = 0; m < filled; ++m) {
    rows[m] = pixel_at_value(times[m], window.time_start, window.time_end, window.first_row,
                             window.last_row);
  }
  return filled;
}
