// Moving one pair of a function in time: pick it up under the cursor, slide
// it with the up and down keys while the readout box shows its time, put it
// down with W (Shift-F4).
#include "section/point_move.h"

#include "data/numeric.h"
#include "pc/graphics.h"
#include "pc/keyboard.h"
#include "section/plot/axis_mapping.h"
#include "section/plot/cursor.h"
#include "section/point_pick.h"
#include "section/section_caption.h"

namespace {

// Clears the square under the point with an XOR of its own picture, keeps
// the cleared square as the cursor's background and draws the cursor.
void pick_up(int16_t x, int16_t y, int16_t r, void* image) {
  if (image != nullptr) {
    save_cursor_square_at(x, y, r, image);
    putimage(saturate16(x - r - 1), saturate16(y - r - 1), image, xor_put);
  }
  show_cursor_at(x, y, r, image);
}

// Draws the marker at the new place under the cursor and blanks the box.
void put_down(int16_t x, int16_t y, int16_t r, int16_t h, void* image, const rect16& plot,
              const readout_box& box, int16_t foreground, int16_t background) {
  setcolor(background);
  circle(x, y, r);
  setcolor(foreground);
  circle(x, y, h);
  show_cursor_at(x, y, r, image);
  set_viewport(box.viewport);
  clearviewport();
  set_viewport(plot);
}

}  // namespace

void move_point_in_time(int16_t& x, int16_t& y, const section_plot_area& area,
                        velocity_function& function, float t0, float t1, void* image,
                        readout_box& box) {
  const int16_t r = area.char_width;
  const int16_t h = static_cast<int16_t>(r / 2);
  const time_axis axis{t0, t1, area.first_time_row, area.last_time_row};
  const pair_pick pick = pick_pair_near(function, y, h, axis);
  if (pick.index < 0) return;
  y = pick.row;
  const move_limits limits = limits_of_pick(function, pick.index, h, axis);
  const int16_t foreground = getcolor();
  const int16_t background = getbkcolor();

  set_viewport(area.viewport);
  pick_up(x, y, r, image);
  box.velocity = function.pairs[pick.index].velocity;

  show_move_caption(function, function.pairs[pick.index].time, box.velocity);
  for (;;) {
    const input_event input = read_input('W');
    if (input.is_pointer) {  // a click or drag: to the row under the pointer
      move_cursor_to_pointer(input.pointer, area.viewport, {x, limits.upper, x, limits.lower}, x, y,
                             r, image);
    } else {
      const move_key key = move_key_of(key_upper(input.key));
      if (key == move_key::put_down) break;
      const cursor_step_order step = step_of_key(key, limits);
      if (step.letter == '\0') continue;
      move_cursor(step.limit, x, y, r, image, step.letter);
    }
    box.time = value_at_pixel(y, area.first_time_row, area.last_time_row, t0, t1);
    show_readout(box);
    set_viewport(area.viewport);
    show_move_caption(function, box.time, box.velocity);
  }

  put_down(x, y, r, h, image, area.viewport, box, foreground, background);
  // Put down on the row it was picked from, the pair keeps its time exactly.
  if (y != pick.row) put_pair_at_row(function, pick.index, y, axis);
}
