#pragma once
// The section view's live readout in the window title: the location and
// time under the cursor, or the pair being moved; and the mouse in the
// section view.
#include <cstddef>

#include "data/run_settings.h"
#include "pc/keyboard.h"
#include "section/plot/cursor.h"
#include "section/section_layout.h"

constexpr std::size_t section_caption_capacity = 200;

// "CDP <location> - <time> ms", whole numbers.
void compose_section_caption(float location, float time, char* out, std::size_t size);

// "CDP <label> - <time> ms - velocity <velocity> (moving)".
void compose_move_caption(const char* label, float time, float velocity, char* out,
                          std::size_t size);

// The location under the cursor's column and the time under its row, by
// the axis mapping of the section view.
float location_at_column(const section_plot_area& area, const run_settings& settings, int16_t x);
float time_at_row(const section_plot_area& area, const run_settings& settings, int16_t y);

// Sets the window title to the values under the cursor.
void show_section_caption(const section_plot_area& area, const run_settings& settings,
                          const cursor_state& cursor);
// Sets the window title to the pair being moved.
void show_move_caption(const velocity_function& function, float time, float velocity);

// The section view's cursor moved towards the pixel under the pointer,
// within the plot area's columns and rows.
void place_section_cursor(cursor_state& cursor, const section_plot_area& area,
                          const pointer_event& pointer);
