// The frame of a graphic view: border, plot frame, title line, footer and
// the two axes, annotated at their ends.
#include "section/plot/plot_frame.h"

#include <cstdio>

#include "pc/clock.h"
#include "pc/graphics.h"
#include "section/plot/fitted_text.h"

// Writes the clock into a title text, draws a view's outlines, texts and axis annotations from a
// plot_layout, and swaps the title later. The layout must already hold its positions and texts,
// since they are only read here. Viewport, justification, text style and colour are graphics state
// that one step leaves for the next, so the order of the drawing calls matters.
void compose_title_line(text_field<title_capacity>& title) {
  const clock_reading now = read_clock();
  std::snprintf(title.data(), title.size(), "%d %d %d * Tarnwick V0.2 * %02d:%02d:%02d.%02d",
                now.month, now.day, now.year, now.hour, now.minute, now.second, now.hundredths);
}

namespace {

void draw_centred_line(const char* text, int16_t x, int16_t y, int16_t screen_right) {
  // Shortening works on a copy, so the layout keeps the full text. It measures in the current
  // style, which must be set before this call.
  char shown[fitted_text_capacity];
  fit_centred_text(text, x, screen_right, shown);
  outtextxy(x, y, shown);
}

void draw_outlines(const plot_layout& layout) {
  const rect16& s = layout.screen;
  const rect16& f = layout.frame;
  set_viewport(s);
  clearviewport();
  rectangle(s.left, s.top, s.right, s.bottom);
  rectangle(f.left, f.top, f.right, f.bottom);
}

void draw_title_and_footer(const plot_layout& layout) {
  settextjustify(center_text, center_text);
  settextstyle(small_font, horiz_dir, 0);
  draw_centred_line(layout.title_line.text.data(), layout.title_line.x, layout.title_line.y,
                    layout.screen.right);
  draw_centred_line(layout.footer.text.data(), layout.footer.x, layout.footer.y,
                    layout.screen.right);
}

void draw_end_labels(const axis_annotation& axis, const char* tick) {
  for (std::size_t i = 0; i < 2; ++i) {
    outtextxy(axis.label_anchors[i].x, axis.label_anchors[i].y, axis.end_labels[i].data());
  }
  for (std::size_t i = 0; i < 2; ++i) {
    outtextxy(axis.tick_anchors[i].x, axis.tick_anchors[i].y, tick);
  }
}

}  // namespace

void draw_plot_frame(const plot_layout& layout) {
  draw_outlines(layout);
  draw_title_and_footer(layout);

  // Relies on the centred justification and horizontal font left by draw_title_and_footer.
  const axis_annotation& across = layout.horizontal_axis;
  draw_end_labels(across, "|");
  outtextxy(across.name.x, across.name.y, across.name.text.data());

  const axis_annotation& down = layout.vertical_axis;
  // The vertical axis's label anchors are the left ends of the texts, unlike the centred ones
  // above.
  settextjustify(left_text, center_text);
  draw_end_labels(down, "-");
  // Selected only after the end labels, which must stay horizontal; just the axis name runs
  // vertically.
  settextstyle(small_font, vert_dir, 0);
  outtextxy(down.name.x, down.name.y, down.name.text.data());
}

void replace_title_text(const plot_layout& layout, const char* old_text, const char* new_text,
                        int16_t background, int16_t foreground) {
  const rect16& s = layout.screen;
  const text_item<title_capacity>& title = layout.title_line;
  set_viewport(s);
  settextjustify(center_text, center_text);
  settextstyle(small_font, horiz_dir, 0);
  // Erasing works only if old_text is what the screen shows: the same text, style and anchor
  // shorten to the same glyphs, which are then overdrawn exactly.
  setcolor(background);
  draw_centred_line(old_text, title.x, title.y, s.right);
  setcolor(foreground);
  rectangle(s.left, s.top, s.right, s.bottom);
  draw_centred_line(new_text, title.x, title.y, s.right);
}
