// The lines, header and rows of a column table, and the rows of one CDP
// gathered into a function.
#include "data/columns_reader.h"

#include <cstring>

#include "data/field_values.h"
#include "data/reader_tokens.h"
#include "data/text_field.h"

namespace {

// Joins pieces of text into lines, checks each line as a header or a row, and gathers neighbouring
// rows of equal CDP into one velocity function. start_columns_reader must run first; each
// read_columns_function call then carries on from the state the last one left in the reader. A
// function's end shows only when a row of another CDP arrives, so that row waits in r.row, with
// row_pending set, for the next call.
enum class line_kind { end, skip, text, fault };

// Reads the next whole line into the reader's text; lines longer than the
// capacity are refused.
line_kind read_line(columns_reader& r, std::string_view& line, int32_t& number,
                    read_problem& problem) {
  std::size_t used = 0;
  number = r.next_line;
  bool any = false;
  for (;;) {
    // The first piece came out of the source before this reader started, so it is taken from
    // r.piece once; reading straight on would lose it.
    if (r.first_pending) {
      r.first_pending = false;
    } else if (!read_line_piece(*r.source, r.piece)) {
      break;
    }
    any = true;
    std::string_view piece = r.piece.text;
    // The line feed counts too: 255 characters and a line feed fit in the 256, one character more
    // is refused. Testing before the copy keeps memcpy inside r.text.
    if (used + piece.size() > r.text.size()) {
      set_problem(problem, number, "a line longer than %d characters",
                  static_cast<int>(columns_line_capacity));
      return line_kind::fault;
    }
    std::memcpy(r.text.data() + used, piece.data(), piece.size());
    used += piece.size();
    if (piece.back() == '\n') break;
  }
  // A last line without a line feed still counts as a line; the end is reported only when no piece
  // came at all.
  if (!any) return line_kind::end;
  // Counted before the line is sorted into kinds, so blank and comment lines keep their place in
  // the numbers that problems report.
  ++r.next_line;
  line = std::string_view(r.text.data(), used);
  std::size_t i = reader_tokens::skip_spaces_and_tabs(line, 0);
  if (is_blank_line(line) || line[i] == '#') return line_kind::skip;
  return line_kind::text;
}

bool take_header(columns_reader& r, const std::array<std::string_view, 3>& fields,
                 std::size_t count, int32_t number, read_problem& problem) {
  if (count != 3) {
    set_problem(problem, number, "a header of %d columns; a table has three: cdp time velocity",
                static_cast<int>(count));
    return false;
  }
  r.seconds = names_seconds(unquoted(fields[1]));
  return true;
}

// The CDP goes into r.row before time and velocity are checked, so after false r.row may mix two
// rows and must not be used.
bool take_row(columns_reader& r, const std::array<std::string_view, 3>& fields, std::size_t count,
              int32_t number, read_problem& problem) {
  if (count != 3) {
    // split_fields stops counting at one past the capacity, so a row of seven fields arrives here
    // as 4 and is reported as "more than 3".
    set_problem(problem, number, "%s%d fields; a row holds three: cdp time velocity",
                count > 3 ? "more than " : "", static_cast<int>(count > 3 ? 3 : count));
    return false;
  }
  if (!cdp_field_value(fields[0], r.row.cdp)) {
    set_problem(problem, number, "\"%.*s\" is not a CDP number (0 to 9999999)",
                static_cast<int>(fields[0].size()), fields[0].data());
    return false;
  }
  double values[2] = {0.0, 0.0};
  for (int k = 0; k < 2; ++k) {
    std::string_view field = fields[static_cast<std::size_t>(k + 1)];
    const char* what = k == 0 ? "time" : "velocity";
    if (!decimal_field_value(field, values[k])) {
      set_problem(problem, number, "%s \"%.*s\" is not a number", what,
                  static_cast<int>(field.size()), field.data());
      return false;
    }
    // Scaling comes before the limit test, so the limit holds in milliseconds: 1.5 s becomes 1500
    // and passes, 10000 s becomes 10000000 and is refused.
    if (k == 0 && r.seconds) values[k] *= 1000.0;
    if (!(values[k] >= -largest_field_value && values[k] <= largest_field_value)) {
      set_problem(problem, number, "%s \"%.*s\" is beyond %s", what, static_cast<int>(field.size()),
                  field.data(), k == 0 && r.seconds ? "9999.999 s" : "9999999");
      return false;
    }
  }
  r.row.pair = velocity_pair{static_cast<float>(values[0]), static_cast<float>(values[1])};
  r.row.line = number;
  return true;
}

// Reads the next row; line_kind::end at the end of the data.
line_kind next_row(columns_reader& r, read_problem& problem) {
  for (;;) {
    std::string_view line;
    int32_t number = 0;
    const line_kind kind = read_line(r, line, number, problem);
    if (kind == line_kind::skip) continue;
    if (kind != line_kind::text) return kind;
    std::array<std::string_view, 3> fields;
    const std::size_t count = split_fields(line, fields);
    double ignored = 0.0;
    if (r.header_allowed && !decimal_field_value(fields[0], ignored)) {
      r.header_allowed = false;
      if (!take_header(r, fields, count, number, problem)) return line_kind::fault;
      continue;
    }
    // The first row closes the chance of a header as well, so a line of column names further down
    // is refused as a bad row.
    r.header_allowed = false;
    return take_row(r, fields, count, number, problem) ? line_kind::text : line_kind::fault;
  }
}

void add_pair(velocity_function& function, function_place& place, const columns_row& row) {
  // Past max_pairs rows are counted but not stored, so pairs_given tells a caller that the
  // function was cut. The line number is stored first, while pair_count is still the index of the
  // new pair.
  if (place.pairs_given < max_pairs) {
    place.pair_lines[static_cast<std::size_t>(function.pair_count)] = row.line;
    append_pair(function, row.pair);
  }
  ++place.pairs_given;
}

}  // namespace

