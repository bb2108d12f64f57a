#pragma once
// The circle cursor of both graphic views and the readout box. Before the
// circle is drawn, the square under it is saved into an image buffer; before
// every move the square is put back with AND, which restores the picture
// because the circle is drawn in the all-bits colour.
#include <cstdint>

#include "pc/keyboard.h"
#include "section/plot/plot_layout.h"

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

// Shows the cursor: the square under its place saved, then the circle drawn.
void show_cursor(cursor_state& cursor);

// Takes the cursor's circle off: the saved square is put back with AND, or,
// for a cursor without a buffer, the circle is drawn over in the background
// colour.
void hide_cursor(const cursor_state& cursor);

// The same three for a cursor of radius r at (x, y) whose buffer is image
// (nullptr: none).
void save_cursor_square_at(int16_t x, int16_t y, int16_t r, void* image);
void show_cursor_at(int16_t x, int16_t y, int16_t r, void* image);
void hide_cursor_at(int16_t x, int16_t y, int16_t r, const void* image);

// One cursor step by direction letter r R l L d D u U (1 or 10 pixels) when
// the position before the step passes the limit test; otherwise nothing.
void move_cursor(int16_t limit, int16_t& x, int16_t& y, int16_t r, void* image, char direction);

// The limits of a cursor: smallest and largest x and y, relative to the
// plot viewport.
struct cursor_bounds {
  int16_t left = 0, top = 0, right = 0, bottom = 0;
};

// Where one-pixel steps from `from` towards `to` end along one axis with
// limits low and high: each step is made only while the position before it
// is inside the limit on that side, so the result is `to` clamped to the
// limit; a cursor already at or beyond the limit in that direction stays.
int16_t step_toward(int16_t from, int16_t to, int16_t low, int16_t high);

// Moves the cursor in one go to (to_x, to_y), or as far as the one-pixel
// steps of move_cursor would take it within the bounds: the square at the
// old place is put back, the new square saved and the circle drawn. Nothing
// is drawn when the place does not change.
void move_cursor_to(int16_t to_x, int16_t to_y, const cursor_bounds& bounds, int16_t& x, int16_t& y,
                    int16_t r, void* image);

// As move_cursor_to, towards the screen pixel under the pointer (the
// plot viewport's origin taken off).
void move_cursor_to_pointer(const pointer_event& pointer, const rect16& viewport,
                            const cursor_bounds& bounds, int16_t& x, int16_t& y, int16_t r,
                            void* image);
// The same for a placed cursor.
void move_cursor_to_pointer(cursor_state& cursor, const pointer_event& pointer,
                            const rect16& viewport, const cursor_bounds& bounds);

// Draws the box's time and velocity. Leaves the box as the current viewport.
void show_readout(const readout_box& box);
