// The circle cursor and the readout box.
#include "section/plot/cursor.h"

#include <array>
#include <cstdio>

#include "data/numeric.h"
#include "pc/graphics.h"
#include "section/plot/cursor_buffer.h"

// ---- Cursor -------------------------------------------------------------------

namespace {

// Draws a circle cursor on a plot, moves it by key letter or towards a pointer, and fills the time
// and velocity box. Showing saves the square under the circle and then draws; hiding must get the
// same x, y, radius and image as the last show, or the wrong pixels are put back. So a move hides
// at the old place, changes the coordinates and shows at the new one. The cursor_state functions
// pass their fields to the variants with separate arguments, which change the caller's x and y
// through references.
int16_t corner(int16_t centre, int16_t r) {
  return saturate16(centre - (r + 1));
}
int16_t far_corner(int16_t centre, int16_t r) {
  return saturate16(centre + r + 1);
}

struct cursor_step {
  char letter;
  bool horizontal;
  int step;  // sign gives the direction
};

constexpr std::array<cursor_step, 8> cursor_steps{{
    {'r', true, 1},
    {'R', true, 10},
    {'l', true, -1},
    {'L', true, -10},
    {'d', false, 1},
    {'D', false, 10},
    {'u', false, -1},
    {'U', false, -10},
}};

const cursor_step* step_of(char direction) {
  for (const cursor_step& s : cursor_steps) {
    if (s.letter == direction) return &s;
  }
  return nullptr;
}

}  // namespace

void save_cursor_square_at(int16_t x, int16_t y, int16_t r, void* image) {
  // Without a buffer nothing is saved; hide_cursor_at tests the same pointer and overdraws the
  // circle instead.
  if (image == nullptr) return;
  getimage(corner(x, r), corner(y, r), far_corner(x, r), far_corner(y, r), image);
}

void show_cursor_at(int16_t x, int16_t y, int16_t r, void* image) {
  save_cursor_square_at(x, y, r, image);
  circle(x, y, r);
}

void hide_cursor_at(int16_t x, int16_t y, int16_t r, const void* image) {
  if (image != nullptr) {
    putimage(corner(x, r), corner(y, r), image, and_put);
    return;
  }
  // The drawing colour is put back at the end, so the next circle is not drawn in the background
  // colour.
  const int16_t colour = getcolor();
  setcolor(getbkcolor());
  circle(x, y, r);
  setcolor(colour);
}

void place_cursor(cursor_state& cursor, int16_t radius) {
  cursor.radius = radius;
  // Must match corner and far_corner: radius 8 at x = 50 spans columns 41 to 59, which is 19
  // pixels, and 0 to 18 inclusive is 19 too.
  const int16_t side = saturate16(2 * radius + 2);
  cursor.image = take_cursor_buffer(imagesize(0, 0, side, side));
  cursor.x = 50;
  cursor.y = 50;
  show_cursor(cursor);
}

void free_cursor(cursor_state& cursor) {
  give_back_cursor_buffer(cursor.image);
  // With the pointer cleared, a second free_cursor does nothing and the block cannot be given back
  // twice.
  cursor.image = nullptr;
}

void save_cursor_square(cursor_state& cursor) {
  save_cursor_square_at(cursor.x, cursor.y, cursor.radius, cursor.image);
}

void show_cursor(cursor_state& cursor) {
  show_cursor_at(cursor.x, cursor.y, cursor.radius, cursor.image);
}

void hide_cursor(const cursor_state& cursor) {
  hide_cursor_at(cursor.x, cursor.y, cursor.radius, cursor.image);
}

void move_cursor(int16_t limit, int16_t& x, int16_t& y, int16_t r, void* image, char direction) {
  const cursor_step* s = step_of(direction);
  if (s == nullptr) return;
  int16_t& coordinate = s->horizontal ? x : y;
  // Only the position before the step is tested: with limit 100, 'R' takes 95 to 105 but does
  // nothing at 100. The limit is the one for the direction of the letter, so the caller picks it.
  const bool allowed = s->step > 0 ? coordinate < limit : coordinate > limit;
  if (!allowed) return;
  hide_cursor_at(x, y, r, image);
  coordinate = saturate16(coordinate + s->step);
  show_cursor_at(x, y, r, image);
}

int16_t step_toward(int16_t from, int16_t to, int16_t low, int16_t high) {
  // With limits 0 and 100, going from 90 to 150 gives 100, while 120 to 150 stays at 120 and 120
  // to 50 gives 50.
  if (to > from) return from < high ? (to < high ? to : high) : from;
  if (to < from) return from > low ? (to > low ? to : low) : from;
  return from;
}

void move_cursor_to(int16_t to_x, int16_t to_y, const cursor_bounds& bounds, int16_t& x, int16_t& y,
                    int16_t r, void* image) {
  const int16_t new_x = step_toward(x, to_x, bounds.left, bounds.right);
  const int16_t new_y = step_toward(y, to_y, bounds.top, bounds.bottom);
  if (new_x == x && new_y == y) return;
  hide_cursor_at(x, y, r, image);
  x = new_x;
  y = new_y;
  show_cursor_at(x, y, r, image);
}

void move_cursor_to_pointer(const pointer_event& pointer, const rect16& viewport,
                            const cursor_bounds& bounds, int16_t& x, int16_t& y, int16_t r,
                            void* image) {
  move_cursor_to(saturate16(pointer.x - viewport.left), saturate16(pointer.y - viewport.top),
                 bounds, x, y, r, image);
}

void move_cursor_to_pointer(cursor_state& cursor, const pointer_event& pointer,
                            const rect16& viewport, const cursor_bounds& bounds) {
  move_cursor_to_pointer(pointer, viewport, bounds, cursor.x, cursor.y, cursor.radius,
                         cursor.image);
}

// ---- Readout box --------------------------------------------------------------

void show_readout(const readout_box& box) {
  // The largest float prints 39 digits; with a sign and the ten-character caption that is 50, so
  // 64 is enough.
  char velocity_text[64];
  char time_text[64];
  std::snprintf(velocity_text, sizeof velocity_text, "VELOCITY: %5.0f",
                static_cast<double>(box.velocity));
  std::snprintf(time_text, sizeof time_text, "    TIME: %5.0f", static_cast<double>(box.time));
  // Comes before clearviewport, so that only the box is cleared and the anchors count from its
  // corner.
  set_viewport(box.viewport);
  clearviewport();
  settextjustify(left_text, center_text);
  outtextxy(box.time_anchor.x, box.time_anchor.y, time_text);
  outtextxy(box.velocity_anchor.x, box.velocity_anchor.y, velocity_text);
}
