// "%.0f" without printf for whole values below 2^53.
#include "data/rounded_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

// The common case of a whole value in the 32-bit range, told without a call
// to floor; false for any other value (a fraction, -0, NaN, beyond the range).
bool whole_int32(double value, int32_t& whole) {
  if (!(value > -2147483649.0 && value < 2147483648.0)) return false;
  whole = static_cast<int32_t>(value);  // in range: truncation is defined
  return static_cast<double>(whole) == value && !(whole == 0 && std::signbit(value));
}

}  // namespace

std::size_t rounded_text(double value, char* text) {
  int32_t whole = 0;
  if (whole_int32(value, whole)) {
    auto result = std::to_chars(text, text + rounded_text_capacity - 1, whole);
    *result.ptr = '\0';
    return static_cast<std::size_t>(result.ptr - text);
  }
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
