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
