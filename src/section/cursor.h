#pragma once
// The circle cursor of both graphic views and the readout box. Before the
// circle is drawn, the square under it is saved into an image buffer; before
// every move the square is put back with AND, which restores the picture
// because the circle is drawn in the all-bits colour.
#include <cstdint>

#include "section/plot_layout.h"

struct cursor_state {
  int16_t x = 50, y = 50;  // centre, relative to the view's plot viewport
  int16_t radius = 0;      // the view's character width
  void* image = nullptr;   // square of side 2r + 3
};

// Allocates the image buffer, sets (50, 50), saves the square there and
// draws the circle. The current viewport must be the plot viewport.
void place_cursor(cursor_state& cursor, int16_t radius);

// Frees the image buffer.
void free_cursor(cursor_state& cursor);

// Saves the square around the cursor's present place into its buffer.
void save_cursor_square(cursor_state& cursor);

// One cursor step by direction letter r R l L d D u U (1 or 10 pixels) when
// the position before the step passes the limit test; otherwise nothing.
void move_cursor(int16_t limit, int16_t& x, int16_t& y, int16_t r, void* image, char direction);

// Draws the box's time and velocity. Leaves the box as the current viewport.
void show_readout(const readout_box& box);
