#pragma once
// The values of the field formats (SU par files, column tables): strict
// decimal numbers, a whole field or nothing, unlike the listing's tokens.
// Both field grammars stand on these and not on each other.
#include <array>
#include <cstdint>
#include <string_view>

#include "data/velocity_function.h"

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
