#pragma once
// Pure decisions of the section view's commands, kept apart from drawing.
#include <cstdint>

#include "data/run_settings.h"
#include "section/section_layout.h"

// The function under the cursor: the last function in table order (0 to
// count - 1) whose column c has c - r <= x <= c + r; -1 when there is none.
int16_t function_under_cursor(const section_plot_area& area, int16_t count, int16_t x, int16_t r);

// The function next to function from in the order of the columns, left to
// right (functions on one column in table order): step +1 gives the next,
// -1 the previous; -1 when there is none or from is not one of the count.
int16_t neighbour_function(const section_plot_area& area, int16_t count, int16_t from, int step);

// The footer after a write command: "Current output file: <name>...pts
// written: <first> to <last>", or, when the write failed, a footer saying so.
void compose_write_footer(const run_settings& settings, bool written,
                          text_field<footer_capacity>& footer);
