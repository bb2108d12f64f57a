#pragma once
// The token rules both velocity file formats share: character classes,
// blank lines, runs of number characters cut after token_capacity, the
// value of a token, and the label of a label line. The iso and the define
// grammar stand on these and not on each other.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "data/status.h"
#include "data/text_field.h"
#include "data/velocity_function.h"

constexpr int token_capacity = 7;  // characters of a time or velocity token

// Character classes of the grammar (ASCII only, whatever the locale).
constexpr bool is_label_char(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || is_digit(c);
}
constexpr bool is_number_char(char c) {
  return is_label_char(c) || c == '.';
}
constexpr bool is_white_char(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// True when every character of line is white space (an empty line too).
bool is_blank_line(std::string_view line);

// The value of a token by decimal notation only (no hexadecimal, inf or
// nan; '.' is always the decimal point): its longest leading decimal number,
// 0 when it does not begin like one. A value beyond the float range gives
// the largest finite float with its sign; one too small gives 0.
float token_value(std::string_view token);

// The integer value of a text as the standard text-to-long conversion reads
// it: white space skipped, optional sign, decimal digits; 0 without digits;
// saturated at the 32-bit limits.
int32_t text_integer_value(std::string_view text);

// Stores the label that text begins with: its run of label characters, cut
// after label_capacity; empty when another character comes first.
void store_label(std::string_view text, std::array<char, label_capacity + 1>& label);

namespace reader_tokens {

// Number characters by byte value, for the token scan of every value line.
inline constexpr std::array<bool, 256> number_char_table = [] {
  std::array<bool, 256> table{};
  for (int c = 0; c < 256; ++c) {
    table[static_cast<std::size_t>(c)] = is_number_char(static_cast<char>(c));
  }
  return table;
}();

inline bool number_char_at(std::string_view line, std::size_t i) {
  return number_char_table[static_cast<unsigned char>(line[i])];
}

inline std::size_t skip_spaces_and_tabs(std::string_view line, std::size_t i) {
  const std::size_t size = line.size();  // read once, not on every step
  const char* chars = line.data();
  while (i < size && (chars[i] == ' ' || chars[i] == '\t')) ++i;
  return i;
}

// A token: its text, and its value when it is digits only (the common case,
// converted on the way).
struct token {
  std::string_view text;
  bool digits_only = false;
  int32_t digits = 0;
};

// True when a minus sign at i is the sign of the number after it: it opens
// a field (the line starts there, or a space or tab comes before it) and a
// digit, or a point and a digit, follows it directly.
inline bool is_sign_at(std::string_view line, std::size_t i) {
  if (i >= line.size() || line[i] != '-') return false;
  if (i > 0 && line[i - 1] != ' ' && line[i - 1] != '\t') return false;
  if (i + 1 < line.size() && is_digit(line[i + 1])) return true;
  return i + 2 < line.size() && line[i + 1] == '.' && is_digit(line[i + 2]);
}

// The run of number characters at i, cut after token_capacity, with the
// minus sign before it when that is its sign (the sign not counted); i
// moves past it. The digits are converted on the way only when the value
// is wanted.
template <bool with_value>
token take_token(std::string_view line, std::size_t& i) {
  const char* chars = line.data();
  const std::size_t start = i;
  const bool negative = is_sign_at(line, start);
  const std::size_t first = negative ? start + 1 : start;
  const std::size_t end = std::min(line.size(), first + token_capacity);
  std::size_t at = first;
  // Summed in a local, which stays in a register, and stored once.
  int32_t digits = 0;
  if constexpr (with_value) {
    while (at < end && is_digit(chars[at])) digits = digits * 10 + (chars[at++] - '0');
  }
  const std::size_t digits_end = at;
  while (at < end && number_char_at(line, at)) ++at;
  token t;
  t.text = std::string_view(chars + start, at - start);
  t.digits = negative ? -digits : digits;
  t.digits_only = with_value && at == digits_end && at > first;
  i = at;
  return t;
}

// The value of a token taken with its value.
inline float value_of(const token& t) {
  return t.digits_only ? static_cast<float>(t.digits) : token_value(t.text);
}

// True when text, after an optional sign, begins like a decimal number.
constexpr bool begins_like_number(std::string_view text) {
  std::size_t i = (!text.empty() && (text[0] == '-' || text[0] == '+')) ? 1 : 0;
  if (i < text.size() && is_digit(text[i])) return true;
  return i + 1 < text.size() && text[i] == '.' && is_digit(text[i + 1]);
}

}  // namespace reader_tokens
