// The grammar of the iso format (tokens, label lines, pair lines, blocks),
// the telling of listings from cards, and the filling of the function table
// with the derived figures from either.
#include "data/velocity_reader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "data/reader_tokens.h"
#include "data/text_field.h"

namespace {

using reader_tokens::begins_like_number;
using reader_tokens::is_digit;
using reader_tokens::skip_spaces_and_tabs;
using reader_tokens::take_token;
using reader_tokens::token;
using reader_tokens::value_of;

// The two tokens of a pair line; false when the line is not a valid pair
// line (it ends after the time token).
template <bool with_values>
bool pair_tokens(std::string_view line, token& time_token, token& velocity_token) {
  std::size_t i = skip_spaces_and_tabs(line, 0);
  if (i == line.size()) return false;
  time_token = take_token<with_values>(line, i);
  i = skip_spaces_and_tabs(line, i);
  if (i == line.size() || line[i] == '\n' || line[i] == '\r') return false;
  velocity_token = take_token<with_values>(line, i);
  return true;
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
  token time_token, velocity_token;
  if (!pair_tokens<true>(line, time_token, velocity_token)) return status_nothing;
  time = value_of(time_token);
  velocity = value_of(velocity_token);
  return status_go_on;
}

namespace {

// After a full block: skips pieces up to and including the first one that
// begins with LF or CR, or to the end of the data.
void skip_to_empty_line(line_source& source) {
  line_piece piece;
  while (read_line_piece(source, piece)) {
    if (piece.text.front() == '\n' || piece.text.front() == '\r') return;
  }
}

// Reads the first line of a block and stores its label; false when there
// is none (a blank line or the end of the data: no more blocks).
bool read_label_line(line_source& source, velocity_function& function) {
  line_piece piece;
  if (!read_line_piece(source, piece) || is_blank_line(piece.text)) return false;
  return parse_label(piece.text, function) == status_go_on;
}

// Reads the pair lines of a block up to its end: a blank line, the end of
// the data, or the 50th valid pair line (then the lines up to an empty one
// are skipped). With a function the pairs are stored in it; without, they
// are only counted, for a block that is dropped anyway. Returns the count.
int16_t read_pair_lines(line_source& source, velocity_function* function) {
  int16_t count = 0;
  line_piece piece;
  while (read_line_piece(source, piece)) {
    if (is_blank_line(piece.text)) break;
    token time_token, velocity_token;
    if (function == nullptr) {
      if (!pair_tokens<false>(piece.text, time_token, velocity_token)) continue;
    } else {
      velocity_pair pair;
      if (parse_pair(piece.text, pair.time, pair.velocity) != status_go_on) continue;
      function->pairs[static_cast<std::size_t>(count)] = pair;
      widen_extremes(*function, pair);
      function->pair_count = static_cast<int16_t>(count + 1);
    }
    if (++count == max_pairs) {
      skip_to_empty_line(source);
      break;
    }
  }
  return count;
}

void start_block(velocity_function& function) {
  function.pair_count = 0;
  reset_extremes(function);
}

}  // namespace

status_code read_function(line_source& source, velocity_function& function) {
  start_block(function);
  if (!read_label_line(source, function)) return status_nothing;
  read_pair_lines(source, &function);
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

namespace {

// The blocks of a listing, the first label line already read.
struct listing_blocks {
  line_source& source;
  line_piece& first;
  bool first_pending = true;
  // A block without pairs ends the data.
  static constexpr bool pairless_ends_data = true;

  bool next_label(velocity_function& function) {
    if (!first_pending) return read_label_line(source, function);
    first_pending = false;
    return parse_label(first.text, function) == status_go_on;
  }
  int16_t pairs(velocity_function* function) { return read_pair_lines(source, function); }
};

// The functions of cards; line holds the HANDVEL line of the next one.
struct card_functions {
  line_source& source;
  line_piece& line;
  // A HANDVEL line without values is passed over: the next HANDVEL line
  // still starts a function.
  static constexpr bool pairless_ends_data = false;

  bool next_label(velocity_function& function) {
    return parse_handvel_label(line.text, function) == status_go_on;
  }
  int16_t pairs(velocity_function* function) { return read_card_pairs(source, function, line); }
};

// Stores the functions in the CDP range, at most 20, and sets the figures.
// A listing's block without pairs ends the data, in the range or not; a
// card function without pairs is passed over. One outside the range is only
// counted.
template <typename functions>
void fill_table(functions& source, run_settings& settings, function_table& table) {
  const int32_t first_cdp = text_integer_value(text_of(settings.first_cdp));
  const int32_t last_cdp = text_integer_value(text_of(settings.last_cdp));
  velocity_function scratch;
  while (settings.function_count < max_functions) {
    start_block(scratch);
    if (!source.next_label(scratch)) break;
    int32_t cdp = text_integer_value(text_of(scratch.label));
    bool in_range = cdp >= first_cdp && cdp <= last_cdp;
    if (source.pairs(in_range ? &scratch : nullptr) == 0) {
      if (functions::pairless_ends_data) break;
      continue;
    }
    if (!in_range) continue;
    table[static_cast<std::size_t>(settings.function_count)] = scratch;
    take_into_window(settings, scratch);
    ++settings.function_count;
  }
  if (settings.function_count == max_functions) {
    set_text(settings.last_cdp, text_of(table[max_functions - 1].label));
  }
}

enum class source_format { no_data, listing, cards };

// Reads up to the first line that is not blank, left in first, and tells
// the format by it. A listing must begin with it: one whose first line is
// blank holds no data.
source_format detect_format(line_source& source, line_piece& first) {
  bool leading_blank = false;
  while (read_line_piece(source, first)) {
    if (!is_blank_line(first.text)) {
      if (is_handvel_line(first.text)) return source_format::cards;
      return leading_blank ? source_format::no_data : source_format::listing;
    }
    leading_blank = true;
  }
  return source_format::no_data;
}

}  // namespace

status_code read_velocity_stream(line_source& source, run_settings& settings,
                                 function_table& table) {
  start_window(settings);
  line_piece first;
  switch (detect_format(source, first)) {
    case source_format::listing: {
      listing_blocks blocks{source, first};
      fill_table(blocks, settings, table);
      break;
    }
    case source_format::cards: {
      card_functions cards{source, first};
      fill_table(cards, settings, table);
      break;
    }
    case source_format::no_data:
      break;
  }
  return settings.function_count > 0 ? status_go_on : status_nothing;
}
