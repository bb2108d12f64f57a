#pragma once
// Screen geometry of a graphic view, derived once per view from the screen
// size, the size of "Z" in the small stroked font and the line thickness:
// the screen, the frame and its texts, and the readout box. The section
// view and the function view each fill one.
#include <array>
#include <cstdint>

#include "data/text_field.h"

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

// The box in which both views show the time and velocity at the cursor.
struct readout_box {
  rect16 viewport;  // (maxx - 20W, H/2, maxx - 5W, 2H + H/2)
  int16_t char_height = 0, char_width = 0;
  point16 time_anchor{2, 4};
  point16 velocity_anchor{2, 12};
  float time = 0.0f;
  float velocity = 0.0f;
};

// Makes r (screen pixels) the viewport, with clipping on.
void set_viewport(const rect16& r);
