#pragma once
#include <cstdint>

// The two help pages of the section view, drawn in the current viewport at
// x = 100 with line step s; one key is read between them, none after the
// second.
void section_help(int16_t line_step);

// Draws help page 1 or 2 (without clearing) in the current viewport.
void draw_section_help_page(int16_t page, int16_t line_step);
