#pragma once
#include <cstdint>

// Clears the current viewport and draws help page 1 or 2 of the function
// view in the current text settings, lines from (100, 10) down.
void draw_function_help_page(int page, int16_t line_step);
