#pragma once
#include <cstdint>

// The two help pages of the section view, drawn in the current viewport at
// x = 100 with line step s; one key is read between them, none after the
// second.
void section_help(int16_t line_step);
