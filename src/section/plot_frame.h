#pragma once
#include "section/plot_layout.h"

// Clears the screen and draws the border, the plot frame, the title line,
// the footer and both axis annotations of a plot layout.
void draw_plot_frame(const plot_layout& layout);

// Builds the title line text from the clock: "%d %d %d" (month, day, year),
// " * Tarnwick V0.2 * ", "%02d:%02d:%02d.%02d".
void compose_title_line(text_field<title_capacity>& title);
