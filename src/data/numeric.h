#pragma once
// Conversions to 16-bit integers, never undefined behaviour whatever a file
// or a division produced. Two rules, each with its own name:
// - wrap16: 16-bit wrap-around, as the 16-bit arithmetic of the screen
//   geometry gives it. The layouts of both views (plot_geometry.cpp,
//   section_layout.cpp) and the section view's cursor limits
//   (section_keys.cpp) follow it.
// - trunc16 and saturate16: truncation toward zero, stopping at the 16-bit
//   limits (NaN gives 0). Every conversion from a real follows it, and so
//   do the steps and offsets that cursors, markers and limits take near the
//   edges: the cursor and its square (cursor.cpp), the point move
//   (point_pick.cpp, point_move.cpp), the function view's layout, cursor
//   limits and pair edits (function_view.cpp, function_keys.cpp,
//   pair_edit.cpp).
// Inside the screen both rules give the same pixel; they differ only for
// sums that leave the 16-bit range.
#include <cmath>
#include <cstdint>

inline int16_t trunc16(double value) {
  if (std::isnan(value)) return 0;
  if (value >= 32767.0) return 32767;
  if (value <= -32768.0) return -32768;
  return static_cast<int16_t>(value);
}

// A wider integer held to the 16-bit limits.
constexpr int16_t saturate16(int32_t value) {
  return value > INT16_MAX ? INT16_MAX
                           : (value < INT16_MIN ? INT16_MIN : static_cast<int16_t>(value));
}

// 16-bit wrap-around of a wider integer, as 16-bit arithmetic gives it.
constexpr int16_t wrap16(int32_t value) {
  return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(value) & 0xFFFFu));
}