bool names_seconds(std::string_view name) {
  std::array<char, 64> lower{};
  const std::size_t n = name.size() < lower.size() ? name.size() : lower.size();
  for (std::size_t i = 0; i < n; ++i) lower[i] = ascii_lower(name[i]);
  std::string_view text(lower.data(), n);
  if (text.find("sec") != std::string_view::npos) return true;
  // One closing bracket is dropped so that the unit's last letter can be tested: "twt(s)" becomes
  // "twt(s", whose "s" follows '(' and means seconds, while in "twt(ms)" the "s" follows 'm' and
  // does not.
  if (!text.empty() && (text.back() == ')' || text.back() == ']')) text.remove_suffix(1);
  if (text.empty() || text.back() != 's') return false;
  if (text.size() == 1) return true;
  const char before = text[text.size() - 2];
  return before == '(' || before == '[' || before == '_' || before == '-' || before == '/';
}

void start_columns_reader(columns_reader& reader, line_source& source, std::string_view first,
                          int32_t first_line) {
  reader.source = &source;
  std::memcpy(reader.piece.buffer.data(), first.data(), first.size());
  reader.piece.text = std::string_view(reader.piece.buffer.data(), first.size());
  // An empty piece must not be pending, because read_line looks at the last character of each
  // piece it takes.
  reader.first_pending = !first.empty();
  reader.next_line = first_line;
  reader.header_allowed = true;
  reader.seconds = false;
  reader.row_pending = false;
}

status_code read_columns_function(columns_reader& reader, velocity_function& function,
                                  function_place& place, read_problem& problem) {
  if (!reader.row_pending) {
    const line_kind kind = next_row(reader, problem);
    if (kind == line_kind::fault) return status_malformed;
    if (kind == line_kind::end) return status_nothing;
  }
  start_function(function);
  cdp_label(reader.row.cdp, function.label);
  place.line = reader.row.line;
  place.pairs_given = 0;
  // Kept apart because next_row overwrites reader.row with each row it reads.
  const int32_t cdp = reader.row.cdp;
  add_pair(function, place, reader.row);
  reader.row_pending = false;
  for (;;) {
    const line_kind kind = next_row(reader, problem);
    if (kind == line_kind::fault) return status_malformed;
    if (kind == line_kind::end) break;
    // Only neighbouring rows are joined: CDPs 100, 100, 200, 100 give three functions, the last
    // one labelled 100 again.
    if (reader.row.cdp != cdp) {
      reader.row_pending = true;
      break;
    }
    add_pair(function, place, reader.row);
  }
  return status_go_on;
}
