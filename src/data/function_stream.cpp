// One function at a time from any of the four grammars, lines counted.
#include "data/function_stream.h"

#include <cstring>

#include "data/define_reader.h"
#include "data/iso_reader.h"
#include "data/plain_pair_line.h"
#include "data/reader_tokens.h"
#include "data/text_field.h"

namespace {

bool next_piece(function_stream& s, line_piece& piece, int32_t& line) {
  if (!read_line_piece(*s.source, piece)) return false;
  line = s.next_line;
  if (ends_line(piece.text)) ++s.next_line;
  return true;
}

// Copies the text, because a piece's view may point into the source's chunk and lasts only until
// the next read. The text must fit one piece (line_piece_capacity), the size of held.buffer.
void hold(function_stream& s, std::string_view text, int32_t line) {
  std::memcpy(s.held.buffer.data(), text.data(), text.size());
  s.held.text = std::string_view(s.held.buffer.data(), text.size());
  s.held_line = line;
  s.held_pending = true;
}

// After the end of a listing's data: the first line that is not blank,
// if any, from start_line on (start_line itself when it is not blank).
void find_rest(function_stream& s, int32_t start_line) {
  // From here read_block returns status_nothing at once, so lines consumed by the search below are
  // never missed as labels.
  s.ended = true;
  if (start_line > 0) {
    s.rest_line = start_line;
    return;
  }
  int32_t line = 0;
  while (next_piece(s, s.piece, line)) {
    if (!is_blank_line(s.piece.text)) {
      s.rest_line = line;
      return;
    }
  }
}

void store_pair(velocity_function& f, function_place& place, const velocity_pair& pair,
                int32_t line) {
  // Stored before append_pair, while pair_count is still the index of the new pair.
  place.pair_lines[static_cast<std::size_t>(f.pair_count)] = line;
  append_pair(f, pair);
}

// Reads the plain pair lines that come next (plain_pair_line.h) into f,
// each on its own line; returns the pairs f then holds.
int take_plain_pairs(function_stream& s, velocity_function& f, function_place& place) {
  const int first = f.pair_count;
  const int n = take_plain_pair_lines(*s.source, f.pairs.data() + first, max_pairs - first);
  for (int k = first; k < first + n; ++k) {
    place.pair_lines[static_cast<std::size_t>(k)] = s.next_line++;  // each ended with its LF
    // These pairs were written straight into f.pairs, not through append_pair, so the extremes
    // must be widened here.
    widen_extremes(f, f.pairs[static_cast<std::size_t>(k)]);
  }
  f.pair_count = static_cast<int16_t>(first + n);
  // Assigned, not added: up to max_pairs every pair given is also stored. With 3 pairs held and 4
  // more taken, slots 3 to 6 get their lines and both counts become 7.
  place.pairs_given = f.pair_count;
  return f.pair_count;
}

// After the 50th pair the grammar skips to an empty line; the pair lines
// in between are counted.
void count_skipped_pairs(function_stream& s, function_place& place) {
  int32_t line = 0;
  while (next_piece(s, s.piece, line)) {
    // Only a line that begins with its line end stops the skip, as in read_iso_pairs; a line of
    // spaces is passed over as no pair.
    if (s.piece.text.front() == '\n' || s.piece.text.front() == '\r') return;
    float time = 0.0f, velocity = 0.0f;
    // Adds to the count without storing: a block of 53 pair lines ends with pair_count 50 and
    // pairs_given 53.
    if (parse_pair(s.piece.text, time, velocity) == status_go_on) ++place.pairs_given;
  }
}

status_code read_block(function_stream& s, velocity_function& f, function_place& place) {
  if (s.ended) return status_nothing;
  int32_t line = 0;
  std::string_view label_line;
  // Detection has already consumed the listing's first line, so the first label comes from held;
  // later labels are read from the source.
  if (s.held_pending) {
    s.held_pending = false;
    label_line = s.held.text;
    line = s.held_line;
  } else {
    if (!next_piece(s, s.piece, line)) return status_nothing;
    // A blank line where a label should stand ends the data, and find_rest looks for the first
    // line after it that has text.
    if (is_blank_line(s.piece.text)) {
      find_rest(s, 0);
      return status_nothing;
    }
    label_line = s.piece.text;
  }
  start_function(f);
  parse_label(label_line, f);
  place.line = line;
  place.pairs_given = 0;
  for (;;) {
    // Each round takes a run of plain lines first, then reads at most one line by pieces, so a
    // line the fast path leaves is still judged by parse_pair before the next run.
    if (s.plain_pairs) {
      if (take_plain_pairs(s, f, place) == max_pairs) {
        count_skipped_pairs(s, place);
        break;
      }
      if (take_empty_line(*s.source)) {
        ++s.next_line;
        break;
      }
    }
    velocity_pair pair;
    if (!next_piece(s, s.piece, line) || is_blank_line(s.piece.text)) break;
    // A line that is no pair line, such as one with a time but no velocity, is ignored and does
    // not end the block.
    if (parse_pair(s.piece.text, pair.time, pair.velocity) != status_go_on) continue;
    store_pair(f, place, pair, line);
    if (++place.pairs_given == max_pairs) {
      count_skipped_pairs(s, place);
      break;
    }
  }
  if (f.pair_count == 0) {
    // A block without pairs ends the data: its label line is the first not read.
    find_rest(s, place.line);
    return status_nothing;
  }
  return status_go_on;
}

// The source only views card_text, so it must be pointed again after the text has grown, and again
// to reread it from the start.
void point_card_source(function_stream& s) {
  point_line_source(s.card_source, s.card_text);
}

// Gathers the lines up to the next HANDVEL line, then reads them twice: once to store the pairs,
// once to count them all.
status_code read_card_function(function_stream& s, velocity_function& f, function_place& place,
                               read_problem& problem) {
  if (!s.held_pending) return status_nothing;
  s.held_pending = false;
  start_function(f);
  parse_handvel_label(s.held.text, f);
  place.line = s.held_line;
  s.card_text.clear();
  int32_t line = 0;
  while (next_piece(s, s.piece, line)) {
    if (is_handvel_line(s.piece.text)) {
      // Kept for the next call, which starts with it. At the end of the data nothing is held, so
      // that call returns status_nothing.
      hold(s, s.piece.text, line);
      break;
    }
    // Checked before appending, so card_text never exceeds the limit of 1048576 bytes. After this
    // refusal no line is held, and further calls return status_nothing.
    if (s.card_text.size() + s.piece.text.size() > card_text_capacity) {
      set_problem(problem, place.line, "CDP %s: more than %zu bytes of card lines", f.label.data(),
                  card_text_capacity);
      return status_malformed;
    }
    s.card_text.append(s.piece.text);
  }
  point_card_source(s);
  read_define_pairs(s.card_source, &f, s.card_next);
  point_card_source(s);
  place.pairs_given = count_define_pairs(s.card_source, s.card_next);
  // Line numbers of single cards are not kept once their text is joined, so each pair gets the
  // line of its HANDVEL label.
  for (int k = 0; k < f.pair_count; ++k) place.pair_lines[static_cast<std::size_t>(k)] = place.line;
  return f.pair_count > 0 ? status_go_on : status_passed_over;
}

// The format a forced grammar reads with, the source's own when none is forced.
source_format format_in_use(const detected_source& found, source_format forced) {
  // Tested first, so a forced grammar cannot override a refusal.
  if (is_refused_format(found.format)) return found.format;
  if (forced == source_format::no_data) return found.format;
  // A listing must begin with its first line.
  if (forced == source_format::iso && found.line > 1) return source_format::no_data;
  return forced;
}

}  // namespace

