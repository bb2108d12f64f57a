#pragma once
// The decisions of moving a point in time, free of drawing: which pair lies
// near the cursor, how far it may move, what the keys do, and the new time.
// Rows are relative to the plot viewport; y grows downwards with time.
#include <cstdint>

#include "data/velocity_function.h"

// The time axis of the section view: t0 on first_row, t1 on last_row.
struct time_axis {
  float t0 = 0.0f;
  float t1 = 0.0f;
  int16_t first_row = 0;
  int16_t last_row = 0;
};

// The row of a time on the axis: truncated, not clamped.
int16_t row_of_time(float time, const time_axis& axis);

struct pair_pick {
  int16_t index = -1;  // the selected pair, -1 when no pair is near
  int16_t row = 0;     // its row, where the cursor's y snaps to
};

// Takes the pairs in order; a pair whose row lies within h of y is selected
// and y becomes its row, so later pairs are compared with that row. The last
// pair selected wins.
pair_pick pick_pair_near(const velocity_function& f, int16_t y, int16_t h, const time_axis& axis);

struct move_limits {
  int16_t upper = 0;  // smallest y allowed
  int16_t lower = 0;  // largest y allowed
};

// Keeps the moving pair h + 1 rows clear of its neighbours' rows, and within
// the first and last row where it has no neighbour on that side. Sums that
// pass the 16-bit limits stop at them.
move_limits limits_of_pick(const velocity_function& f, int16_t index, int16_t h,
                           const time_axis& axis);

enum class move_key { none, up_one, down_one, up_ten, down_ten, put_down };

// The action of an upper-cased key code: H, P the arrows (one row), 8 U and
// 2 D ten rows, W (Shift-F4 or typed) puts the point down.
move_key move_key_of(uint8_t code);

// The cursor step of a move key: the limit and direction letter handed to
// move_cursor. The ten-row steps take the limit moved 10 rows inwards.
struct cursor_step_order {
  int16_t limit = 0;
  char letter = '\0';  // '\0' for keys that do not move the cursor
};
cursor_step_order step_of_key(move_key key, const move_limits& limits);

// Stores the time of row y (clamped to the window) as the pair's time, not
// rounded, and widens the function's time extremes to take it in. The time
// is the one nearest the row's time that row_of_time maps back to that row
// (a few float steps away at most), so that the pair is picked again on it.
float put_pair_at_row(velocity_function& f, int16_t index, int16_t y, const time_axis& axis);
