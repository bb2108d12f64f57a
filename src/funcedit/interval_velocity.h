#pragma once
// The interval (Dix) velocity of the layer of a velocity function at a
// time: with the pairs (t1, v1) and (t2, v2) that bound the layer,
// sqrt((v2^2 t2 - v1^2 t1) / (t2 - t1)). The window title's readout and the
// function view's interval curve both take it from here.
#include <array>

#include "data/velocity_function.h"

enum class interval_kind : uint8_t {
  value,     // velocity holds the interval velocity
  none,      // no layer: below the last pair, a layer of no thickness, no pairs
  unstable,  // the radicand is negative: the velocities fall faster than a layer allows
};

struct interval_velocity {
  interval_kind kind = interval_kind::none;
  double velocity = 0.0;
};

// Copies the pairs in use into sorted in time order (a stable sort: equal
// times keep their table order) and returns how many there are.
int pairs_in_time_order(const velocity_function& function,
                        std::array<velocity_pair, max_pairs>& sorted);

// The interval velocity of the layer from top to bottom (top.time <=
// bottom.time): none when both lie at one time (or the radicand is not a
// number), unstable when the radicand is negative.
interval_velocity layer_interval_velocity(const velocity_pair& top, const velocity_pair& bottom);

// The layer at time t among the pairs in time order (equal times keep their
// table order): above the first pair, the first pair's velocity; otherwise
// the first pair of neighbours with t1 <= t <= t2; below the last pair there
// is none.
interval_velocity interval_velocity_at(const velocity_function& function, float t);
