// Interval velocity of the layer at a time.
#include "funcedit/interval_velocity.h"

#include <cmath>

int pairs_in_time_order(const velocity_function& function,
                        std::array<velocity_pair, max_pairs>& sorted) {
  const int n = pairs_in_use(function);
  for (int i = 0; i < n; ++i) {
    const velocity_pair p = function.pairs[static_cast<std::size_t>(i)];
    int j = i;
    // Insertion sort: later times shift up one slot until p fits. The strict comparison keeps
    // equal times in table order; with >= they would swap.
    for (; j > 0 && sorted[static_cast<std::size_t>(j - 1)].time > p.time; --j) {
      sorted[static_cast<std::size_t>(j)] = sorted[static_cast<std::size_t>(j - 1)];
    }
    sorted[static_cast<std::size_t>(j)] = p;
  }
  return n;
}

interval_velocity layer_interval_velocity(const velocity_pair& top, const velocity_pair& bottom) {
  const double t1 = top.time, t2 = bottom.time;
  const double v1 = top.velocity, v2 = bottom.velocity;
  if (t2 == t1) return {};
  // Pairs (1000, 2000) and (2000, 3000) as time and velocity give (18e9 - 4e9) / 1000 = 14e6, so
  // about 3742, above both velocities.
  const double radicand = (v2 * v2 * t2 - v1 * v1 * t1) / (t2 - t1);
  // A NaN compares false with 0.0, so without this test it would pass the next one and be returned
  // as a value.
  if (std::isnan(radicand)) return {};
  if (radicand < 0.0) return {interval_kind::unstable, 0.0};
  return {interval_kind::value, std::sqrt(radicand)};
}

interval_velocity interval_velocity_at(const velocity_function& function, float t) {
  std::array<velocity_pair, max_pairs> pairs{};
  const int n = pairs_in_time_order(function, pairs);
  if (n == 0) return {};
  if (t < pairs[0].time) return {interval_kind::value, pairs[0].velocity};
  for (int i = 0; i + 1 < n; ++i) {
    const velocity_pair& above = pairs[static_cast<std::size_t>(i)];
    const velocity_pair& below = pairs[static_cast<std::size_t>(i + 1)];
    // At a time shared by two layers the upper one answers, since the scan runs downwards and both
    // ends count as inside.
    if (above.time <= t && t <= below.time) return layer_interval_velocity(above, below);
  }
  return {};
}
