// The section view's readout in the window title, and its mouse clicks.
#include "section/section_caption.h"

#include <cstdio>

#include "pc/window_caption.h"
#include "section/plot/axis_mapping.h"

// Both values print rounded to whole numbers, so a location of 101.6 reads as 102. snprintf cuts
// the text at size and still ends it with a null.
void compose_section_caption(float location, float time, char* out, std::size_t size) {
  std::snprintf(out, size, "CDP %.0f - %.0f ms", static_cast<double>(location),
                static_cast<double>(time));
}

// The label goes in as text, not as a number, so a function labelled "101A" keeps its letter here.
void compose_move_caption(const char* label, float time, float velocity, char* out,
                          std::size_t size) {
  std::snprintf(out, size, "CDP %s - %.0f ms - velocity %.0f (moving)", label,
                static_cast<double>(time), static_cast<double>(velocity));
}

// The end texts are parsed on every call, so a range entered as "101A" counts from 101.
// lay_out_plot_area places the function columns with the same ends, which keeps the caption in
// step with them.
float location_at_column(const section_plot_area& area, const run_settings& settings, int16_t x) {
  return value_at_pixel(x, area.first_location_column, area.last_location_column,
                        leading_number(settings.first_cdp.data()),
                        leading_number(settings.last_cdp.data()));
}

// Time is read against the window's ends, not against time_start and time_end, which
// set_axis_texts prefers for the labels.
float time_at_row(const section_plot_area& area, const run_settings& settings, int16_t y) {
  return value_at_pixel(y, area.first_time_row, area.last_time_row, settings.window_time_start,
                        settings.window_time_end);
}

void show_section_caption(const section_plot_area& area, const run_settings& settings,
                          const cursor_state& cursor) {
  char detail[section_caption_capacity];
  compose_section_caption(location_at_column(area, settings, cursor.x),
                          time_at_row(area, settings, cursor.y), detail, sizeof detail);
  set_window_caption(detail);
}

void show_move_caption(const velocity_function& function, float time, float velocity) {
  char detail[section_caption_capacity];
  compose_move_caption(function.label.data(), time, velocity, detail, sizeof detail);
  set_window_caption(detail);
}

void place_section_cursor(cursor_state& cursor, const section_plot_area& area,
                          const pointer_event& pointer) {
  // Columns and rows alternate here: left, top, right, bottom, all relative to area.viewport.
  const cursor_bounds bounds{area.first_location_column, area.first_time_row,
                             area.last_location_column, area.last_time_row};
  move_cursor_to_pointer(cursor, pointer, area.viewport, bounds);
}
