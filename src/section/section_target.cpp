// The function under the cursor and the footer after a write.
#include "section/section_target.h"

#include <cstdio>

int16_t function_under_cursor(const section_plot_area& area, int16_t count, int16_t x, int16_t r) {
  int16_t chosen = -1;
  for (int i = 0; i < functions_in_use(count); ++i) {
    const int column = area.function_columns[static_cast<std::size_t>(i)];
    if (column - r <= x && x <= column + r) chosen = static_cast<int16_t>(i);
  }
  return chosen;
}

namespace {

// True when function a stands before function b in the columns' order.
bool stands_before(const section_plot_area& area, int a, int b) {
  const int16_t column_a = area.function_columns[static_cast<std::size_t>(a)];
  const int16_t column_b = area.function_columns[static_cast<std::size_t>(b)];
  return column_a != column_b ? column_a < column_b : a < b;
}

}  // namespace

int16_t neighbour_function(const section_plot_area& area, int16_t count, int16_t from, int step) {
  const int n = functions_in_use(count);
  if (from < 0 || from >= n || step == 0) return -1;
  int16_t chosen = -1;
  for (int i = 0; i < n; ++i) {
    if (i == from) continue;
    const bool on_the_side = step > 0 ? stands_before(area, from, i) : stands_before(area, i, from);
    if (!on_the_side) continue;
    // The nearest on that side: before every other candidate going right,
    // after every other going left.
    if (chosen < 0 || (step > 0 ? stands_before(area, i, chosen) : stands_before(area, chosen, i)))
      chosen = static_cast<int16_t>(i);
  }
  return chosen;
}

void compose_write_footer(const run_settings& settings, bool written,
                          text_field<footer_capacity>& footer) {
  if (written) {
    std::snprintf(footer.data(), footer.size(), "Current output file: %s...pts written: %s to %s",
                  settings.output_file.data(), settings.first_cdp.data(), settings.last_cdp.data());
  } else {
    std::snprintf(footer.data(), footer.size(), "ERROR WRITING OUTPUT FILE %s",
                  settings.output_file.data());
  }
}
