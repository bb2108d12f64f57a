// Blank lines, token values, integer texts and labels, by the rules both
// velocity file formats share.
#include "data/reader_tokens.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

using reader_tokens::begins_like_number;

// True when the exponent of the decimal number in text is negative.
bool has_negative_exponent(std::string_view text) {
  std::size_t e = text.find_first_of("eE");
  return e != std::string_view::npos && e + 1 < text.size() && text[e + 1] == '-';
}

float to_float_saturated(double value) {
  constexpr double largest = std::numeric_limits<float>::max();
  if (std::fabs(value) > largest) return static_cast<float>(std::copysign(largest, value));
  return static_cast<float>(value);
}

// The common token of digits only (at most 9): its exact integer value.
// False for any other token.
bool digits_value(std::string_view token, float& value) {
  if (token.empty() || token.size() > 9) return false;
  int32_t n = 0;
  for (char c : token) {
    if (!is_digit(c)) return false;
    n = n * 10 + (c - '0');
  }
  value = static_cast<float>(n);
  return true;
}

// Any other token, by the standard conversion restricted to decimal forms.
float general_value(std::string_view token) {
  if (!begins_like_number(token)) return 0.0f;
  bool negative = token[0] == '-';
  std::size_t skip = (token[0] == '+') ? 1 : 0;  // from_chars takes no plus sign
  const char* first = token.data() + skip;
  const char* last = token.data() + token.size();
  double value = 0.0;
  auto result = std::from_chars(first, last, value, std::chars_format::general);
  if (result.ec == std::errc::result_out_of_range) {
    std::string_view number(first, static_cast<std::size_t>(result.ptr - first));
    if (has_negative_exponent(number)) return negative ? -0.0f : 0.0f;
    float largest = std::numeric_limits<float>::max();
    return negative ? -largest : largest;
  }
  if (result.ec != std::errc()) return 0.0f;
  return to_float_saturated(value);
}

}  // namespace

bool is_blank_line(std::string_view line) {
  for (char c : line) {
    if (!is_white_char(c)) return false;
  }
  return true;
}

float token_value(std::string_view token) {
  float value = 0.0f;
  if (digits_value(token, value)) return value;
  return general_value(token);
}

int32_t text_integer_value(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && is_white_char(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  int64_t value = 0;
  constexpr int64_t limit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
  for (; i < text.size() && is_digit(text[i]); ++i) {
    value = value * 10 + (text[i] - '0');
    if (value > limit) value = limit;
  }
  if (negative) return static_cast<int32_t>(-value);
  return static_cast<int32_t>(value < limit ? value : limit - 1);
}

void store_label(std::string_view text, std::array<char, label_capacity + 1>& label) {
  std::size_t n = 0;
  while (n < text.size() && n < label_capacity && is_label_char(text[n])) {
    label[n] = text[n];
    ++n;
  }
  label[n] = '\0';
}
