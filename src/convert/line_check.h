#pragma once
// The checks of --check on one function, pair by pair in the order held:
// - a time that does not increase over the one before;
// - a velocity inversion (a velocity below the one before);
// - a layer whose interval velocity by Dix's formula is unstable, its
//   radicand (v2^2 t2 - v1^2 t1) / (t2 - t1) negative;
// - a velocity of 0 or below.
#include <cstdint>

#include "data/read_problem.h"
#include "data/velocity_function.h"

constexpr int finding_capacity = 160;

// Calls report(pair_index, text) for every finding, in pair order; returns
// the count.
template <typename reporter>
int32_t check_function(const velocity_function& function, reporter report);

// One finding's text for pair k of function, by kind; used by check_function.
enum class finding { time_not_increasing, inversion, unstable_interval, non_positive_velocity };
void finding_text(finding kind, const velocity_function& function, int k, char* text, int capacity);

template <typename reporter>
int32_t check_function(const velocity_function& function, reporter report) {
  int32_t found = 0;
  char text[finding_capacity];
  const auto tell = [&](finding kind, int k) {
    finding_text(kind, function, k, text, finding_capacity);
    report(k, static_cast<const char*>(text));
    ++found;
  };
  for (int k = 0; k < pairs_in_use(function); ++k) {
    const velocity_pair& now = function.pairs[static_cast<std::size_t>(k)];
    if (k > 0) {
      const velocity_pair& before = function.pairs[static_cast<std::size_t>(k - 1)];
      if (!(now.time > before.time)) {
        tell(finding::time_not_increasing, k);
      } else {
        if (now.velocity < before.velocity) tell(finding::inversion, k);
        const double t1 = before.time, t2 = now.time, v1 = before.velocity, v2 = now.velocity;
        if ((v2 * v2 * t2 - v1 * v1 * t1) / (t2 - t1) < 0.0) tell(finding::unstable_interval, k);
      }
    }
    if (!(now.velocity > 0.0f)) tell(finding::non_positive_velocity, k);
  }
  return found;
}
