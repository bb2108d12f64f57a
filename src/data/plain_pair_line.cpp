// Plain pair lines and empty lines scanned in place, without a line piece.
#include "data/plain_pair_line.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "data/reader_tokens.h"
#include "data/text_field.h"

namespace {

using reader_tokens::skip_spaces_and_tabs;

constexpr std::size_t plain_token_digits = 7;  // digits of one token, as the grammar cuts them

// The digits at i, at most one more than a token holds (so that a longer
// run is told and the sum stays small); i moves past them.
std::size_t take_digits(const char* bytes, std::size_t& i, std::size_t end, int32_t& value) {
  const std::size_t first = i;
  const std::size_t stop = std::min(end, first + plain_token_digits + 1);
  int32_t sum = 0;
  while (i < stop && is_digit(bytes[i])) sum = sum * 10 + (bytes[i++] - '0');
  value = sum;
  return i - first;
}

// One plain pair line from at; the index past its line feed, or 0 when the
// line is not one.
std::size_t plain_pair_line(const char* bytes, std::size_t at, std::size_t length,
                            velocity_pair& pair) {
  // The line feed must be the piece's last character at the latest.
  const std::size_t end = std::min(length, at + static_cast<std::size_t>(line_piece_capacity));
  const std::string_view line(bytes, end);  // the bytes up to where the line must end
  std::size_t i = skip_spaces_and_tabs(line, at);
  int32_t time = 0;
  const std::size_t time_digits = take_digits(bytes, i, end, time);
  if (time_digits == 0 || time_digits > plain_token_digits) return 0;
  const std::size_t gap = i;
  i = skip_spaces_and_tabs(line, i);
  if (i == gap) return 0;
  int32_t velocity = 0;
  const std::size_t velocity_digits = take_digits(bytes, i, end, velocity);
  if (velocity_digits == 0 || velocity_digits > plain_token_digits) return 0;
  if (i >= end || bytes[i] != '\n') return 0;
  pair.time = static_cast<float>(time);
  pair.velocity = static_cast<float>(velocity);
  return i + 1;
}

}  // namespace

int take_plain_pair_lines(line_source& source, velocity_pair* pairs, int room) {
  const char* bytes = source.file != nullptr ? source.chunk.data() : source.memory.data();
  std::size_t at = source.position;
  int n = 0;
  while (n < room && at < source.length) {
    const std::size_t next = plain_pair_line(bytes, at, source.length, pairs[n]);
    if (next == 0) break;
    at = next;
    ++n;
  }
  // No CR lies before the new position, so a CR the source has found
  // beyond it stays the first one.
  source.position = at;
  return n;
}

bool take_empty_line(line_source& source) {
  const char* bytes = source.file != nullptr ? source.chunk.data() : source.memory.data();
  if (source.position >= source.length || bytes[source.position] != '\n') return false;
  ++source.position;
  return true;
}
