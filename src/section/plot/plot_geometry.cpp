// Frame, anchors and plot bounds shared by the section and function views.
#include "section/plot/plot_geometry.h"

#include <cstdio>
#include <cstring>

#include "data/numeric.h"
#include "pc/graphics.h"

namespace {

// Derives the frame, text anchors and usable plot area of a view from the screen size, the size of
// "Z" and the thickness t. lay_out_plot_geometry measures the font, stores the frame and only then
// calls the two axis helpers, which read both from the layout. plot_bounds_of works from the
// stored frame and ticks, so it must come later and with the same t. Time labels must be stored,
// and shortened if need be, before the layout, because their lengths set their anchors.
void lay_out_horizontal_axis(plot_layout& layout, int16_t cx) {
  const int16_t w = layout.char_width;
  const int16_t h = layout.char_height;
  const rect16& frame = layout.frame;
  axis_annotation& axis = layout.horizontal_axis;
  const int16_t label_y = wrap16(frame.top - 2 * w);
  axis.name.x = cx;
  axis.name.y = label_y;
  axis.label_anchors[0] = {wrap16(8 * w + 2), label_y};
  axis.label_anchors[1] = {wrap16(frame.right - w - 2), label_y};
  for (std::size_t i = 0; i < 2; ++i) {
    axis.tick_anchors[i] = {axis.label_anchors[i].x, wrap16(label_y + h)};
  }
}

void lay_out_vertical_axis(plot_layout& layout, int16_t t, int16_t cy) {
  const int16_t w = layout.char_width;
  const int16_t h = layout.char_height;
  const rect16& frame = layout.frame;
  axis_annotation& axis = layout.vertical_axis;
  axis.name.x = wrap16(frame.left - 2 * h);
  axis.name.y = cy;
  // Each row serves both a label and its tick, which keeps the two level.
  const int16_t rows[2] = {wrap16(frame.top + t + h), wrap16(frame.bottom - t - h)};
  for (std::size_t i = 0; i < 2; ++i) {
    const int length = static_cast<int>(std::strlen(axis.end_labels[i].data()));
    // Right-aligns the label against the tick at 6W: with W = 8, three characters start at 24 and
    // end at 48. Seven would start at -8, off the screen.
    axis.label_anchors[i] = {wrap16((6 - length) * w), rows[i]};
    axis.tick_anchors[i] = {wrap16(6 * w), rows[i]};
  }
}

}  // namespace

void lay_out_plot_geometry(plot_layout& layout, int16_t t) {
  // The font must be selected before "Z" is measured, or the sizes belong to another style.
  settextstyle(small_font, horiz_dir, 0);
  const int16_t maxx = getmaxx();
  const int16_t maxy = getmaxy();
  layout.screen = {0, 0, maxx, maxy};
  layout.char_height = textheight("Z");
  layout.char_width = textwidth("Z");
  const int16_t w = layout.char_width;
  const int16_t h = layout.char_height;
  layout.frame = {wrap16(7 * w - t), wrap16(5 * h - t), wrap16(maxx - 2 * w + t),
                  wrap16(maxy - 2 * h + t)};
  const rect16& frame = layout.frame;
  const int16_t cx = wrap16((frame.right - frame.left) / 2 + frame.left);
  const int16_t cy = wrap16((frame.bottom - frame.top) / 2 + frame.top);

  lay_out_horizontal_axis(layout, cx);
  lay_out_vertical_axis(layout, t, cy);
  layout.title_line.x = cx;
  layout.title_line.y = wrap16(h / 2);
  layout.footer.x = cx;
  layout.footer.y = wrap16(maxy - h);
}

plot_bounds plot_bounds_of(const plot_layout& layout, int16_t t) {
  const rect16& frame = layout.frame;
  plot_bounds b;
  // Adding t back cancels the t in the frame: the left edge is 7W and the right maxx - 2W,
  // whatever the thickness.
  b.viewport = {wrap16(frame.left + t), wrap16(frame.top + t), wrap16(frame.right - t),
                wrap16(frame.bottom - t)};
  const axis_annotation& across = layout.horizontal_axis;
  const axis_annotation& down = layout.vertical_axis;
  b.first_column = wrap16(across.tick_anchors[0].x - b.viewport.left - 1);
  b.last_column = wrap16(across.tick_anchors[1].x - b.viewport.left - 1);
  b.first_row = wrap16(down.tick_anchors[0].y - b.viewport.top + 1);
  b.last_row = wrap16(down.tick_anchors[1].y - b.viewport.top + 1);
  return b;
}

void shorten_time_label(text_field<end_label_capacity>& label, float time) {
  // Six characters just fit, starting at column 0. A text such as "1234567" is rewritten as
  // "1e+06".
  if (std::strlen(label.data()) > 6) {
    std::snprintf(label.data(), label.size(), "%.0e", static_cast<double>(time));
  }
}
