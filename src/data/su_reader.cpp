// The par file's words, its cdp= list, and the tnmo=/vnmo= lists paired
// into functions.
#include "data/su_reader.h"

#include <cstring>

#include "data/field_values.h"
#include "data/reader_tokens.h"

namespace {

// Reads a par file character by character and turns its words into one velocity function for each
// CDP of the cdp= list, in list order. start_su_reader sets the reader on a piece already taken
// from the source; each read_su_function call then reads words until a tnmo= and a vnmo= list have
// both come, in either order. The first of the two waits in the reader until make_function pairs
// it with the second. The cdp= list must come before them, and the data may end only when no list
// waits and no CDP is left without its lists.
constexpr int end_of_data = -1;

// Takes one character, fetching pieces until one holds text. The character is returned as an
// unsigned value, so that a byte 0xFF gives 255 and is not mistaken for end_of_data. The line
// number moves on only once its line feed is taken.
int next_char(su_reader& r) {
  while (r.at == r.piece.text.size()) {
    if (!read_line_piece(*r.source, r.piece)) {
      r.at = 0;  // the piece is empty now: every later read ends here too
      r.ended = true;
      return end_of_data;
    }
    r.at = 0;
  }
  const char c = r.piece.text[r.at++];
  if (c == '\n') ++r.line;
  return static_cast<unsigned char>(c);
}

// Reads and then steps back. A refill sets the position to 0 before the character is taken, so the
// step back stays within the same piece. The line count is stepped back too, or a line feed peeked
// at and then read would count twice.
int peek_char(su_reader& r) {
  if (next_char(r) == end_of_data) return end_of_data;
  --r.at;
  const char c = r.piece.text[r.at];
  if (c == '\n') --r.line;
  return static_cast<unsigned char>(c);
}

bool is_white(int c) {
  return c != end_of_data && is_white_char(static_cast<char>(c));
}

// Skips white space and comments; false at the end of the data.
bool skip_to_word(su_reader& r) {
  for (;;) {
    // A # opens a comment only here, where a word could begin; inside a word it is an ordinary
    // character, so a=1#2 has the value 1#2. The comment's line feed is taken with it.
    int c = peek_char(r);
    if (c == end_of_data) return false;
    if (is_white(c)) {
      next_char(r);
    } else if (c == '#') {
      while (c != end_of_data && c != '\n') c = next_char(r);
    } else {
      return true;
    }
  }
}

// A parameter word read up to its '='.
struct word_head {
  std::array<char, su_name_capacity + 1> name{};
  int32_t line = 0;
};

enum class parameter { cdp, tnmo, vnmo, other };

parameter parameter_of(std::string_view name) {
  if (name == "cdp") return parameter::cdp;
  if (name == "tnmo") return parameter::tnmo;
  if (name == "vnmo") return parameter::vnmo;
  return parameter::other;
}

// Reads the name of the word at the current character and its '='.
bool read_head(su_reader& r, word_head& head, read_problem& problem) {
  head.line = r.line;
  std::size_t n = 0;
  // White space before the = is refused, so "cdp =1" is no parameter. A name beyond
  // su_name_capacity is read to its = but stored cut, and the message quotes the cut form.
  for (int c = peek_char(r); c != '='; c = peek_char(r)) {
    if (c == end_of_data || is_white(c)) {
      set_problem(problem, head.line, "\"%.*s\" is not a parameter of the form name=value",
                  static_cast<int>(n), head.name.data());
      return false;
    }
    next_char(r);
    if (n < su_name_capacity) head.name[n++] = static_cast<char>(c);
  }
  next_char(r);
  head.name[n] = '\0';
  return true;
}

// Reads the values of a word, handing each to take(value_text); false
// when a value is empty, too long, or refused by take (which sets the problem).
template <typename taker>
bool read_values(su_reader& r, const word_head& head, read_problem& problem, taker take) {
  std::array<char, su_value_capacity + 1> value{};
  std::size_t n = 0;
  for (;;) {
    const int c = peek_char(r);
    // A comma, white space or the end closes a value. For "1,2 " take gets "1", then "2", and the
    // space is left unread for skip_to_word. A doubled or trailing comma leaves n at 0 and is
    // refused as an empty value.
    if (c == ',' || c == end_of_data || is_white(c)) {
      if (n == 0) {
        set_problem(problem, head.line, "%s= has an empty value", head.name.data());
        return false;
      }
      if (!take(std::string_view(value.data(), n))) return false;
      n = 0;
      if (c != ',') return true;
      next_char(r);
      continue;
    }
    next_char(r);
    // Tested before storing: a value of exactly su_value_capacity characters passes, and the next
    // character refuses it.
    if (n == su_value_capacity) {
      set_problem(problem, head.line, "%s= has a value longer than %d characters", head.name.data(),
                  su_value_capacity);
      return false;
    }
    value[n++] = static_cast<char>(c);
  }
}

bool read_cdp_list(su_reader& r, const word_head& head, read_problem& problem) {
  if (r.cdp_line != 0) {
    set_problem(problem, head.line, "a second cdp= list (the first is in line %d)",
                static_cast<int>(r.cdp_line));
    return false;
  }
  // A cdp_line of 0 means that no list was seen, so this line marks the list as given for the
  // later checks.
  r.cdp_line = head.line;
  return read_values(r, head, problem, [&](std::string_view text) {
    int32_t cdp = 0;
    if (!cdp_field_value(text, cdp)) {
      set_problem(problem, head.line, "cdp= value \"%.*s\" is not a CDP number (0 to 9999999)",
                  static_cast<int>(text.size()), text.data());
      return false;
    }
    if (r.cdp_count == su_cdp_capacity) {
      set_problem(problem, head.line, "the cdp= list names more than %d CDPs",
                  static_cast<int>(su_cdp_capacity));
      return false;
    }
    r.cdps[static_cast<std::size_t>(r.cdp_count++)] = cdp;
    return true;
  });
}

// The label text of the CDP with index i, for messages.
std::array<char, label_capacity + 1> cdp_text(const su_reader& r, int32_t i) {
  std::array<char, label_capacity + 1> label{};
  cdp_label(r.cdps[static_cast<std::size_t>(i)], label);
  return label;
}

bool read_time_or_velocity_list(su_reader& r, const word_head& head, bool times,
                                read_problem& problem) {
  if (r.cdp_line == 0) {
    set_problem(problem, head.line, "%s= comes before the cdp= list", head.name.data());
    return false;
  }
  if (r.next_cdp >= r.cdp_count) {
    set_problem(problem, head.line, "%s= beyond the %d CDPs of the cdp= list (line %d)",
                head.name.data(), static_cast<int>(r.cdp_count), static_cast<int>(r.cdp_line));
    return false;
  }
  // A list of the same kind as the waiting one cannot complete the pair: after tnmo= only vnmo=
  // will do, and the reverse.
  if (r.pending && r.waiting.times == times) {
    set_problem(problem, head.line, "CDP %s: a second %s= before its %s= (the first in line %d)",
                cdp_text(r, r.next_cdp).data(), head.name.data(), times ? "vnmo" : "tnmo",
                static_cast<int>(r.waiting.line));
    return false;
  }
  su_value_list& list = r.current;
  list.times = times;
  list.line = head.line;
  list.count = 0;
  return read_values(r, head, problem, [&](std::string_view text) {
    double value = 0.0;
    if (!decimal_field_value(text, value)) {
      set_problem(problem, head.line, "CDP %s: %s= value \"%.*s\" is not a number",
                  cdp_text(r, r.next_cdp).data(), head.name.data(), static_cast<int>(text.size()),
                  text.data());
      return false;
    }
    // Times are scaled from seconds to milliseconds before the limit is applied, so 1.5 is checked
    // and stored as 1500.
    if (times) value *= 1000.0;
    // Written as a negated range so that a NaN, which fails both comparisons, is refused too.
    if (!(value >= -largest_field_value && value <= largest_field_value)) {
      set_problem(problem, head.line, "CDP %s: %s= value \"%.*s\" is beyond %s",
                  cdp_text(r, r.next_cdp).data(), head.name.data(), static_cast<int>(text.size()),
                  text.data(), times ? "9999.999 s" : "9999999");
      return false;
    }
    // Storing stops at max_pairs but counting goes on, so that make_function compares the full
    // lengths and can report how many pairs were given.
    if (list.count < max_pairs) list.values[static_cast<std::size_t>(list.count)] = value;
    ++list.count;
    return true;
  });
}

// Pairs the waiting list with the current one into the function of the
// next CDP.
bool make_function(su_reader& r, velocity_function& function, function_place& place,
                   read_problem& problem) {
  const su_value_list& times = r.current.times ? r.current : r.waiting;
  const su_value_list& velocities = r.current.times ? r.waiting : r.current;
  const auto label = cdp_text(r, r.next_cdp);
  // The full counts are compared, not the stored ones, so two lists that differ only beyond
  // max_pairs are still refused.
  if (times.count != velocities.count) {
    set_problem(problem, r.current.line,
                "CDP %s: tnmo= holds %d values (line %d), vnmo= %d (line %d)", label.data(),
                static_cast<int>(times.count), static_cast<int>(times.line),
                static_cast<int>(velocities.count), static_cast<int>(velocities.line));
    return false;
  }
  function.label = label;
  start_function(function);
  const int32_t stored = times.count < max_pairs ? times.count : max_pairs;
  for (int32_t k = 0; k < stored; ++k) {
    const std::size_t at = static_cast<std::size_t>(k);
    // Values carry no line of their own, so each pair gets the line of its tnmo= word, even where
    // the list runs over several lines.
    place.pair_lines[at] = times.line;
    append_pair(function, velocity_pair{static_cast<float>(times.values[at]),
                                        static_cast<float>(velocities.values[at])});
  }
  place.line = times.line;
  place.pairs_given = times.count;
  // Only a completed function frees the waiting list and moves on to the next CDP.
  r.pending = false;
  ++r.next_cdp;
  return true;
}

status_code end_of_file(su_reader& r, read_problem& problem) {
  // Tested first because a waiting list also means a CDP without its function: the last check
  // would refuse it too, but could not name the missing half.
  if (r.pending) {
    set_problem(problem, r.waiting.line,
                "CDP %s: %s= without its %s=", cdp_text(r, r.next_cdp).data(),
                r.waiting.times ? "tnmo" : "vnmo", r.waiting.times ? "vnmo" : "tnmo");
    return status_malformed;
  }
  // A source with no words at all ends here, as malformed and not as status_nothing.
  if (r.cdp_line == 0) {
    set_problem(problem, r.line, "no cdp= list");
    return status_malformed;
  }
  if (r.next_cdp < r.cdp_count) {
    set_problem(problem, r.cdp_line,
                "CDP %s of the cdp= list has no tnmo= and vnmo= (the list names %d CDPs; "
                "the file gives them for %d)",
                cdp_text(r, r.next_cdp).data(), static_cast<int>(r.cdp_count),
                static_cast<int>(r.next_cdp));
    return status_malformed;
  }
  return status_nothing;
}

}  // namespace

