#pragma once
// Layout of the section view: the plot layout of both views with locations
// across and time down, the columns of the functions, and the readout box.
#include <array>
#include <cstdint>

#include "data/run_settings.h"
#include "data/velocity_function.h"
#include "section/plot/plot_layout.h"

struct section_plot_area {
  rect16 viewport;  // plot frame shrunk by the line thickness; screen pixels
  int16_t first_location_column = 0, last_location_column = 0;  // relative to viewport
  int16_t first_time_row = 0, last_time_row = 0;                // relative to viewport
  std::array<int16_t, max_functions> function_columns{};        // relative to viewport
  int16_t char_height = 0;
  int16_t char_width = 0;  // cursor radius; half of it is a marker's half-size
};

// Fills layout (all but the footer text), area and the position fields of
// box for the section view. Graphics must be running. Leaves the small font,
// horizontal, size 0, centred justification selected.
void layout_section_view(const run_settings& settings, const function_table& table,
                         plot_layout& layout, section_plot_area& area, readout_box& box);

// The numeric value of a text: its leading decimal number (blanks skipped,
// then an optional sign, digits with an optional point and exponent); 0
// without one. "101A" is 101.
float leading_number(const char* text);