detected_source open_function_stream(function_stream& stream, line_source& source,
                                     source_format forced) {
  stream.source = &source;
  stream.held_pending = false;
  stream.rest_line = 0;
  stream.ended = false;
  line_piece first;
  const detected_source found = detect_source_format(source, first);
  stream.format = format_in_use(found, forced);
  stream.next_line = found.line + (ends_line(first.text) ? 1 : 0);
  switch (stream.format) {
    case source_format::iso:
    case source_format::define:
      hold(stream, first.text, found.line);
      break;
    case source_format::su:
      start_su_reader(stream.su, source, first.text, found.line);
      break;
    case source_format::columns:
      start_columns_reader(stream.columns, source, first.text, found.line);
      break;
    case source_format::no_data:
      find_rest(stream, found.line);
      break;
    default:
      stream.ended = true;
      break;
  }
  return found;
}

// Runs no detection and holds no line, so the next read_block takes its label directly from
// source.
void resume_listing(function_stream& stream, line_source& source, int32_t next_line,
                    bool data_ended) {
  stream.source = &source;
  stream.format = source_format::iso;
  stream.held_pending = false;
  stream.rest_line = 0;
  stream.ended = false;
  stream.next_line = next_line;
  if (data_ended) find_rest(stream, 0);
}

status_code read_stream_function(function_stream& stream, velocity_function& function,
                                 function_place& place, read_problem& problem) {
  switch (stream.format) {
    case source_format::iso:
      return read_block(stream, function, place);
    case source_format::define:
      // Can fail only for the first line, when this grammar is forced; later held lines have
      // passed is_handvel_line. Clearing held_pending makes the next call report the end.
      if (stream.held_pending && !is_handvel_line(stream.held.text)) {
        set_problem(problem, stream.held_line, "not a HANDVEL line; cards begin with one");
        stream.held_pending = false;
        return status_malformed;
      }
      return read_card_function(stream, function, place, problem);
    case source_format::su:
      return read_su_function(stream.su, function, place, problem);
    case source_format::columns:
      return read_columns_function(stream.columns, function, place, problem);
    case source_format::binary:
    case source_format::segy:
    case source_format::empty:
    case source_format::no_data:
      break;
  }
  return status_nothing;
}
