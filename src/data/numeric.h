#pragma once
// Conversions from reals to 16-bit integers: truncation toward zero,
// saturating at the 16-bit limits, NaN giving 0. Never undefined behaviour,
// whatever a file or a division produced.
#include <cmath>
#include <cstdint>

inline int16_t trunc16(double value) {
  if (std::isnan(value)) return 0;
  if (value >= 32767.0) return 32767;
  if (value <= -32768.0) return -32768;
  return static_cast<int16_t>(value);
}

// 16-bit wrap-around of a wider integer, as 16-bit arithmetic gives it.
inline int16_t wrap16(int32_t value) {
  return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(value) & 0xFFFFu));
}
