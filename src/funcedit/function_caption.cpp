// The function view's readout in the window title, and its mouse clicks.
#include "funcedit/function_caption.h"

#include <cstdio>

#include "pc/window_caption.h"
#include "section/plot/axis_mapping.h"

// The layer's text is chosen first, then one snprintf joins all the fields and cuts the line to
// size - 1 characters. Label "120", 1200 ms, velocity 2100 and a layer value of 2500 give "CDP 120
// - 1200 ms - velocity 2100 - interval velocity 2500".
void compose_function_caption(const char* label, float time, float velocity,
                              const interval_velocity& interval, char* out, std::size_t size) {
  char layer[64];
  // Each kind fills layer, because the final line prints it in every case; interval.velocity is
  // read only for the value kind.
  switch (interval.kind) {
    case interval_kind::value:
      std::snprintf(layer, sizeof layer, "%.0f", interval.velocity);
      break;
    case interval_kind::unstable:
      std::snprintf(layer, sizeof layer, "unstable");
      break;
    case interval_kind::none:
      std::snprintf(layer, sizeof layer, "-");
      break;
  }
  std::snprintf(out, size, "CDP %s - %.0f ms - velocity %.0f - interval velocity %s", label,
                static_cast<double>(time), static_cast<double>(velocity), layer);
}

// The plot rows span the function's own time extremes, so the same row gives another time once
// time_min or time_max changes.
float function_time_at(const function_plot_area& area, const velocity_function& f, int16_t y) {
  return value_at_pixel(y, area.first_time_row, area.last_time_row, f.time_min, f.time_max);
}

float function_velocity_at(const function_plot_area& area, const velocity_function& f, int16_t x) {
  return value_at_pixel(x, area.first_velocity_column, area.last_velocity_column, f.velocity_min,
                        f.velocity_max);
}

void show_function_caption(const velocity_function& function, const function_plot_area& area,
                           const cursor_state& cursor) {
  // Worked out once and used twice, so that the time shown and the layer looked up belong to the
  // same row.
  const float time = function_time_at(area, function, cursor.y);
  char detail[function_caption_capacity];
  // The label goes to "%s" and so must keep its terminator within the array.
  compose_function_caption(function.label.data(), time,
                           function_velocity_at(area, function, cursor.x),
                           interval_velocity_at(function, time), detail, sizeof detail);
  set_window_caption(detail);
}

void place_function_cursor(cursor_state& cursor, const function_plot_area& area,
                           const pointer_event& pointer) {
  // The order is column, row, column, row: the first corner of the plot area, then the last.
  const cursor_bounds bounds{area.first_velocity_column, area.first_time_row,
                             area.last_velocity_column, area.last_time_row};
  move_cursor_to_pointer(cursor, pointer, area.viewport, bounds);
}
