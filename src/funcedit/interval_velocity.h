#pragma once
// The interval (Dix) velocity of the layer of a velocity function at a
// time: with the pairs (t1, v1) and (t2, v2) that bound the layer,
// sqrt((v2^2 t2 - v1^2 t1) / (t2 - t1)).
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

// The layer at time t among the pairs in time order (equal times keep their
// table order): above the first pair, the first pair's velocity; otherwise
// the first pair of neighbours with t1 <= t <= t2; below the last pair there
// is none.
interval_velocity interval_velocity_at(const velocity_function& function, float t);