void start_su_reader(su_reader& reader, line_source& source, std::string_view first,
                     int32_t first_line) {
  reader.source = &source;
  // The text is copied because the reader's piece must view its own buffer, which later reads
  // refill. The text must fit that buffer, and the source must outlive the reader, which keeps
  // only its address.
  std::memcpy(reader.piece.buffer.data(), first.data(), first.size());
  reader.piece.text = std::string_view(reader.piece.buffer.data(), first.size());
  reader.at = 0;
  reader.line = first_line;
  reader.ended = false;
  reader.cdp_count = 0;
  reader.cdp_line = 0;
  reader.next_cdp = 0;
  reader.pending = false;
}

// Returns status_go_on with one function filled, status_nothing when the data ends as it should,
// or status_malformed with the problem set. Call it again on the same reader for the next CDP.
status_code read_su_function(su_reader& reader, velocity_function& function, function_place& place,
                             read_problem& problem) {
  while (skip_to_word(reader)) {
    word_head head;
    if (!read_head(reader, head, problem)) return status_malformed;
    bool read = true;
    switch (parameter_of(std::string_view(head.name.data()))) {
      case parameter::cdp:
        read = read_cdp_list(reader, head, problem);
        break;
      case parameter::tnmo:
      case parameter::vnmo: {
        const bool times = parameter_of(std::string_view(head.name.data())) == parameter::tnmo;
        read = read_time_or_velocity_list(reader, head, times, problem);
        if (!read) break;
        if (!reader.pending) {
          // The first list of a pair is copied aside, since the second is read into current as
          // well.
          reader.waiting = reader.current;
          reader.pending = true;
          break;
        }
        if (!make_function(reader, function, place, problem)) return status_malformed;
        return status_go_on;
      }
      case parameter::other:
        // Values of other parameters are dropped, but they still pass the form checks: an empty or
        // overlong one refuses the file.
        read = read_values(reader, head, problem, [](std::string_view) { return true; });
        break;
    }
    if (!read) return status_malformed;
  }
  return end_of_file(reader, problem);
}
