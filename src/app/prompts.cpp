// Prompted field input: one typed line cleaned into a text answer or a
// number, with "exit" and "quit" recognised in any case.
#include "app/prompts.h"

#include <cfloat>
#include <charconv>
#include <cstring>
#include <cwchar>
#include <string_view>

#include "data/text_field.h"

namespace {

constexpr std::size_t integer_text_capacity = 11;
constexpr std::size_t real_text_capacity = 21;

bool is_number_blank(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}
bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// -2 for "exit", -1 for "quit", 1 for any other text.
status_code stop_word_status(std::string_view text) {
  if (equals_ignoring_case(text, "exit")) return status_exit;
  if (equals_ignoring_case(text, "quit")) return status_quit;
  return status_go_on;
}

// Writes a line feed and the prompt, then reads the answer line.
bool ask(const char* prompt, console_line& line, line_completion completion) {
  console_write("\n");
  console_write(prompt);
  return console_read_line(line, completion);
}

// The typed line with every blank removed.
struct number_text {
  std::array<char, console_line_capacity> text{};
  std::size_t size = 0;
  std::string_view view() const { return std::string_view(text.data(), size); }
};

// Steps shared by both number prompts: read, drop blanks, recognise the stop
// words and the empty answer, refuse over-long texts. Returns 1 when text
// holds a number text to check and convert.
status_code read_number_text(const char* prompt, std::size_t capacity, number_text& number) {
  console_line line;
  if (!ask(prompt, line, line_completion::none)) return status_exit;  // end of input
  if (line.text[0] == '\0') return status_nothing;
  if (line.too_long) return status_malformed;
  for (std::size_t i = 0; line.text[i] != '\0'; ++i)
    if (!is_number_blank(line.text[i])) number.text[number.size++] = line.text[i];
  if (number.size == 0) return status_nothing;
  status_code stop = stop_word_status(number.view());
  if (stop != status_go_on) return stop;
  if (number.size > capacity) return status_malformed;
  return status_go_on;
}

bool integer_form(std::string_view text) {
  if (!is_digit(text[0]) && text[0] != '+' && text[0] != '-') return false;
  for (std::size_t i = 1; i < text.size(); ++i)
    if (!is_digit(text[i])) return false;
  return true;
}

bool real_form(std::string_view text) {
  char first = text[0];
  if (!is_digit(first) && first != '.' && first != '+' && first != '-') return false;
  for (std::size_t i = 1; i < text.size(); ++i)
    if (!is_digit(text[i]) && text[i] != '.') return false;
  return true;
}

// Decimal integer with optional sign, computed modulo 2^32; its low 16 bits
// as a signed value.
int16_t integer_value(std::string_view text) {
  bool negative = text[0] == '-';
  std::size_t start = (text[0] == '-' || text[0] == '+') ? 1 : 0;
  uint32_t value = 0;
  for (std::size_t i = start; i < text.size(); ++i)
    value = value * 10u + static_cast<uint32_t>(text[i] - '0');
  if (negative) value = 0u - value;
  int32_t low = static_cast<int32_t>(value & 0xFFFFu);
  return static_cast<int16_t>(low >= 32768 ? low - 65536 : low);
}

// True when an unsigned decimal text has a nonzero digit before its point
// (so a conversion out of range overflowed rather than underflowed).
bool too_large(std::string_view decimal) {
  for (char c : decimal) {
    if (c == '.') return false;
    if (c != '0') return true;
  }
  return false;
}

// The longest leading decimal number of text (sign, digits, one point,
// digits), converted in the "C" way whatever the user's locale; no digits
// at all gives 0. Values beyond the float range give the largest float.
float real_value(std::string_view text) {
  bool negative = text[0] == '-';
  std::size_t start = (text[0] == '-' || text[0] == '+') ? 1 : 0;
  std::size_t end = start, digits = 0;
  while (end < text.size() && is_digit(text[end])) ++end, ++digits;
  if (end < text.size() && text[end] == '.') {
    ++end;
    while (end < text.size() && is_digit(text[end])) ++end, ++digits;
  }
  if (digits == 0) return 0.0f;
  double magnitude = 0.0;
  std::string_view decimal = text.substr(start, end - start);
  auto result = std::from_chars(decimal.data(), decimal.data() + decimal.size(), magnitude,
                                std::chars_format::fixed);
  if (result.ec == std::errc::result_out_of_range) magnitude = too_large(decimal) ? DBL_MAX : 0.0;
  float value = magnitude > static_cast<double>(FLT_MAX) ? FLT_MAX : static_cast<float>(magnitude);
  return negative ? -value : value;
}

// The length of the longest start of text, at most limit bytes, that ends
// between two characters of the locale's multibyte encoding. A byte that
// starts no valid character counts as one character.
std::size_t whole_characters(std::string_view text, std::size_t limit) {
  std::mbstate_t state{};
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t length = std::mbrlen(text.data() + at, text.size() - at, &state);
    if (length == static_cast<std::size_t>(-1) || length == static_cast<std::size_t>(-2) ||
        length == 0) {
      state = std::mbstate_t{};  // an invalid or unfinished sequence: its first byte stands alone
      length = 1;
    }
    if (at + length > limit) return at;
    at += length;
  }
  return at;
}

}  // namespace

status_code prompt_string(const char* prompt, char* answer, std::size_t limit,
                          line_completion completion) {
  answer[0] = '\0';
  console_line line;
  if (!ask(prompt, line, completion)) return status_exit;  // end of input
  std::size_t start = 0;
  while (line.text[start] == ' ') ++start;  // leading spaces only
  std::string_view typed(line.text.data() + start);
  std::size_t kept = whole_characters(typed, limit);  // no character cut in two
  std::memcpy(answer, typed.data(), kept);
  answer[kept] = '\0';
  if (kept == 0) return status_nothing;
  return stop_word_status(std::string_view(answer, kept));
}

status_code prompt_integer(const char* prompt, int16_t& value) {
  number_text number;
  status_code status = read_number_text(prompt, integer_text_capacity, number);
  if (status != status_go_on) return status;
  if (!integer_form(number.view())) return status_malformed;
  value = integer_value(number.view());
  return status_go_on;
}

status_code prompt_real(const char* prompt, float& value) {
  number_text number;
  status_code status = read_number_text(prompt, real_text_capacity, number);
  if (status != status_go_on) return status;
  if (!real_form(number.view())) return status_malformed;
  value = real_value(number.view());
  return status_go_on;
}
