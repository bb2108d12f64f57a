#pragma once
// Screen geometry of a graphic view, derived once per view from the screen
// size, the size of "Z" in the small stroked font and the line thickness,
// and the two rules that convert between pixels and data values.
#include <array>
#include <cstdint>

#include "data/run_settings.h"
#include "data/text_field.h"
#include "data/velocity_function.h"

struct rect16 {
  int16_t left = 0, top = 0, right = 0, bottom = 0;  // inclusive, screen pixels
};

struct point16 {
  int16_t x = 0, y = 0;
};

// A text slot and the anchor handed to outtextxy.
template <std::size_t N>
struct text_item {
  text_field<N> text{};
  int16_t x = 0, y = 0;
};

// End labels get room beyond the five characters of a short value, so that
// any label or "%.0f" of a float fits; what does not fit the screen is
// clipped there.
constexpr int end_label_capacity = 47;
constexpr int title_capacity = 75;
constexpr int footer_capacity = 140;  // the longest F6 message is 135

struct axis_annotation {
  text_item<15> name;  // "Location", "Time (ms)", "Velocity"
  std::array<text_field<end_label_capacity>, 2> end_labels{};  // first end, last end
  std::array<point16, 2> label_anchors{};
  std::array<point16, 2> tick_anchors{};
};

struct plot_layout {
  rect16 screen;            // (0, 0, getmaxx(), getmaxy())
  int16_t char_height = 0;  // H = textheight("Z")
  int16_t char_width = 0;   // W = textwidth("Z")
  text_item<title_capacity> title_line;
  text_item<footer_capacity> footer;  // text set by the editor
  rect16 frame;                       // the plot frame
  axis_annotation horizontal_axis;    // location (section view) or velocity (function view)
  axis_annotation vertical_axis;      // time
};

struct section_plot_area {
  rect16 viewport;  // plot frame shrunk by the line thickness; screen pixels
  int16_t first_location_column = 0, last_location_column = 0;  // relative to viewport
  int16_t first_time_row = 0, last_time_row = 0;                // relative to viewport
  std::array<int16_t, max_functions> function_columns{};        // relative to viewport
  int16_t char_height = 0;
  int16_t char_width = 0;  // cursor radius; half of it is a marker's half-size
};

struct readout_box {
  rect16 viewport;  // (maxx - 20W, H/2, maxx - 5W, 2H + H/2)
  int16_t char_height = 0, char_width = 0;
  point16 time_anchor{2, 4};
  point16 velocity_anchor{2, 12};
  float time = 0.0f;
  float velocity = 0.0f;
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

// The data value at pixel p of an axis whose pixel p_first carries v_first
// and p_last carries v_last; p is clamped to p_last, then to p_first.
// Equal pixel ends give v_first.
float value_at_pixel(int16_t p, int16_t p_first, int16_t p_last, float v_first, float v_last);

// The pixel of value v, truncated toward zero (saturating at 16 bits), not
// clamped. Equal value ends give p_first.
int16_t pixel_at_value(float v, float v_first, float v_last, int16_t p_first, int16_t p_last);
