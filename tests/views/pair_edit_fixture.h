#pragma once
// Functions and a plot area with round numbers, so that the values of
// columns and rows can be worked out by hand.
#include <initializer_list>

#include "funcedit/function_view.h"

// Velocity columns 10..210, time rows 10..310.
inline function_plot_area round_area() {
  function_plot_area area;
  area.viewport = rect16{56, 40, 626, 463};
  area.first_velocity_column = 10;
  area.last_velocity_column = 210;
  area.first_time_row = 10;
  area.last_time_row = 310;
  area.char_height = 8;
  area.char_width = 8;
  return area;
}

// A function holding the given pairs in that order, with exact extremes.
inline velocity_function function_of(std::initializer_list<velocity_pair> pairs) {
  velocity_function f;
  for (const velocity_pair& p : pairs) {
    f.pairs[f.pair_count++] = p;
    widen_extremes(f, p);
  }
  return f;
}

// A function of n pairs at times 10, 20, ... and velocities 1000, 1010, ...
inline velocity_function function_of_count(int n) {
  velocity_function f;
  for (int i = 0; i < n; ++i) {
    const velocity_pair p{10.0f * static_cast<float>(i + 1),
                          1000.0f + 10.0f * static_cast<float>(i)};
    f.pairs[f.pair_count++] = p;
    widen_extremes(f, p);
  }
  return f;
}
