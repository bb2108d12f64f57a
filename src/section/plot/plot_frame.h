#pragma once
#include "section/plot/plot_layout.h"

// Clears the screen and draws the border, the plot frame, the title line,
// the footer and both axis annotations of a plot layout.
void draw_plot_frame(const plot_layout& layout);

// Builds the title line text from the clock: "%d %d %d" (month, day, year),
// " * Tarnwick V0.2 * ", "%02d:%02d:%02d.%02d".
void compose_title_line(text_field<title_capacity>& title);

// Replaces the text of the title line: old_text is drawn again in the
// background colour, which erases it; the screen border, which the title's
// glyphs reach, is drawn again; new_text is drawn in the foreground colour.
// Both texts are shortened as the frame shortens its lines. Leaves the whole
// screen as the viewport, the horizontal small font and centred justification.
void replace_title_text(const plot_layout& layout, const char* old_text, const char* new_text,
                        int16_t background, int16_t foreground);
