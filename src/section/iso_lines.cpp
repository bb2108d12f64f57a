// Iso-velocity lines over the section: the legend in place of the title
// line, then for each level the rows of consecutive functions joined by
// straight lines.
#include "section/iso_lines.h"

#include <array>
#include <cstdio>

#include "pc/graphics.h"
#include "section/iso_levels.h"
#include "section/plot/plot_frame.h"

namespace {

using level_row_table = std::array<level_rows, max_functions>;

// Fills the rows of every function; filled[i] is 0 for a function that has
// no pair and so takes no part in the lines.
void fill_row_table(const run_settings& settings, const section_plot_area& area,
                    const function_table& table, const iso_level_range& range,
                    level_row_table& rows, std::array<int16_t, max_functions>& filled) {
  const iso_window window = iso_window_of(settings, area);
  const int count = functions_in_use(settings.function_count);
  for (int i = 0; i < count; ++i) filled[i] = fill_level_rows(table[i], range, window, rows[i]);
}

void draw_legend(const plot_layout& layout, const iso_level_range& range, int16_t background,
                 int16_t foreground, text_field<iso_legend_capacity>& legend) {
  std::snprintf(legend.data(), legend.size(), "Min: %d         Max: %d         Inc: %d",
                range.lowest, range.highest, range.step);
  replace_title_text(layout, layout.title_line.text.data(), legend.data(), background, foreground);
}

int16_t clamp_row(int16_t row, const section_plot_area& area) {
  if (row < area.first_time_row) return area.first_time_row;
  if (row > area.last_time_row) return area.last_time_row;
  return row;
}

// Joins the functions in table order; a function without rows is passed
// over, so its neighbours are joined directly.
void draw_level(int m, const section_plot_area& area, const level_row_table& rows,
                const std::array<int16_t, max_functions>& filled, int count) {
  int previous = -1;
  for (int i = 0; i < count; ++i) {
    if (filled[i] <= m) continue;
    if (previous >= 0) {
      line(area.function_columns[previous], clamp_row(rows[previous][m], area),
           area.function_columns[i], clamp_row(rows[i][m], area));
    }
    previous = i;
  }
}

}  // namespace

void draw_iso_lines(const plot_layout& layout, const section_plot_area& area,
                    const run_settings& settings, const function_table& table,
                    text_field<iso_legend_capacity>& legend) {
  const int16_t background = getbkcolor();
  const int16_t foreground = getcolor();
  const iso_level_range range = iso_level_range_of(settings);
  level_row_table rows{};
  std::array<int16_t, max_functions> filled{};
  if (range.count > 0) fill_row_table(settings, area, table, range, rows, filled);

  draw_legend(layout, range, background, foreground, legend);

  set_viewport(area.viewport);
  const int count = functions_in_use(settings.function_count);
  for (int m = 0; m < range.count; ++m) draw_level(m, area, rows, filled, count);
}
