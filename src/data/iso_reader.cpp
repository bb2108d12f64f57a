// The iso format's label lines, pair lines and blocks.
#include "data/iso_reader.h"

#include "data/reader_tokens.h"

namespace {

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

// After a full block: skips pieces up to and including the first one that
// begins with its line end, or to the end of the data.
void skip_to_empty_line(line_source& source) {
  line_piece piece;
  while (read_line_piece(source, piece)) {
    if (piece.text.front() == '\n') return;
  }
}

}  // namespace

status_code parse_label(std::string_view line, velocity_function& function) {
  std::size_t i = skip_spaces_and_tabs(line, 0);
  if (i == line.size()) return status_nothing;
  store_label(line.substr(i), function.label);
  return status_go_on;
}

status_code parse_pair(std::string_view line, float& time, float& velocity) {
  token time_token, velocity_token;
  if (!pair_tokens<true>(line, time_token, velocity_token)) return status_nothing;
  time = value_of(time_token);
  velocity = value_of(velocity_token);
  return status_go_on;
}

bool read_label_line(line_source& source, velocity_function& function) {
  line_piece piece;
  if (!read_line_piece(source, piece) || is_blank_line(piece.text)) return false;
  return parse_label(piece.text, function) == status_go_on;
}

int16_t read_iso_pairs(line_source& source, velocity_function* function) {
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
      append_pair(*function, pair);
    }
    if (++count == max_pairs) {
      skip_to_empty_line(source);
      break;
    }
  }
  return count;
}

status_code read_function(line_source& source, velocity_function& function) {
  start_function(function);
  if (!read_label_line(source, function)) return status_nothing;
  read_iso_pairs(source, &function);
  return function.pair_count >= 1 ? status_go_on : status_nothing;
}
