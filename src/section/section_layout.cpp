// Layout of the section view: frame, anchors, plot viewport, location
// columns and time rows, function columns and the readout box, all derived
// from the screen size, the size of "Z" and the line thickness.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "data/numeric.h"
#include "pc/graphics.h"
#include "section/plot_frame.h"
#include "section/plot_layout.h"

namespace {

int16_t px(int value) {
  return wrap16(value);
}

// The leading decimal number of a text (blanks skipped, then an optional
// sign, digits with an optional point and exponent); 0 without one.
float leading_number(const char* text) {
  const char* p = text;
  while (std::isspace(static_cast<unsigned char>(*p))) ++p;
  const char* start = p;
  if (*p == '+' || *p == '-') ++p;
  bool digits = false;
  while (std::isdigit(static_cast<unsigned char>(*p))) ++p, digits = true;
  if (*p == '.') {
    ++p;
    while (std::isdigit(static_cast<unsigned char>(*p))) ++p, digits = true;
  }
  if (!digits) return 0.0f;
  if (*p == 'e' || *p == 'E') {
    const char* q = p + 1;
    if (*q == '+' || *q == '-') ++q;
    if (std::isdigit(static_cast<unsigned char>(*q))) {
      while (std::isdigit(static_cast<unsigned char>(*q))) ++q;
      p = q;
    }
  }
  char number[64];
  std::size_t length = static_cast<std::size_t>(p - start);
  if (length >= sizeof number) length = sizeof number - 1;
  std::memcpy(number, start, length);
  number[length] = '\0';
  return static_cast<float>(std::strtod(number, nullptr));
}

// A time end label: "%.0f", or, when that needs more than the six places
// left of the tick, the shorter "%.0e" so that it stays on the screen.
void format_time_label(float time, text_field<end_label_capacity>& label) {
  std::snprintf(label.data(), label.size(), "%.0f", static_cast<double>(time));
  if (std::strlen(label.data()) > 6) {
    std::snprintf(label.data(), label.size(), "%.0e", static_cast<double>(time));
  }
}

void lay_out_location_axis(const run_settings& settings, plot_layout& layout, int16_t cx) {
  const int16_t w = layout.char_width;
  const int16_t h = layout.char_height;
  const rect16& frame = layout.frame;
  axis_annotation& axis = layout.horizontal_axis;
  const int16_t label_y = px(frame.top - 2 * w);
  set_text(axis.name.text, "Location");
  axis.name.x = cx;
  axis.name.y = label_y;
  set_text(axis.end_labels[0], text_of(settings.first_cdp));
  set_text(axis.end_labels[1], text_of(settings.last_cdp));
  axis.label_anchors[0] = {px(8 * w + 2), label_y};
  axis.label_anchors[1] = {px(frame.right - w - 2), label_y};
  for (std::size_t i = 0; i < 2; ++i) {
    axis.tick_anchors[i] = {axis.label_anchors[i].x, px(label_y + h)};
  }
  // A long last label is moved left, off its tick, so that it ends inside
  // the screen's border.
  const int half = (textwidth(axis.end_labels[1].data()) + 1) / 2;
  const int rightmost = layout.screen.right - 2 - half;
  if (axis.label_anchors[1].x > rightmost) axis.label_anchors[1].x = px(rightmost);
}

void lay_out_time_axis(const run_settings& settings, plot_layout& layout, int16_t t, int16_t cy) {
  const int16_t w = layout.char_width;
  const int16_t h = layout.char_height;
  const rect16& frame = layout.frame;
  axis_annotation& axis = layout.vertical_axis;
  set_text(axis.name.text, "Time (ms)");
  axis.name.x = px(frame.left - 2 * h);
  axis.name.y = cy;
  const float shown_start =
      settings.time_start >= 0.0f ? settings.time_start : settings.window_time_start;
  const float shown_end = settings.time_end >= 0.0f ? settings.time_end : settings.window_time_end;
  format_time_label(shown_start, axis.end_labels[0]);
  format_time_label(shown_end, axis.end_labels[1]);
  const std::array<int16_t, 2> rows{px(frame.top + t + h), px(frame.bottom - t - h)};
  for (std::size_t i = 0; i < 2; ++i) {
    const int length = static_cast<int>(std::strlen(axis.end_labels[i].data()));
    axis.label_anchors[i] = {px((6 - length) * w), rows[i]};
    axis.tick_anchors[i] = {px(6 * w), rows[i]};
  }
}

void lay_out_plot_area(const run_settings& settings, const function_table& table,
                       const plot_layout& layout, int16_t t, section_plot_area& area) {
  const rect16& frame = layout.frame;
  area.viewport = {px(frame.left + t), px(frame.top + t), px(frame.right - t),
                   px(frame.bottom - t)};
  const axis_annotation& across = layout.horizontal_axis;
  const axis_annotation& down = layout.vertical_axis;
  area.first_location_column = px(across.tick_anchors[0].x - area.viewport.left - 1);
  area.last_location_column = px(across.tick_anchors[1].x - area.viewport.left - 1);
  area.first_time_row = px(down.tick_anchors[0].y - area.viewport.top + 1);
  area.last_time_row = px(down.tick_anchors[1].y - area.viewport.top + 1);
  area.char_height = layout.char_height;
  area.char_width = layout.char_width;

  const float f = leading_number(settings.first_cdp.data());
  const float l = leading_number(settings.last_cdp.data());
  const int count =
      settings.function_count < max_functions ? settings.function_count : max_functions;
  for (int i = 0; i < count; ++i) {
    const float value = leading_number(table[static_cast<std::size_t>(i)].label.data());
    area.function_columns[static_cast<std::size_t>(i)] =
        pixel_at_value(value, f, l, area.first_location_column, area.last_location_column);
  }
}

void lay_out_readout_box(const plot_layout& layout, readout_box& box) {
  const int16_t w = layout.char_width;
  const int16_t h = layout.char_height;
  const rect16& s = layout.screen;
  box.viewport = {px(s.right - 20 * w), px(s.top + h / 2), px(s.right - 5 * w),
                  px(s.top + 2 * h + h / 2)};
  box.char_height = h;
  box.char_width = w;
  box.time_anchor = {2, 4};
  box.velocity_anchor = {2, 12};
}

}  // namespace

void layout_section_view(const run_settings& settings, const function_table& table,
                         plot_layout& layout, section_plot_area& area, readout_box& box) {
  settextstyle(small_font, horiz_dir, 0);
  settextjustify(center_text, center_text);
  linesettingstype line_settings;
  getlinesettings(&line_settings);
  const int16_t t = line_settings.thickness;
  const int16_t maxx = getmaxx();
  const int16_t maxy = getmaxy();

  layout.screen = {0, 0, maxx, maxy};
  layout.char_height = textheight("Z");
  layout.char_width = textwidth("Z");
  const int16_t w = layout.char_width;
  const int16_t h = layout.char_height;
  layout.frame = {px(7 * w - t), px(5 * h - t), px(maxx - 2 * w + t), px(maxy - 2 * h + t)};
  const rect16& frame = layout.frame;
  const int16_t cx = px((frame.right - frame.left) / 2 + frame.left);
  const int16_t cy = px((frame.bottom - frame.top) / 2 + frame.top);

  lay_out_location_axis(settings, layout, cx);
  lay_out_time_axis(settings, layout, t, cy);
  compose_title_line(layout.title_line.text);
  layout.title_line.x = cx;
  layout.title_line.y = px(h / 2);
  layout.footer.x = cx;
  layout.footer.y = px(maxy - h);

  lay_out_plot_area(settings, table, layout, t, area);
  lay_out_readout_box(layout, box);
}
