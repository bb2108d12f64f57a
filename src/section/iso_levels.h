#pragma once
// The arithmetic of iso-velocity contouring, free of drawing: the range of
// levels narrowed to the window's velocities, and the walk down one function
// that finds the time at which it reaches each level.
//
// Levels are 16-bit, but the level count and the next level are computed in
// 32 bits: the gap between two 16-bit levels and a level plus its step can
// pass 32767, and wrapping them would give a count of nonsense or a walk
// that never passes its highest level. With the exact count every level
// drawn lies between the lowest and the highest level, so it fits 16 bits.
#include <array>
#include <cstdint>

#include "data/run_settings.h"
#include "data/velocity_function.h"
#include "section/section_layout.h"

constexpr int max_iso_levels = 200;  // levels a range holds at most

struct iso_level_range {
  int16_t lowest = 0;   // iso_start, raised to trunc(VMIN) when that is greater
  int16_t highest = 0;  // iso_end, lowered to trunc(VMAX) when that is smaller
  int16_t step = 0;     // iso_increment
  // Levels to draw, 0 to max_iso_levels: (highest - lowest) / step + 1, a
  // count above 200 cut to 199. 0 when the step is not positive or the range
  // is inverted (lowest above highest): then only the legend is drawn.
  int16_t count = 0;
};

// The level range of the settings' iso-line levels and window velocities.
iso_level_range iso_level_range_of(const run_settings& settings);

// The window the walk continues a function to: above its first pair towards
// (time_start, velocity_min), below its last pair towards (time_end,
// velocity_max). Rows are those of the two window ends.
struct iso_window {
  float time_start = 0.0f;    // TMIN, ms
  float time_end = 0.0f;      // TEND, ms
  float velocity_min = 0.0f;  // VMIN
  float velocity_max = 0.0f;  // VMAX
  int16_t first_row = 0;
  int16_t last_row = 0;
};

iso_window iso_window_of(const run_settings& settings, const section_plot_area& area);

using level_times = std::array<float, max_iso_levels>;   // ms, entry m for level m
using level_rows = std::array<int16_t, max_iso_levels>;  // rows, not clamped

// Walks the pairs of f from the top down and stores the time of level m
// (lowest + m * step) in times[m]. Returns the number of entries filled:
// range.count, or 0 when the range has no level or f has no pair. A function
// with a single pair takes that pair as both its first and its last.
int16_t walk_level_times(const velocity_function& f, const iso_level_range& range,
                         const iso_window& window, level_times& times);

// The walk's times as rows of the time axis (pixel_at_value, not clamped).
// Returns the number of entries filled, as walk_level_times.
int16_t fill_level_rows(const velocity_function& f, const iso_level_range& range,
                        const iso_window& window, level_rows& rows);
