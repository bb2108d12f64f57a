// Insertion and deletion of pairs at the function view's cursor. Pixels are
// turned into values with the function's own extremes as the axis ends (an
// emptied function keeps its last ones); the values are kept as computed,
// not rounded.
#include "funcedit/pair_edit.h"

#include "data/numeric.h"
#include "section/plot/axis_mapping.h"

namespace {

float velocity_at_column(const velocity_function& f, const function_plot_area& area,
                         int16_t column) {
  return value_at_pixel(column, area.first_velocity_column, area.last_velocity_column,
                        f.velocity_min, f.velocity_max);
}

float time_at_row(const velocity_function& f, const function_plot_area& area, int16_t row) {
  return value_at_pixel(row, area.first_time_row, area.last_time_row, f.time_min, f.time_max);
}

// Exchange sort by ascending time: pairs i and j are swapped whole when j's
// time is strictly smaller. Equal times are never swapped with each other
// directly, yet one can be carried past its partner by a third pair.
void sort_by_time(velocity_function& f) {
  for (int i = 0; i + 1 < f.pair_count; ++i) {
    for (int j = i + 1; j < f.pair_count; ++j) {
      if (f.pairs[j].time < f.pairs[i].time) {
        const velocity_pair held = f.pairs[i];
        f.pairs[i] = f.pairs[j];
        f.pairs[j] = held;
      }
    }
  }
}

}  // namespace

void insert_pair(velocity_function& function, int16_t x, int16_t y,
                 const function_plot_area& area) {
  // The editor stops at 49 pairs; this keeps the store inside the array
  // whatever a caller does.
  if (function.pair_count < 0 || function.pair_count >= max_pairs) return;
  velocity_pair added;
  added.velocity = velocity_at_column(function, area, x);
  added.time = time_at_row(function, area, y);
  function.pairs[function.pair_count] = added;
  ++function.pair_count;
  sort_by_time(function);
  for (int i = 0; i < function.pair_count; ++i) widen_extremes(function, function.pairs[i]);
}

void delete_pairs_in_box(velocity_function& function, int16_t x, int16_t y,
                         const function_plot_area& area, int16_t r) {
  const int half = r / 2;
  const float velocity_low = velocity_at_column(function, area, saturate16(x - half));
  const float velocity_high = velocity_at_column(function, area, saturate16(x + half));
  const float time_low = time_at_row(function, area, saturate16(y - half));
  const float time_high = time_at_row(function, area, saturate16(y + half));

  std::array<velocity_pair, max_pairs> kept{};
  int16_t kept_count = 0;
  for (int i = 0; i < pairs_in_use(function); ++i) {
    const velocity_pair& p = function.pairs[i];
    const bool inside = p.velocity >= velocity_low && p.velocity <= velocity_high &&
                        p.time >= time_low && p.time <= time_high;
    if (!inside) kept[kept_count++] = p;
  }
  function.pairs = kept;
  function.pair_count = kept_count;
  // A function left without pairs keeps the extremes it had: its view keeps
  // the axes it showed, and a pair inserted then lands where the cursor is.
  if (kept_count == 0) return;
  reset_extremes(function);
  for (int i = 0; i < kept_count; ++i) widen_extremes(function, function.pairs[i]);
}
