// Strict decimal fields and CDP numbers of the field formats.
#include "data/field_values.h"

#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

#include "data/text_field.h"

namespace {

// Checks the spelling of a whole field before converting it, so a number with other characters
// after it is refused rather than cut short. The CDP reader builds on the decimal one and adds
// range and wholeness; both leave their output untouched on failure.
std::size_t skip_digits(std::string_view text, std::size_t i) {
  while (i < text.size() && is_digit(text[i])) ++i;
  return i;
}

// True when the whole of text is a decimal number.
bool is_decimal_number(std::string_view text) {
  std::size_t i = (!text.empty() && (text[0] == '-' || text[0] == '+')) ? 1 : 0;
  const std::size_t int_start = i;
  i = skip_digits(text, i);
  std::size_t digits = i - int_start;
  if (i < text.size() && text[i] == '.') {
    const std::size_t frac_start = ++i;
    i = skip_digits(text, i);
    digits += i - frac_start;
  }
  // Digits on one side of the point are enough: "5." and ".5" pass, "." and "-" do not.
  if (digits == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    const std::size_t exp_start = i;
    i = skip_digits(text, i);
    if (i == exp_start) return false;
  }
  return i == text.size();
}

}  // namespace

bool decimal_field_value(std::string_view field, double& value) {
  if (!is_decimal_number(field)) return false;
  const bool negative = field[0] == '-';
  // std::from_chars accepts no leading plus, so the sign is taken off here and a minus applied
  // afterwards.
  if (field[0] == '+' || field[0] == '-') field.remove_prefix(1);
  double parsed = 0.0;
  auto result = std::from_chars(field.data(), field.data() + field.size(), parsed,
                                std::chars_format::general);
  if (result.ec != std::errc() || !std::isfinite(parsed)) return false;
  value = negative ? -parsed : parsed;
  return true;
}

bool cdp_field_value(std::string_view field, int32_t& cdp) {
  double value = 0.0;
  if (!decimal_field_value(field, value)) return false;
  // The range test also keeps the cast to int32_t defined; "1e2" gives 100, "100.5" is refused.
  if (!(value >= 0.0 && value <= largest_field_value) || value != std::floor(value)) return false;
  cdp = static_cast<int32_t>(value);
  return true;
}

void cdp_label(int32_t cdp, std::array<char, label_capacity + 1>& label) {
  auto result = std::to_chars(label.data(), label.data() + label.size() - 1, cdp);
  *result.ptr = '\0';
}
