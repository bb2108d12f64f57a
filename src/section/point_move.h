#pragma once
// Moving one pair of a function in time in the section view.
#include "data/velocity_function.h"
#include "section/plot/plot_layout.h"
#include "section/section_layout.h"

// Picks the pair of function nearest the cursor's y and slides it in time
// with the keys until it is put down (Shift-F4 or W). t0, t1 are the time
// window's ends.
void move_point_in_time(int16_t& x, int16_t& y, const section_plot_area& area,
                        velocity_function& function, float t0, float t1, void* image,
                        readout_box& box);
