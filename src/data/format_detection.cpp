// The first line that is not blank, and the format it belongs to.
#include "data/format_detection.h"

#include <cstring>

#include "data/define_reader.h"
#include "data/field_values.h"
#include "data/reader_tokens.h"

namespace {

using reader_tokens::skip_spaces_and_tabs;

bool starts_with_ignoring_case(std::string_view text, std::string_view word) {
  return text.size() >= word.size() && equals_ignoring_case(text.substr(0, word.size()), word);
}

bool is_columns_line(std::string_view line) {
  std::array<std::string_view, 3> fields;
  if (split_fields(line, fields) != 3) return false;
  double value = 0.0;
  int numbers = 0;
  for (std::string_view f : fields) numbers += decimal_field_value(f, value) ? 1 : 0;
  if (numbers == 3) return true;
  std::string_view first = unquoted(fields[0]);
  return numbers == 0 &&
         (starts_with_ignoring_case(first, "cdp") || starts_with_ignoring_case(first, "cmp"));
}

bool is_su_line(std::string_view line) {
  std::string_view rest = line.substr(skip_spaces_and_tabs(line, 0));
  for (std::string_view name : {"cdp=", "tnmo=", "vnmo="}) {
    if (rest.substr(0, name.size()) == name) return true;
  }
  return false;
}

bool is_comment_line(std::string_view line) {
  std::size_t i = skip_spaces_and_tabs(line, 0);
  return i < line.size() && line[i] == '#';
}

// A binary or SEG-Y first line; sets the problem when it is one.
source_format binary_kind(std::string_view line, int32_t line_number, read_problem& problem) {
  if (std::memchr(line.data(), '\0', line.size()) != nullptr) {
    set_problem(problem, 0, "line %d holds a NUL byte", static_cast<int>(line_number));
    return source_format::binary;
  }
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(line[i]); };
  // A SEG-Y file begins with its card header: "C 1" or "C01" in EBCDIC
  // (C3 40 F1, C3 F0 F1) or in ASCII without line ends.
  if (line.size() >= 3 && byte(0) == 0xC3 && (byte(1) == 0x40 || byte(1) == 0xF0)) {
    set_problem(problem, 0, "it begins with an EBCDIC card header");
    return source_format::segy;
  }
  if (line.size() == line_piece_capacity && !ends_line(line) &&
      (line.substr(0, 4) == "C 1 " || line.substr(0, 4) == "C01 ")) {
    set_problem(problem, 0, "it begins with a card header without line ends");
    return source_format::segy;
  }
  std::size_t odd = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const unsigned char c = byte(i);
    if (c >= 0x80 || c == 0x7F || (c < 0x20 && !is_white_char(static_cast<char>(c)))) ++odd;
  }
  if (odd * 4 > line.size()) {
    set_problem(problem, 0, "line %d is mostly control bytes and bytes above 127",
                static_cast<int>(line_number));
    return source_format::binary;
  }
  return source_format::no_data;
}

// The format a line that is not blank nor a comment names, or no_data for
// a listing's line.
source_format field_format_of(std::string_view line) {
  if (is_su_line(line)) return source_format::su;
  if (is_columns_line(line)) return source_format::columns;
  return source_format::no_data;
}

// After a first line that is a comment: the format of the next line that
// is neither blank nor a comment, looked for in the bytes already read.
source_format format_after_comment(const line_source& source, std::string_view first) {
  const char* bytes = source.file != nullptr ? source.chunk.data() : source.memory.data();
  line_source ahead = memory_line_source(
      std::string_view(bytes + source.position, source.length - source.position));
  const bool more_in_file =
      source.file != nullptr && source.length == source.chunk.size() && !std::feof(source.file);
  bool line_start = ends_line(first);
  line_piece piece;
  while (read_line_piece(ahead, piece)) {
    const bool starts = line_start;
    line_start = ends_line(piece.text);
    // The rest of a longer line goes with its first piece.
    if (!starts || is_blank_line(piece.text) || is_comment_line(piece.text)) continue;
    const bool cut = !ends_line(piece.text) && ahead.position == ahead.length && more_in_file;
    if (cut && !is_su_line(piece.text)) return source_format::no_data;
    return field_format_of(piece.text);
  }
  return source_format::no_data;
}

}  // namespace

detected_source detect_source_format(line_source& source, line_piece& first) {
  detected_source found;
  bool leading_blank = false;
  bool any_bytes = false;
  int32_t line = 1;
  while (read_line_piece(source, first)) {
    any_bytes = true;
    if (!is_blank_line(first.text)) {
      found.line = line;
      found.format = binary_kind(first.text, line, found.problem);
      if (found.format != source_format::no_data) return found;
      if (is_handvel_line(first.text)) {
        found.format = source_format::define;
        return found;
      }
      found.format = field_format_of(first.text);
      if (found.format == source_format::no_data && is_comment_line(first.text)) {
        found.format = format_after_comment(source, first.text);
      }
      if (found.format == source_format::no_data && !leading_blank) {
        found.format = source_format::iso;
      }
      return found;
    }
    leading_blank = true;
    if (ends_line(first.text)) ++line;
  }
  first.text = {};
  found.format = source_format::empty;
  set_problem(found.problem, 0, any_bytes ? "it holds only blank lines" : "it is empty");
  return found;
}

const char* format_description(source_format format) {
  switch (format) {
    case source_format::iso:
      return "a listing";
    case source_format::define:
      return "HANDVEL cards";
    case source_format::su:
      return "an SU par file";
    case source_format::columns:
      return "a column table";
    case source_format::binary:
      return "a binary file";
    case source_format::segy:
      return "a SEG-Y file";
    case source_format::empty:
      return "an empty file";
    case source_format::no_data:
      break;
  }
  return "a listing without data";
}
