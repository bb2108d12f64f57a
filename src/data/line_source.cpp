// Line pieces from a file or from memory: LF, CR LF and a lone CR each end
// a line, and each reads as LF.
#include "data/line_source.h"

#include <algorithm>
#include <cstring>

line_source memory_line_source(std::string_view bytes) {
  line_source source;
  source.memory = bytes;
  source.length = bytes.size();
  return source;
}

void point_line_source(line_source& source, std::string_view bytes) {
  source.file = nullptr;
  source.memory = bytes;
  source.position = 0;
  source.length = bytes.size();
  source.carriage_return = 0;
  source.carriage_return_known = false;
}

line_source file_line_source(std::FILE* file) {
  line_source source;
  source.file = file;
  return source;
}

namespace {

const char* source_bytes(const line_source& source) {
  return source.file != nullptr ? source.chunk.data() : source.memory.data();
}

// Makes at least one unread byte available; false at the end of the data.
// A read error ends the data like the end of the file.
bool fill(line_source& source) {
  if (source.position < source.length) return true;
  if (source.file == nullptr) return false;
  source.length = std::fread(source.chunk.data(), 1, source.chunk.size(), source.file);
  source.position = 0;
  source.carriage_return_known = false;
  return source.length > 0;
}

// The index of the first CR at or after the position in the current bytes,
// or their length when there is none. Looked for again only once the
// position has passed the one found, so a file without CRs is searched
// once a chunk.
std::size_t next_carriage_return(line_source& source) {
  if (source.carriage_return_known && source.carriage_return >= source.position) {
    return source.carriage_return;
  }
  const char* bytes = source_bytes(source);
  const void* cr = std::memchr(bytes + source.position, '\r', source.length - source.position);
  source.carriage_return = cr != nullptr
                               ? static_cast<std::size_t>(static_cast<const char*>(cr) - bytes)
                               : source.length;
  source.carriage_return_known = true;
  return source.carriage_return;
}

// The common case: a whole line that lies in the current bytes and fits one
// piece. A line ending in LF is handed out in place; one ending in CR LF or
// in a lone CR is copied with LF alone. False when none applies, or when a
// CR is the last byte at hand (whether LF follows is not known yet);
// nothing is read then.
bool take_whole_line(line_source& source, line_piece& piece) {
  const char* bytes = source_bytes(source) + source.position;
  constexpr std::size_t capacity = line_piece_capacity;
  const std::size_t available = source.length - source.position;
  std::size_t reach = std::min(available, capacity + 1);
  const void* lf = std::memchr(bytes, '\n', reach);
  if (lf != nullptr) reach = static_cast<std::size_t>(static_cast<const char*>(lf) - bytes) + 1;
  const std::size_t keep = next_carriage_return(source) - source.position;
  if (keep >= reach) {  // no CR in the line
    if (lf == nullptr || reach > capacity) return false;
    piece.text = std::string_view(bytes, reach);
    source.position += reach;
    return true;
  }
  if (keep + 1 >= available || keep + 1 > capacity) return false;
  const std::size_t n = bytes[keep + 1] == '\n' ? keep + 2 : keep + 1;
  std::memcpy(piece.buffer.data(), bytes, keep);
  piece.buffer[keep] = '\n';
  piece.text = std::string_view(piece.buffer.data(), keep + 1);
  source.position += n;
  return true;
}

// Copies bytes up to the next LF or CR into the buffer after `used`
// characters, at most `room` of them; returns how many.
std::size_t copy_plain_bytes(line_source& source, line_piece& piece, std::size_t used,
                             std::size_t room) {
  const char* bytes = source_bytes(source) + source.position;
  std::size_t n = std::min(source.length - source.position, room);
  if (const void* lf = std::memchr(bytes, '\n', n)) n = static_cast<const char*>(lf) - bytes;
  if (const void* cr = std::memchr(bytes, '\r', n)) n = static_cast<const char*>(cr) - bytes;
  std::memcpy(piece.buffer.data() + used, bytes, n);
  source.position += n;
  return n;
}

// Any other piece, built in the buffer: CR LF across chunks, long lines,
// the last line without LF.
std::size_t build_piece(line_source& source, line_piece& piece) {
  std::size_t used = 0;
  while (used < std::size_t{line_piece_capacity} && fill(source)) {
    std::size_t room = line_piece_capacity - used;
    used += copy_plain_bytes(source, piece, used, room);
    if (used == std::size_t{line_piece_capacity}) break;
    if (source.position == source.length) continue;  // chunk used up: read on
    char c = source_bytes(source)[source.position++];
    if (c == '\r') {  // CR LF or a lone CR: one line end
      if (fill(source) && source_bytes(source)[source.position] == '\n') ++source.position;
      c = '\n';
    }
    piece.buffer[used++] = c;
    if (c == '\n') break;
  }
  return used;
}

}  // namespace

bool read_line_piece(line_source& source, line_piece& piece) {
  if (!fill(source)) {
    piece.text = {};
    return false;
  }
  if (take_whole_line(source, piece)) return true;
  piece.text = std::string_view(piece.buffer.data(), build_piece(source, piece));
  return !piece.text.empty();
}
