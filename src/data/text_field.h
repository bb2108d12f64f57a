#pragma once
// Fixed-capacity, always-terminated text fields.
#include <array>
#include <cstddef>
#include <string_view>

// A text of at most N characters plus its terminator.
template <std::size_t N>
using text_field = std::array<char, N + 1>;

// Copies text into field, cut to the field's capacity; always terminated.
template <std::size_t M>
void set_text(std::array<char, M>& field, std::string_view text) {
  std::size_t n = text.size() < M - 1 ? text.size() : M - 1;
  for (std::size_t i = 0; i < n; ++i) field[i] = text[i];
  field[n] = '\0';
}

// The field's text up to its terminator.
template <std::size_t M>
std::string_view text_of(const std::array<char, M>& field) {
  std::size_t n = 0;
  while (n < M && field[n] != '\0') ++n;
  return std::string_view(field.data(), n);
}

// An ASCII decimal digit, whatever the locale.
constexpr bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// 'A' to 'Z' lowered; every other byte unchanged.
constexpr char ascii_lower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// True when text equals word (given in lower case) in any mix of cases.
constexpr bool equals_ignoring_case(std::string_view text, std::string_view word) {
  if (text.size() != word.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (ascii_lower(text[i]) != word[i]) return false;
  return true;
}
