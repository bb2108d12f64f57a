#pragma once
// The function view: the plot layout of both views with velocity across and
// time down, and the curve of one function scaled to its own extremes.
#include <cstdint>

#include "data/velocity_function.h"
#include "section/plot/plot_layout.h"

struct function_plot_area {
  rect16 viewport;  // screen pixels, always set with clipping on
  int16_t first_velocity_column = 0, last_velocity_column = 0;  // relative to viewport
  int16_t first_time_row = 0, last_time_row = 0;                // relative to viewport
  int16_t char_height = 0;
  int16_t char_width = 0;
};

// The pixel of v on an axis from v_min at p_first to v_max at p_last, where
// the curve places its points: limited at the high end only; a zero span
// gives the middle of the axis.
int16_t curve_pixel(float v, float v_min, float v_max, int16_t p_first, int16_t p_last);

// Fills layout (its footer text already stored) and area for the function
// view of function. Leaves the plot viewport current.
void layout_function_view(const velocity_function& function, plot_layout& layout,
                          function_plot_area& area);

// Refreshes the four end labels from the function's extremes and redraws the
// plot viewport: dotted joining lines and solid circle markers.
void draw_function_curve(plot_layout& layout, const function_plot_area& area,
                         const velocity_function& function);
