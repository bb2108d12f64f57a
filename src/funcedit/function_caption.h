#pragma once
// The function view's live readout in the window title: the function's
// label, the time and velocity under the cursor and the interval velocity
// of the layer at that time; and the mouse in the function view.
#include <cstddef>

#include "funcedit/function_view.h"
#include "funcedit/interval_velocity.h"
#include "pc/keyboard.h"
#include "section/plot/cursor.h"

constexpr std::size_t function_caption_capacity = 200;

// "CDP <label> - <time> ms - velocity <velocity> - interval velocity <v>",
// whole numbers; <v> is "-" where there is no layer and "unstable" where
// the radicand is negative.
void compose_function_caption(const char* label, float time, float velocity,
                              const interval_velocity& interval, char* out, std::size_t size);

// The time under row y and the velocity under column x, as the readout box
// shows them.
float function_time_at(const function_plot_area& area, const velocity_function& f, int16_t y);
float function_velocity_at(const function_plot_area& area, const velocity_function& f, int16_t x);

// Sets the window title to the values under the cursor.
void show_function_caption(const velocity_function& function, const function_plot_area& area,
                           const cursor_state& cursor);

// The function view's cursor moved towards the pixel under the pointer,
// within the plot area's columns and rows.
void place_function_cursor(cursor_state& cursor, const function_plot_area& area,
                           const pointer_event& pointer);
