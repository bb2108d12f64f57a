#pragma once
// The two help pages of the function view.
#include <cstdint>

// Shows the function view's help page 1, waits for a key, shows page 2.
void function_help(int16_t line_step);

// Clears the current viewport and draws help page 1 or 2 of the function
// view in the current text settings, lines from (100, 10) down.
void draw_function_help_page(int page, int16_t line_step);
