// Selection, limits, keys and the stored time of a point move.
#include "section/point_pick.h"

#include <array>
#include <cmath>
#include <limits>

#include "data/numeric.h"
#include "pc/keyboard.h"
#include "section/plot/axis_mapping.h"

int16_t row_of_time(float time, const time_axis& axis) {
  return pixel_at_value(time, axis.t0, axis.t1, axis.first_row, axis.last_row);
}

pair_pick pick_pair_near(const velocity_function& f, int16_t y, int16_t h, const time_axis& axis) {
  pair_pick pick;
  const int n = pairs_in_use(f);
  for (int i = 0; i < n; ++i) {
    const int16_t row = row_of_time(f.pairs[i].time, axis);
    if (row - h <= y && y <= row + h) {
      pick.index = static_cast<int16_t>(i);
      pick.row = row;
      y = row;
    }
  }
  return pick;
}

move_limits limits_of_pick(const velocity_function& f, int16_t index, int16_t h,
                           const time_axis& axis) {
  move_limits limits{axis.first_row, axis.last_row};
  const int n = pairs_in_use(f);
  if (index > 0 && index < n) {
    limits.upper = saturate16(row_of_time(f.pairs[index - 1].time, axis) + h + 1);
  }
  if (index >= 0 && index < n - 1) {
    limits.lower = saturate16(row_of_time(f.pairs[index + 1].time, axis) - h - 1);
  }
  return limits;
}

namespace {

struct move_key_entry {
  uint8_t code;
  move_key key;
};

// Key codes after upper-casing; extended keys give their scan code, and a
// typed character with the same code ("H", "P", "W") acts alike.
constexpr std::array<move_key_entry, 7> move_keys{{
    {key_code(scan_code::up), move_key::up_one},
    {key_code(scan_code::down), move_key::down_one},
    {'8', move_key::up_ten},  // Shift-Up on the keypad
    {'U', move_key::up_ten},
    {'2', move_key::down_ten},  // Shift-Down on the keypad
    {'D', move_key::down_ten},
    {key_code(scan_code::shift_f4), move_key::put_down},
}};

}  // namespace

move_key move_key_of(uint8_t code) {
  for (const move_key_entry& entry : move_keys) {
    if (entry.code == code) return entry.key;
  }
  return move_key::none;
}

cursor_step_order step_of_key(move_key key, const move_limits& limits) {
  switch (key) {
    case move_key::up_one:
      return {limits.upper, 'u'};
    case move_key::down_one:
      return {limits.lower, 'd'};
    case move_key::up_ten:
      return {saturate16(limits.upper + 10), 'U'};
    case move_key::down_ten:
      return {saturate16(limits.lower - 10), 'D'};
    default:
      return {};
  }
}

namespace {

// The time of row y, moved by float steps towards the row's side until
// row_of_time gives that row again; the time of the row itself when no
// step within reach does.
float time_on_row(int16_t y, const time_axis& axis) {
  const float time = value_at_pixel(y, axis.first_row, axis.last_row, axis.t0, axis.t1);
  const int16_t row = y > axis.last_row ? axis.last_row : (y < axis.first_row ? axis.first_row : y);
  int16_t found = row_of_time(time, axis);
  if (found == row) return time;
  // Rows grow with time when the axis runs down in time, and fall otherwise.
  const bool later = (found < row) == (axis.t1 >= axis.t0);
  const float toward =
      later ? std::numeric_limits<float>::max() : -std::numeric_limits<float>::max();
  float step = time;
  for (int k = 0; k < 64 && found != row; ++k) {
    step = std::nextafter(step, toward);
    found = row_of_time(step, axis);
  }
  return found == row ? step : time;
}

}  // namespace

float put_pair_at_row(velocity_function& f, int16_t index, int16_t y, const time_axis& axis) {
  const float time = time_on_row(y, axis);
  if (index < 0 || index >= pairs_in_use(f)) return time;
  f.pairs[index].time = time;
  if (time < f.time_min) f.time_min = time;
  if (time > f.time_max) f.time_max = time;
  return time;
}
