// The function view: the section view's geometry with a velocity axis across
// the top, and the curve of one function scaled to its own extremes.
//
// Two choices of this view:
// - An axis whose span is zero (one pair, or all pairs on one time or one
//   velocity) puts its points on the middle column or row of the axis, so a
//   single pair is drawn in the middle of the plot rather than in a corner.
// - End labels are held in full (room for 47 characters). A velocity label
//   is centred above the frame and has room to grow; a time label must end
//   left of its tick at 6W, so one that would need more than six places is
//   written "%.0e" instead, as the section view does.
#include "funcedit/function_view.h"

#include <cstdio>

#include "data/numeric.h"
#include "pc/graphics.h"
#include "section/plot/plot_frame.h"
#include "section/plot/plot_geometry.h"

namespace {

template <std::size_t M>
void format_label(std::array<char, M>& label, float value) {
  std::snprintf(label.data(), label.size(), "%5.0f", static_cast<double>(value));
}

void format_time_label(text_field<end_label_capacity>& label, float value) {
  format_label(label, value);
  shorten_time_label(label, value);
}

void format_end_labels(plot_layout& layout, const velocity_function& f) {
  format_label(layout.horizontal_axis.end_labels[0], f.velocity_min);
  format_label(layout.horizontal_axis.end_labels[1], f.velocity_max);
  format_time_label(layout.vertical_axis.end_labels[0], f.time_min);
  format_time_label(layout.vertical_axis.end_labels[1], f.time_max);
}

void fill_plot_area(const plot_layout& layout, int16_t t, function_plot_area& area) {
  const plot_bounds bounds = plot_bounds_of(layout, t);
  area.viewport = bounds.viewport;
  area.first_velocity_column = bounds.first_column;
  area.last_velocity_column = bounds.last_column;
  area.first_time_row = bounds.first_row;
  area.last_time_row = bounds.last_row;
  area.char_height = layout.char_height;
  area.char_width = layout.char_width;
}

// Draws the four end labels as the layout holds them, in the current colour.
void draw_end_labels(const plot_layout& layout) {
  set_viewport(layout.screen);
  settextstyle(small_font, horiz_dir, 0);
  settextjustify(center_text, center_text);
  const axis_annotation& across = layout.horizontal_axis;
  for (std::size_t i = 0; i < 2; ++i) {
    outtextxy(across.label_anchors[i].x, across.label_anchors[i].y, across.end_labels[i].data());
  }
  settextjustify(left_text, center_text);
  const axis_annotation& down = layout.vertical_axis;
  for (std::size_t i = 0; i < 2; ++i) {
    outtextxy(down.label_anchors[i].x, down.label_anchors[i].y, down.end_labels[i].data());
  }
}

void draw_pairs(const function_plot_area& area, const velocity_function& f) {
  const int16_t marker_radius = saturate16(area.char_height / 2);
  point16 previous{};
  for (int i = 0; i < pairs_in_use(f); ++i) {
    const velocity_pair& p = f.pairs[i];
    const point16 at{
        curve_pixel(p.velocity, f.velocity_min, f.velocity_max, area.first_velocity_column,
                    area.last_velocity_column),
        curve_pixel(p.time, f.time_min, f.time_max, area.first_time_row, area.last_time_row)};
    if (i == 0) previous = at;
    line(previous.x, previous.y, at.x, at.y);
    circle(at.x, at.y, marker_radius);
    previous = at;
  }
}

}  // namespace

// The span is held as a float, so a pair on the maximum can fall one pixel
// short of the last column or row when the span is rounded up.
int16_t curve_pixel(float v, float v_min, float v_max, int16_t p_first, int16_t p_last) {
  const float span = v_max - v_min;
  if (span == 0.0f) return saturate16((p_first + p_last) / 2);
  const int16_t pixel_span = wrap16(p_last - p_first);
  const double at = (static_cast<double>(v) - static_cast<double>(v_min)) *
                        static_cast<double>(pixel_span) / static_cast<double>(span) +
                    static_cast<double>(p_first);
  const int16_t p = trunc16(at);
  return p > p_last ? p_last : p;
}

void layout_function_view(const velocity_function& function, plot_layout& layout,
                          function_plot_area& area) {
  settextstyle(small_font, horiz_dir, 0);
  settextjustify(center_text, center_text);
  linesettingstype lines;
  getlinesettings(&lines);
  const int16_t t = lines.thickness;

  set_text(layout.horizontal_axis.name.text, "Velocity");
  set_text(layout.vertical_axis.name.text, "Time (ms)");
  format_end_labels(layout, function);
  lay_out_plot_geometry(layout, t);
  compose_title_line(layout.title_line.text);

  fill_plot_area(layout, t, area);
  set_viewport(area.viewport);
}

void draw_function_curve(plot_layout& layout, const function_plot_area& area,
                         const velocity_function& function) {
  const int16_t colour = getcolor();
  setcolor(getbkcolor());
  draw_end_labels(layout);
  format_end_labels(layout, function);
  setcolor(colour);
  draw_end_labels(layout);

  set_viewport(area.viewport);
  clearviewport();
  linesettingstype saved;
  getlinesettings(&saved);
  setlinestyle(dotted_line, 0, norm_width);
  draw_pairs(area, function);
  setlinestyle(saved.linestyle, saved.upattern, saved.thickness);
}
