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
