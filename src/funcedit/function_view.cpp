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
#include "section/plot_frame.h"

namespace {

int16_t px(int value) {
  return trunc16(static_cast<double>(value));
}

template <std::size_t M>
void format_label(std::array<char, M>& label, float value) {
  std::snprintf(label.data(), label.size(), "%5.0f", static_cast<double>(value));
}

template <std::size_t M>
void format_time_label(std::array<char, M>& label, float value) {
  format_label(label, value);
  if (text_of(label).size() > 6) {
    std::snprintf(label.data(), label.size(), "%.0e", static_cast<double>(value));
  }
}

void format_end_labels(plot_layout& layout, const velocity_function& f) {
  format_label(layout.horizontal_axis.end_labels[0], f.velocity_min);
  format_label(layout.horizontal_axis.end_labels[1], f.velocity_max);
  format_time_label(layout.vertical_axis.end_labels[0], f.time_min);
  format_time_label(layout.vertical_axis.end_labels[1], f.time_max);
}

// x of a left-justified time label of n characters that ends near 6W.
int16_t time_label_x(std::size_t n, int16_t w) {
  return px((6 - static_cast<int>(n)) * w);
}

void lay_out_velocity_axis(plot_layout& layout, int16_t cx) {
  const int16_t w = layout.char_width;
  const int16_t h = layout.char_height;
  const rect16& f = layout.frame;
  axis_annotation& axis = layout.horizontal_axis;
  set_text(axis.name.text, "Velocity");
  axis.name.x = cx;
  axis.name.y = px(f.top - 2 * w);
  axis.label_anchors[0] = point16{px(8 * w + 2), px(f.top - 2 * w)};
  axis.label_anchors[1] = point16{px(f.right - w - 2), px(f.top - 2 * w)};
  for (std::size_t i = 0; i < 2; ++i) {
    axis.tick_anchors[i] = point16{axis.label_anchors[i].x, px(axis.label_anchors[i].y + h)};
  }
}

void lay_out_time_axis(plot_layout& layout, int16_t cy, int16_t t) {
  const int16_t w = layout.char_width;
  const int16_t h = layout.char_height;
  const rect16& f = layout.frame;
  axis_annotation& axis = layout.vertical_axis;
  set_text(axis.name.text, "Time (ms)");
  axis.name.x = px(f.left - 2 * h);
  axis.name.y = cy;
  const int16_t first_y = px(f.top + t + h);
  const int16_t last_y = px(f.bottom - t - h);
  axis.label_anchors[0] = point16{time_label_x(text_of(axis.end_labels[0]).size(), w), first_y};
  axis.label_anchors[1] = point16{time_label_x(text_of(axis.end_labels[1]).size(), w), last_y};
  axis.tick_anchors[0] = point16{px(6 * w), first_y};
  axis.tick_anchors[1] = point16{px(6 * w), last_y};
}

void fill_plot_area(const plot_layout& layout, int16_t t, function_plot_area& area) {
  const rect16& f = layout.frame;
  area.viewport = rect16{px(f.left + t), px(f.top + t), px(f.right - t), px(f.bottom - t)};
  const axis_annotation& across = layout.horizontal_axis;
  const axis_annotation& down = layout.vertical_axis;
  area.first_velocity_column = px(across.tick_anchors[0].x - area.viewport.left - 1);
  area.last_velocity_column = px(across.tick_anchors[1].x - area.viewport.left - 1);
  area.first_time_row = px(down.tick_anchors[0].y - area.viewport.top + 1);
  area.last_time_row = px(down.tick_anchors[1].y - area.viewport.top + 1);
  area.char_height = layout.char_height;
  area.char_width = layout.char_width;
}

void set_plot_viewport(const function_plot_area& area) {
  setviewport(area.viewport.left, area.viewport.top, area.viewport.right, area.viewport.bottom, 1);
}

// Draws the four end labels as the layout holds them, in the current colour.
void draw_end_labels(const plot_layout& layout) {
  const rect16& s = layout.screen;
  setviewport(s.left, s.top, s.right, s.bottom, 1);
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

// Pixel of v on an axis from v_min at p_first to v_max at p_last, limited at
// the high end only; a zero span gives the middle of the axis. The span is
// held as a float, so a pair on the maximum can fall one pixel short of the
// last column or row when the span is rounded up.
int16_t curve_pixel(float v, float v_min, float v_max, int16_t p_first, int16_t p_last) {
  const float span = v_max - v_min;
  if (span == 0.0f) return px((p_first + p_last) / 2);
  const int16_t pixel_span = wrap16(p_last - p_first);
  const double at = (static_cast<double>(v) - static_cast<double>(v_min)) *
                        static_cast<double>(pixel_span) / static_cast<double>(span) +
                    static_cast<double>(p_first);
  const int16_t p = trunc16(at);
  return p > p_last ? p_last : p;
}

void draw_pairs(const function_plot_area& area, const velocity_function& f) {
  const int16_t marker_radius = px(area.char_height / 2);
  point16 previous{};
  const int count = f.pair_count < max_pairs ? f.pair_count : max_pairs;
  for (int i = 0; i < count; ++i) {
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

void layout_function_view(const velocity_function& function, plot_layout& layout,
                          function_plot_area& area) {
  settextstyle(small_font, horiz_dir, 0);
  settextjustify(center_text, center_text);
  linesettingstype lines;
  getlinesettings(&lines);
  const int16_t t = lines.thickness;
  const int16_t maxx = getmaxx();
  const int16_t maxy = getmaxy();

  layout.screen = rect16{0, 0, maxx, maxy};
  layout.char_height = textheight("Z");
  layout.char_width = textwidth("Z");
  const int16_t h = layout.char_height;
  const int16_t w = layout.char_width;
  layout.frame = rect16{px(7 * w - t), px(5 * h - t), px(maxx - 2 * w + t), px(maxy - 2 * h + t)};
  const rect16& f = layout.frame;
  const int16_t cx = px((f.right - f.left) / 2 + f.left);
  const int16_t cy = px((f.bottom - f.top) / 2 + f.top);

  format_end_labels(layout, function);
  lay_out_velocity_axis(layout, cx);
  lay_out_time_axis(layout, cy, t);

  compose_title_line(layout.title_line.text);
  layout.title_line.x = cx;
  layout.title_line.y = px(h / 2);
  layout.footer.x = cx;
  layout.footer.y = px(maxy - h);

  fill_plot_area(layout, t, area);
  set_plot_viewport(area);
}

void draw_function_curve(plot_layout& layout, const function_plot_area& area,
                         const velocity_function& function) {
  const int16_t colour = getcolor();
  setcolor(getbkcolor());
  draw_end_labels(layout);
  format_end_labels(layout, function);
  setcolor(colour);
  draw_end_labels(layout);

  set_plot_viewport(area);
  clearviewport();
  linesettingstype saved;
  getlinesettings(&saved);
  setlinestyle(dotted_line, 0, norm_width);
  draw_pairs(area, function);
  setlinestyle(saved.linestyle, saved.upattern, saved.thickness);
}
