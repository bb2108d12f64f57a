#pragma once
#include "funcedit/function_view.h"

// Appends the pair under (x, y), sorts the pairs by time, widens the
// extremes. The caller guarantees room (pair_count below 49).
void insert_pair(velocity_function& function, int16_t x, int16_t y, const function_plot_area& area);

// Removes every pair inside the square of half-size r / 2 around (x, y) and
// recomputes the extremes from the pairs left. When none is left the
// extremes stay as they were, so that the view of the empty function keeps
// its axes and an insert there takes the values the cursor shows.
void delete_pairs_in_box(velocity_function& function, int16_t x, int16_t y,
                         const function_plot_area& area, int16_t r);
