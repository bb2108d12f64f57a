// Frame, anchors and plot bounds shared by the section and function views.
#include "section/plot_geometry.h"

#include <cstdio>
#include <cstring>

#include "data/numeric.h"
#include "pc/graphics.h"

namespace {

// Computes where a view's frame, titles, axis labels and ticks go, and the pixel range its axes
// cover, passing the computed coordinates through px to get 16 bits. The sizes and frame stored by
// lay_out_plot_geometry feed the axis helpers, and the tick anchors these store feed
// plot_bounds_of, so the calls depend on that order. The caller stores the vertical end labels
// first, since their lengths are read during the layout.
int16_t px(int value) {
  return wrap16(value);
}

void lay_out_horizontal_axis(plot_layout& layout, int16_t cx) {
  const int16_t w = layout.char_width;
  const int16_t h = layout.char_height;
  const rect16& frame = layout.frame;
  axis_annotation& axis = layout.horizontal_axis;
  const int16_t label_y = px(frame.top - 2 * w);
  axis.name.x = cx;
  axis.name.y = label_y;
  axis.label_anchors[0] = {px(8 * w + 2), label_y};
  axis.label_anchors[1] = {px(frame.right - w - 2), label_y};
  for (std::size_t i = 0; i < 2; ++i) {
    // Ticks share the x of their labels, one character height lower, so moving a label also moves
    // the axis ends found by plot_bounds_of.
    axis.tick_anchors[i] = {axis.label_anchors[i].x, px(label_y + h)};
  }
}

void lay_out_vertical_axis(plot_layout& layout, int16_t t, int16_t cy) {
  const int16_t w = layout.char_width;
  const int16_t h = layout.char_height;
  const rect16& frame = layout.frame;
  axis_annotation& axis = layout.vertical_axis;
  axis.name.x = px(frame.left - 2 * h);
  axis.name.y = cy;
  const int16_t rows[2] = {px(frame.top + t + h), px(frame.bottom - t - h)};
  for (std::size_t i = 0; i < 2; ++i) {
    const int length = static_cast<int>(std::strlen(axis.end_labels[i].data()));
    // The text ends where its tick starts: with W = 6, a four-character label starts at 12 and
    // ends at 36.
    axis.label_anchors[i] = {px((6 - length) * w), rows[i]};
    axis.tick_anchors[i] = {px(6 * w), rows[i]};
  }
}

}  // namespace

void lay_out_plot_geometry(plot_layout& layout, int16_t t) {
  settextstyle(small_font, horiz_dir, 0);
  const int16_t maxx = getmaxx();
  const int16_t maxy = getmaxy();
  layout.screen = {0, 0, maxx, maxy};
  layout.char_height = textheight("Z");
  layout.char_width = textwidth("Z");
  const int16_t w = layout.char_width;
  const int16_t h = layout.char_height;
  // With W = 6, H = 10, t = 2 and a last pixel of (639, 479), the frame is (40, 48, 629, 461).
  layout.frame = {px(7 * w - t), px(5 * h - t), px(maxx - 2 * w + t), px(maxy - 2 * h + t)};
  const rect16& frame = layout.frame;
  // Half the width is added to the left edge, giving the frame's middle and not the screen's: 589
  // / 2 + 40 = 334 for a frame from 40 to 629.
  const int16_t cx = px((frame.right - frame.left) / 2 + frame.left);
  const int16_t cy = px((frame.bottom - frame.top) / 2 + frame.top);

  lay_out_horizontal_axis(layout, cx);
  lay_out_vertical_axis(layout, t, cy);
  layout.title_line.x = cx;
  layout.title_line.y = px(h / 2);
  layout.footer.x = cx;
  layout.footer.y = px(maxy - h);
}

plot_bounds plot_bounds_of(const plot_layout& layout, int16_t t) {
  const rect16& frame = layout.frame;
  plot_bounds b;
  b.viewport = {px(frame.left + t), px(frame.top + t), px(frame.right - t), px(frame.bottom - t)};
  const axis_annotation& across = layout.horizontal_axis;
  const axis_annotation& down = layout.vertical_axis;
  // Tick anchors are screen pixels, so the viewport's origin is taken off: a tick at 50 with the
  // viewport starting at 42 gives column 7.
  b.first_column = px(across.tick_anchors[0].x - b.viewport.left - 1);
  b.last_column = px(across.tick_anchors[1].x - b.viewport.left - 1);
  b.first_row = px(down.tick_anchors[0].y - b.viewport.top + 1);
  b.last_row = px(down.tick_anchors[1].y - b.viewport.top + 1);
  return b;
}

void shorten_time_label(text_field<end_label_capacity>& label, float time) {
  // Run this before the layout; a label shortened afterwards would keep an anchor computed for its
  // old length.
  if (std::strlen(label.data()) > 6) {
    std::snprintf(label.data(), label.size(), "%.0e", static_cast<double>(time));
  }
}
