#pragma once
#include "section/section_layout.h"

// Clears the plot viewport and draws every pair inside the time window as a
// circle, or as a square after a velocity drop. Leaves the plot viewport
// current.
void draw_section_points(const section_plot_area& area, const run_settings& settings,
                         const function_table& table);
