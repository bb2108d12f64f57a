// The define format's HANDVEL lines and the value lines after them, whose
// values pair up in turn as time and velocity.
#include "data/define_reader.h"

#include "data/reader_tokens.h"

namespace {

using reader_tokens::begins_like_number;
using reader_tokens::skip_spaces_and_tabs;
using reader_tokens::take_token;
using reader_tokens::value_of;

constexpr std::string_view handvel_word = "HANDVEL";

// The part of a line that holds values: up to its line feed (only ever the
// last character of a piece).
std::string_view value_part(std::string_view line) {
  if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
  return line;
}

std::size_t field_end(std::string_view part, std::size_t i) {
  while (i < part.size() && part[i] != ' ' && part[i] != '\t') ++i;
  return i;
}

// A pair whose time field has been read and whose velocity field has not.
struct open_pair {
  bool has_time = false;
  bool velocity_from_time = false;  // the velocity token began inside the time field
  velocity_pair pair;
};

// The time field is read as the start of an iso pair line: the time
// token, and when the field goes on past it (an eighth number character,
// or a sign or other character) the velocity token begins right there.
void take_time_field(std::string_view field, open_pair& open) {
  std::size_t i = 0;
  open.pair.time = value_of(take_token<true>(field, i));
  open.velocity_from_time = i < field.size();
  if (open.velocity_from_time) open.pair.velocity = value_of(take_token<true>(field, i));
}

// Takes one field (not empty, without spaces, tabs or line end) into the
// open pair; true when it completed the pair. Without values the fields
// are only counted.
template <bool with_values>
bool take_field(std::string_view field, open_pair& open) {
  if (!open.has_time) {
    open.has_time = true;
    if constexpr (with_values) take_time_field(field, open);
    return false;
  }
  open.has_time = false;
  if constexpr (with_values) {
    std::size_t i = 0;
    if (!open.velocity_from_time) open.pair.velocity = value_of(take_token<true>(field, i));
  }
  return true;
}

// Takes the fields of one line in turn, storing (or counting) each pair it
// completes, up to max_pairs. A line whose first field does not begin like
// a number (a word, a comment mark) holds no value: it is skipped whole.
template <bool with_values>
void take_value_line(std::string_view line, open_pair& open, velocity_function* function,
                     int16_t& count) {
  std::string_view part = value_part(line);
  std::size_t i = skip_spaces_and_tabs(part, 0);
  if (!begins_like_number(part.substr(i))) return;
  while (i < part.size() && count < max_pairs) {
    std::size_t end = field_end(part, i);
    if (take_field<with_values>(part.substr(i, end - i), open)) {
      if constexpr (with_values) append_pair(*function, open.pair);
      ++count;
    }
    i = skip_spaces_and_tabs(part, end);
  }
}

template <bool with_values>
int16_t read_value_lines(line_source& source, velocity_function* function, line_piece& next) {
  int16_t count = 0;
  open_pair open;
  while (read_line_piece(source, next)) {
    if (is_handvel_line(next.text)) return count;
    if (count < max_pairs) take_value_line<with_values>(next.text, open, function, count);
  }
  next.text = {};
  return count;
}

}  // namespace

bool is_handvel_line(std::string_view line) {
  std::string_view rest = line.substr(skip_spaces_and_tabs(line, 0));
  if (rest.substr(0, handvel_word.size()) != handvel_word) return false;
  // The word alone ends the line: a card whose trailing space was stripped.
  // A piece cut at its full length goes on in the next piece.
  if (rest.size() == handvel_word.size()) return line.size() < std::size_t{line_piece_capacity};
  const char after = rest[handvel_word.size()];
  return after == ' ' || after == '\t' || after == '\n';
}

status_code parse_handvel_label(std::string_view line, velocity_function& function) {
  if (!is_handvel_line(line)) return status_nothing;
  std::string_view rest = line.substr(skip_spaces_and_tabs(line, 0) + handvel_word.size());
  // A blank rest, the define writer's line for a function without a label,
  // gives an empty label.
  store_label(rest.substr(skip_spaces_and_tabs(rest, 0)), function.label);
  return status_go_on;
}

int16_t read_define_pairs(line_source& source, velocity_function* function, line_piece& next) {
  if (function == nullptr) return read_value_lines<false>(source, nullptr, next);
  return read_value_lines<true>(source, function, next);
}

int32_t count_define_pairs(line_source& source, line_piece& next) {
  int32_t total = 0;
  open_pair open;
  while (read_line_piece(source, next)) {
    if (is_handvel_line(next.text)) return total;
    // A piece holds at most 66 fields, so the count of one piece never
    // meets the cap of max_pairs.
    int16_t count = 0;
    take_value_line<false>(next.text, open, nullptr, count);
    total += count;
  }
  next.text = {};
  return total;
}
