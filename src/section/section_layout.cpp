// Layout of the section view: frame, anchors, plot viewport, location
// columns and time rows, function columns and the readout box, all derived
// from the screen size, the size of "Z" and the line thickness.
#include "section/section_layout.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "data/numeric.h"
#include "pc/graphics.h"
#include "section/plot/axis_mapping.h"
#include "section/plot/plot_frame.h"
#include "section/plot/plot_geometry.h"

namespace {

// The texts of both axes: the CDP range as entered, and the window's ends
// formatted "%.0f" (shortened when too wide for their place).
void set_axis_texts(const run_settings& settings, plot_layout& layout) {
  axis_annotation& across = layout.horizontal_axis;
  set_text(across.name.text, "Location");
  // The labels show the CDP texts as typed, letters included, while the columns are computed from
  // their leading numbers.
  set_text(across.end_labels[0], text_of(settings.first_cdp));
  set_text(across.end_labels[1], text_of(settings.last_cdp));
  axis_annotation& down = layout.vertical_axis;
  set_text(down.name.text, "Time (ms)");
  // A negative time_start or time_end counts as not given, and the window's end is shown in its
  // place. Each end is decided on its own.
  const float shown[2] = {
      settings.time_start >= 0.0f ? settings.time_start : settings.window_time_start,
      settings.time_end >= 0.0f ? settings.time_end : settings.window_time_end};
  for (std::size_t i = 0; i < 2; ++i) {
    std::snprintf(down.end_labels[i].data(), down.end_labels[i].size(), "%.0f",
                  static_cast<double>(shown[i]));
    shorten_time_label(down.end_labels[i], shown[i]);
  }
}

// A long last location label is moved left, off its tick, so that it ends
// inside the screen's border.
void keep_last_label_on_screen(plot_layout& layout) {
  axis_annotation& axis = layout.horizontal_axis;
  // Half the label's width, rounded up, because the label is centred on its anchor. With a width
  // of 41 and a right border at 639, half is 21 and the anchor may be at most 616, so the text
  // ends at 637.
  const int half = (textwidth(axis.end_labels[1].data()) + 1) / 2;
  const int rightmost = layout.screen.right - 2 - half;
  if (axis.label_anchors[1].x > rightmost) axis.label_anchors[1].x = wrap16(rightmost);
}

void lay_out_plot_area(const run_settings& settings, const function_table& table,
                       const plot_layout& layout, int16_t t, section_plot_area& area) {
  const plot_bounds bounds = plot_bounds_of(layout, t);
  area.viewport = bounds.viewport;
  area.first_location_column = bounds.first_column;
  area.last_location_column = bounds.last_column;
  area.first_time_row = bounds.first_row;
  area.last_time_row = bounds.last_row;
  area.char_height = layout.char_height;
  area.char_width = layout.char_width;

  // The same two ends as in location_at_column, so that a function's column and the caption's
  // location agree.
  const float f = leading_number(settings.first_cdp.data());
  const float l = leading_number(settings.last_cdp.data());
  // Only the columns of functions in use are written; entries past the count keep what they held.
  for (int i = 0; i < functions_in_use(settings.function_count); ++i) {
    // Labels with the same leading number, such as "101" and "101A", share one column.
    const float value = leading_number(table[static_cast<std::size_t>(i)].label.data());
    // The mapping does not clamp, so a label outside the CDP range gets a column outside the plot.
    area.function_columns[static_cast<std::size_t>(i)] =
        pixel_at_value(value, f, l, area.first_location_column, area.last_location_column);
  }
}

void lay_out_readout_box(const plot_layout& layout, readout_box& box) {
  const int16_t w = layout.char_width;
  const int16_t h = layout.char_height;
  const rect16& s = layout.screen;
  // A box 15 characters wide and 2 high near the upper right corner. With 8 by 8 characters and a
  // screen from 0 to 639 across and 0 at the top, it runs from (479, 4) to (599, 20).
  box.viewport = {wrap16(s.right - 20 * w), wrap16(s.top + h / 2), wrap16(s.right - 5 * w),
                  wrap16(s.top + 2 * h + h / 2)};
  box.char_height = h;
  box.char_width = w;
  // The anchors are fixed pixel offsets and do not scale with the character size.
  box.time_anchor = {2, 4};
  box.velocity_anchor = {2, 12};
}

}  // namespace

// Scans the number by hand and gives strtod only that part, because strtod alone would also take
// forms such as "0x10" or "inf". Here "0x10" is 0, as the scan stops at the x. The text must end
// with a null.
float leading_number(const char* text) {
  const char* p = text;
  while (*p == ' ' || (*p >= '\t' && *p <= '\r')) ++p;  // blanks of the "C" locale
  const char* start = p;
  if (*p == '+' || *p == '-') ++p;
  bool digits = false;
  while (std::isdigit(static_cast<unsigned char>(*p))) ++p, digits = true;
  if (*p == '.') {
    ++p;
    while (std::isdigit(static_cast<unsigned char>(*p))) ++p, digits = true;
  }
  // A lone sign or point has no digits and counts as no number.
  if (!digits) return 0.0f;
  if (*p == 'e' || *p == 'E') {
    // Looks ahead with q and moves p only when a digit follows, so "1e3" is 1000 but "101E" stays
    // 101.
    const char* q = p + 1;
    if (*q == '+' || *q == '-') ++q;
    if (std::isdigit(static_cast<unsigned char>(*q))) {
      while (std::isdigit(static_cast<unsigned char>(*q))) ++q;
      p = q;
    }
  }
  char number[64];
  std::size_t length = static_cast<std::size_t>(p - start);
  // A number longer than 63 characters is cut there, leaving room for the closing null.
  if (length >= sizeof number) length = sizeof number - 1;
  std::memcpy(number, start, length);
  number[length] = '\0';
  return static_cast<float>(std::strtod(number, nullptr));
}

void layout_section_view(const run_settings& settings, const function_table& table,
                         plot_layout& layout, section_plot_area& area, readout_box& box) {
  // The font has to be set before keep_last_label_on_screen measures the label with textwidth.
  settextstyle(small_font, horiz_dir, 0);
  settextjustify(center_text, center_text);
  linesettingstype line_settings;
  getlinesettings(&line_settings);
  // The thickness comes from the line style in force at the call, so the caller sets that style
  // first.
  const int16_t t = line_settings.thickness;

  set_axis_texts(settings, layout);
  lay_out_plot_geometry(layout, t);
  // Needs both earlier steps: the label text from set_axis_texts and the anchors from the
  // geometry, which it then corrects.
  keep_last_label_on_screen(layout);
  compose_title_line(layout.title_line.text);
  lay_out_plot_area(settings, table, layout, t, area);
  lay_out_readout_box(layout, box);
}
