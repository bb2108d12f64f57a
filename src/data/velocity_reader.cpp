// The grammar of the iso format: tokens, label lines, pair lines, blocks,
// and the filling of the function table with the derived figures.
#include "data/velocity_reader.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "data/text_field.h"

namespace {

constexpr bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

std::size_t skip_spaces_and_tabs(std::string_view line, std::size_t i) {
  while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
  return i;
}

// The run of number characters at i, cut after token_capacity; i moves past it.
std::string_view take_token(std::string_view line, std::size_t& i) {
  std::size_t start = i;
  while (i < line.size() && i - start < token_capacity && is_number_char(line[i])) ++i;
  return line.substr(start, i - start);
}

// True when text, after an optional sign, begins like a decimal number.
bool begins_like_number(std::string_view text) {
  std::size_t i = (!text.empty() && (text[0] == '-' || text[0] == '+')) ? 1 : 0;
  if (i < text.size() && is_digit(text[i])) return true;
  return i + 1 < text.size() && text[i] == '.' && is_digit(text[i + 1]);
}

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

}  // namespace

bool is_blank_line(std::string_view line) {
  for (char c : line) {
    if (!is_white_char(c)) return false;
  }
  return true;
}

float token_value(std::string_view token) {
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

status_code parse_label(std::string_view line, velocity_function& function) {
  std::size_t i = skip_spaces_and_tabs(line, 0);
  if (i == line.size()) return status_nothing;
  std::size_t n = 0;
  while (i < line.size() && n < label_capacity && is_label_char(line[i])) {
    function.label[n++] = line[i++];
  }
  function.label[n] = '\0';
  return status_go_on;
}

status_code parse_pair(std::string_view line, float& time, float& velocity) {
  std::size_t i = skip_spaces_and_tabs(line, 0);
  if (i == line.size()) return status_nothing;
  std::string_view time_token = take_token(line, i);
  i = skip_spaces_and_tabs(line, i);
  if (i == line.size() || line[i] == '\n' || line[i] == '\r') return status_nothing;
  std::string_view velocity_token = take_token(line, i);
  time = token_value(time_token);
  velocity = token_value(velocity_token);
  return status_go_on;
}

namespace {

// After a full block: skips pieces up to and including the first one that
// begins with LF or CR, or to the end of the data.
void skip_to_empty_line(line_source& source) {
  line_piece piece;
  while (read_line_piece(source, piece)) {
    if (piece.text[0] == '\n' || piece.text[0] == '\r') return;
  }
}

}  // namespace

status_code read_function(line_source& source, velocity_function& function) {
  function.pair_count = 0;
  reset_extremes(function);
  bool label_read = false;
  line_piece piece;
  while (read_line_piece(source, piece)) {
    std::string_view line = piece_text(piece);
    if (is_blank_line(line)) break;
    if (!label_read) {
      if (parse_label(line, function) != status_go_on) break;
      label_read = true;
      continue;
    }
    velocity_pair pair;
    if (parse_pair(line, pair.time, pair.velocity) != status_go_on) continue;
    function.pairs[static_cast<std::size_t>(function.pair_count++)] = pair;
    widen_extremes(function, pair);
    if (function.pair_count == max_pairs) {
      skip_to_empty_line(source);
      break;
    }
  }
  return function.pair_count >= 1 ? status_go_on : status_nothing;
}

namespace {

void start_window(run_settings& settings) {
  settings.window_velocity_min = extreme_min_start;
  settings.window_velocity_max = extreme_max_start;
  settings.window_time_start = settings.time_start > -1.0f ? settings.time_start : 99999.0f;
  settings.window_time_end = settings.time_end > -1.0f ? settings.time_end : 0.0f;
  settings.function_count = 0;
}

// Widens the data-taken time bounds to the function, then the velocity
// extremes to its pairs inside the window.
void take_into_window(run_settings& settings, const velocity_function& function) {
  if (!(settings.time_start > -1.0f) && function.time_min < settings.window_time_start) {
    settings.window_time_start = function.time_min;
  }
  if (!(settings.time_end > -1.0f) && function.time_max > settings.window_time_end) {
    settings.window_time_end = function.time_max;
  }
  for (int16_t k = 0; k < function.pair_count; ++k) {
    const velocity_pair& pair = function.pairs[static_cast<std::size_t>(k)];
    if (pair.time < settings.window_time_start || pair.time > settings.window_time_end) continue;
    if (pair.velocity < settings.window_velocity_min) settings.window_velocity_min = pair.velocity;
    if (pair.velocity > settings.window_velocity_max) settings.window_velocity_max = pair.velocity;
  }
}

}  // namespace

status_code read_velocity_stream(line_source& source, run_settings& settings,
                                 function_table& table) {
  start_window(settings);
  const int32_t first_cdp = text_integer_value(text_of(settings.first_cdp));
  const int32_t last_cdp = text_integer_value(text_of(settings.last_cdp));
  velocity_function scratch;
  while (settings.function_count < max_functions) {
    if (read_function(source, scratch) != status_go_on) break;
    int32_t cdp = text_integer_value(text_of(scratch.label));
    if (cdp < first_cdp || cdp > last_cdp) continue;
    table[static_cast<std::size_t>(settings.function_count)] = scratch;
    take_into_window(settings, scratch);
    ++settings.function_count;
  }
  if (settings.function_count == max_functions) {
    set_text(settings.last_cdp, text_of(table[max_functions - 1].label));
  }
  return settings.function_count > 0 ? status_go_on : status_nothing;
}
