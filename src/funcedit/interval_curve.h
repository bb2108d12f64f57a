#pragma once
// The interval velocity curve of the function view (F8): a step line over
// the function's curve, in a dashed line of the platform's user pattern and
// the current colour. Each layer between two pairs in time order is a
// vertical segment at its interval velocity's column from the row of its
// top pair to the row of its bottom pair; above the first pair a segment at
// the first pair's velocity runs down from the first time row. A segment
// that starts at the time where the segment drawn before it ended is joined
// to it by a horizontal step on that row.
//
// The velocity axis is the function's own: a layer above its highest
// velocity runs along the last velocity column with a ">" just outside it at
// the middle of its rows, one below its lowest along the first column with a
// "<". A layer that is unstable (negative radicand) or undefined (two pairs
// at one time) is a cross on the last velocity column at the middle of its
// rows. Marks reach two thirds of a character to each side, and as far up
// and down on the screen (rows scaled by the adapter's pixel shape).
#include <array>
#include <cstdint>

#include "data/velocity_function.h"
#include "funcedit/function_view.h"

// The dash of the curve's lines (bit 15 first): 12 pixels on, 4 off, apart
// from the dotted lines that join the function's points.
constexpr uint16_t interval_curve_pattern = 0xFFF0;

enum class interval_piece_kind : uint8_t {
  step,         // a vertical segment at column
  beyond_low,   // along the first velocity column, "<" outside it
  beyond_high,  // along the last velocity column, ">" outside it
  cross,        // no interval velocity: a cross at column, the middle row
};

struct interval_piece {
  interval_piece_kind kind = interval_piece_kind::step;
  int16_t column = 0;                   // relative to the plot viewport
  int16_t top_row = 0, bottom_row = 0;  // relative to the plot viewport
  bool joined = false;                  // a horizontal step on top_row from join_column
  int16_t join_column = 0;
};

// The pieces of the curve: the segment above the first pair, then one piece
// for each layer in time order; none for a function without pairs.
struct interval_curve_layout {
  std::array<interval_piece, max_pairs> pieces{};
  int16_t count = 0;
};

interval_curve_layout lay_out_interval_curve(const velocity_function& function,
                                             const function_plot_area& area);

// Draws the curve of function in the current colour into the plot viewport
// (made current); the line settings are left as they were.
void draw_interval_curve(const function_plot_area& area, const velocity_function& function);
