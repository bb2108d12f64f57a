#pragma once
// A real written as "%.0f" writes it, fast for the common whole values:
// the writers write every time and velocity this way.
#include <cstddef>

constexpr std::size_t rounded_text_capacity = 320;  // "%.0f" of the largest double, sign and NUL

// Writes value as std::snprintf(text, capacity, "%.0f", value) would, byte
// for byte, into text (at least rounded_text_capacity bytes, terminated);
// returns the length.
std::size_t rounded_text(double value, char* text);

// A value as the column table and SU par file writers hand it to "%.0f":
// a negative zero as zero, so that no "-0" is written for it.
inline double without_negative_zero(float value) {
  return value == 0.0f ? 0.0 : double{value};
}
