#pragma once
// The velocity function of one CDP location and the table of the functions
// of one pass. Plain fixed-capacity records, copied as whole values.
#include <array>
#include <cstdint>

constexpr int max_pairs = 50;      // pairs a function holds
constexpr int max_functions = 20;  // functions the table holds
constexpr int label_capacity = 7;  // characters of a CDP label

// Starting values of the extremes: a minimum starts high, a maximum at 0,
// and both are updated by strict comparison.
constexpr float extreme_min_start = 99999.0f;
constexpr float extreme_max_start = 0.0f;

struct velocity_pair {
  float time = 0.0f;      // milliseconds
  float velocity = 0.0f;  // units of the input file
};

struct velocity_function {
  std::array<char, label_capacity + 1> label{};  // letters and digits, terminated
  int16_t pair_count = 0;                        // 0 to max_pairs
  float time_min = extreme_min_start;
  float time_max = extreme_max_start;
  float velocity_min = extreme_min_start;
  float velocity_max = extreme_max_start;
  std::array<velocity_pair, max_pairs> pairs{};  // entries 0..pair_count-1 in use
};

using function_table = std::array<velocity_function, max_functions>;

// Sets the four extremes to their starting values.
inline void reset_extremes(velocity_function& f) {
  f.time_min = extreme_min_start;
  f.time_max = extreme_max_start;
  f.velocity_min = extreme_min_start;
  f.velocity_max = extreme_max_start;
}

// Empties f for a read: no pairs, the extremes at their starting values;
// the label is left as it is.
inline void start_function(velocity_function& f) {
  f.pair_count = 0;
  reset_extremes(f);
}

// The entries of f.pairs in use: pair_count held to 0..max_pairs, so that
// no count a caller stored reaches outside the array.
inline int pairs_in_use(const velocity_function& f) {
  return f.pair_count < 0 ? 0 : (f.pair_count > max_pairs ? max_pairs : f.pair_count);
}

// The entries of a function table in use for a count of functions, held to
// 0..max_functions in the same way.
inline int functions_in_use(int16_t count) {
  return count < 0 ? 0 : (count > max_functions ? max_functions : count);
}

// Widens the extremes of f to take in p (strict comparisons).
inline void widen_extremes(velocity_function& f, const velocity_pair& p) {
  if (p.time < f.time_min) f.time_min = p.time;
  if (p.time > f.time_max) f.time_max = p.time;
  if (p.velocity < f.velocity_min) f.velocity_min = p.velocity;
  if (p.velocity > f.velocity_max) f.velocity_max = p.velocity;
}

// Stores p after the pairs in use of f, which has room for it, and widens
// the extremes to take it in: how every grammar adds the pairs it reads.
inline void append_pair(velocity_function& f, const velocity_pair& p) {
  f.pairs[static_cast<std::size_t>(f.pair_count)] = p;
  widen_extremes(f, p);
  ++f.pair_count;
}
