#pragma once
// The geometry both graphic views share: everything derived from the screen
// size, the size of "Z" in the small font and the line thickness t.
#include <cstdint>

#include "section/plot/plot_layout.h"

// Fills the screen rectangle, H and W (selecting the small font, horizontal,
// size 0), the plot frame (7W - t, 5H - t, maxx - 2W + t, maxy - 2H + t),
// and the anchors of the title line, the footer, both axis names, the
// horizontal axis's end labels and ticks, and the vertical axis's ticks and
// end labels. The vertical labels' anchors follow the lengths of the label
// texts already stored. Texts are left as the caller set them.
void lay_out_plot_geometry(plot_layout& layout, int16_t thickness);

struct plot_bounds {
  rect16 viewport;                            // the plot frame shrunk by t; screen pixels
  int16_t first_column = 0, last_column = 0;  // one pixel left of the "|" ticks
  int16_t first_row = 0, last_row = 0;        // one pixel below the "-" ticks
};

// The plot viewport and the pixel ends of both axes, relative to it.
plot_bounds plot_bounds_of(const plot_layout& layout, int16_t thickness);

// A time end label must end left of its tick at 6W: one that needs more
// than six places is written "%.0e" instead.
void shorten_time_label(text_field<end_label_capacity>& label, float time);
