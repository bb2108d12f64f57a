// "%.0f" without printf for whole values below 2^53.
#include "data/rounded_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

std::size_t rounded_text(double value, char* text) {
  constexpr double exact_limit = 9007199254740992.0;  // 2^53: every whole double below is exact
  if (std::isfinite(value) && std::fabs(value) < exact_limit && value == std::floor(value) &&
      !(value == 0.0 && std::signbit(value))) {
    auto result =
        std::to_chars(text, text + rounded_text_capacity - 1, static_cast<int64_t>(value));
    *result.ptr = '\0';
    return static_cast<std::size_t>(result.ptr - text);
  }
  const int n = std::snprintf(text, rounded_text_capacity, "%.0f", value);
  return n > 0 ? static_cast<std::size_t>(n) : 0;
}
