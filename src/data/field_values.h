#pragma once
// The values of the field formats (SU par files, column tables): strict
// decimal numbers, a whole field or nothing, unlike the listing's tokens.
// Both field grammars stand on these and not on each other.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "data/reader_tokens.h"
#include "data/velocity_function.h"

// A separator of a column table's fields: white space or a comma.
constexpr bool is_field_separator(char c) {
  return c == ',' || is_white_char(c);
}

// Splits line into fields at runs of separators; stores at most capacity of
// them and returns how many there are (up to capacity + 1).
template <std::size_t capacity>
std::size_t split_fields(std::string_view line, std::array<std::string_view, capacity>& fields) {
  std::size_t count = 0, i = 0;
  while (count <= capacity) {
    while (i < line.size() && is_field_separator(line[i])) ++i;
    if (i == line.size()) break;
    std::size_t end = i;
    while (end < line.size() && !is_field_separator(line[end])) ++end;
    if (count < capacity) fields[count] = line.substr(i, end - i);
    ++count;
    i = end;
  }
  return count;
}

// A field without the quotes (double or single) around it, if it has them.
constexpr std::string_view unquoted(std::string_view field) {
  if (field.size() >= 2 && (field.front() == '"' || field.front() == '\'') &&
      field.back() == field.front()) {
    return field.substr(1, field.size() - 2);
  }
  return field;
}

// Largest magnitude a time (ms) or velocity may have: what a listing's
// 7-character token can carry back.
constexpr double largest_field_value = 9999999.0;

// The value of a whole field written as a decimal number: an optional
// sign, digits with an optional decimal point, an optional exponent (no
// hexadecimal, inf or nan). False when the field is anything else or its
// value is beyond the double range.
bool decimal_field_value(std::string_view field, double& value);

// A CDP number: a decimal field whose value is a whole number from 0 to
// 9999999 (so "100", "0100" and "100.0" are CDP 100). False otherwise.
bool cdp_field_value(std::string_view field, int32_t& cdp);

// The label of CDP number cdp: its decimal digits.
void cdp_label(int32_t cdp, std::array<char, label_capacity + 1>& label);
