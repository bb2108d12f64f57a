// The markers of the section view: every pair inside the time window on its
// function's column, a square after a velocity drop, a circle otherwise.
#include "section/section_points.h"

#include "data/numeric.h"
#include "pc/graphics.h"
#include "section/plot/axis_mapping.h"

namespace {

// Goes through the functions in use and, for each, its pairs in use, turning a pair's time into a
// pixel row between the first and last time rows. The viewport is made current and cleared before
// the first marker, because the markers are drawn into it.
void draw_marker(int16_t x, int16_t y, int16_t r, bool square) {
  if (square) {
    rectangle(wrap16(x - r), wrap16(y - r), wrap16(x + r), wrap16(y + r));
  } else {
    circle(x, y, r);
  }
}

void draw_function_points(const velocity_function& function, int16_t x,
                          const section_plot_area& area, const run_settings& settings, int16_t r) {
  const float t0 = settings.window_time_start;
  const float t1 = settings.window_time_end;
  for (int j = 0; j < pairs_in_use(function); ++j) {
    const velocity_pair& pair = function.pairs[static_cast<std::size_t>(j)];
    if (pair.time < t0 || pair.time > t1) continue;
    const int16_t y = pixel_at_value(pair.time, t0, t1, area.first_time_row, area.last_time_row);
    // The pair before counts even when it lies outside the time window: with velocities 2000 then
    // 1800, the second is a square though the first is not drawn. The first pair has none before
    // it and gets a circle.
    const bool dropped =
        j >= 1 && function.pairs[static_cast<std::size_t>(j - 1)].velocity > pair.velocity;
    draw_marker(x, y, r, dropped);
  }
}

}  // namespace

void draw_section_points(const section_plot_area& area, const run_settings& settings,
                         const function_table& table) {
  const int16_t r = static_cast<int16_t>(area.char_width / 2);
  set_viewport(area.viewport);
  clearviewport();
  for (int i = 0; i < functions_in_use(settings.function_count); ++i) {
    const auto index = static_cast<std::size_t>(i);
    draw_function_points(table[index], area.function_columns[index], area, settings, r);
  }
}
