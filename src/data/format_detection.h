#pragma once
// Telling the format of a source by its first line that is not blank (nor
// a comment, for the formats that have comments), which is handed on to
// the grammar of that format:
// - a HANDVEL line: the define format (define_reader.h);
// - a line beginning with "cdp=", "tnmo=" or "vnmo=": an SU par file
//   (su_reader.h);
// - a line of three numbers separated by spaces, tabs or commas, or a
//   header of three column names whose first begins with "cdp" or "cmp"
//   (any case): a column table (columns_reader.h);
// - a line beginning with '#': a comment of a par file or a column table
//   when the next line that is neither blank nor a comment is one of
//   theirs (looked for in the bytes already read, never past them);
//   otherwise the comment line is the first line of a listing;
// - a line with a NUL byte or mostly other control bytes and bytes above
//   127, or the start of a SEG-Y card header: refused;
// - any other line: the iso format, which must begin with it (an iso
//   source whose first line is blank holds no data);
// - no line that is not blank: refused as empty.
#include <cstdint>

#include "data/line_source.h"
#include "data/read_problem.h"

enum class source_format { no_data, iso, define, su, columns, binary, segy, empty };

struct detected_source {
  source_format format = source_format::no_data;
  int32_t line = 0;      // line number of the first line handed on (1 for the first)
  read_problem problem;  // why a binary, SEG-Y or empty source is refused
};

// Reads up to the first line that is not blank, left in first (empty text
// when there is none), and tells the format by it.
detected_source detect_source_format(line_source& source, line_piece& first);

// True for the formats detection refuses: a binary, SEG-Y or empty source.
constexpr bool is_refused_format(source_format format) {
  return format == source_format::binary || format == source_format::segy ||
         format == source_format::empty;
}

// The format in the program's words, with its article ("an SU par file").
const char* format_description(source_format format);

// True when a piece ends its line (the rest of a longer line is the next piece).
inline bool ends_line(std::string_view piece) {
  return !piece.empty() && piece.back() == '\n';
}
