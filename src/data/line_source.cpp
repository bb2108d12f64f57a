// Line pieces from a file or from memory, with the line ends of DOS text
// mode: CR LF reads as LF, a lone CR stays in the line.
#include <algorithm>

#include "data/velocity_reader.h"

line_source memory_line_source(std::string_view bytes) {
  line_source source;
  source.memory = bytes;
  source.length = bytes.size();
  return source;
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
  return source.length > 0;
}

// Copies bytes up to the next LF or CR into piece, at most `room` of them.
std::size_t copy_plain_bytes(line_source& source, line_piece& piece, std::size_t room) {
  const char* bytes = source_bytes(source) + source.position;
  std::size_t available = std::min(source.length - source.position, room);
  std::size_t n = 0;
  char* out = piece.text.data() + piece.length;
  while (n < available && bytes[n] != '\n' && bytes[n] != '\r') {
    out[n] = bytes[n];
    ++n;
  }
  source.position += n;
  piece.length = static_cast<int16_t>(piece.length + n);
  return n;
}

}  // namespace

bool read_line_piece(line_source& source, line_piece& piece) {
  piece.length = 0;
  while (piece.length < line_piece_capacity && fill(source)) {
    std::size_t room = static_cast<std::size_t>(line_piece_capacity - piece.length);
    if (copy_plain_bytes(source, piece, room) == room) break;
    if (source.position == source.length) continue;  // chunk used up: read on
    char c = source_bytes(source)[source.position++];
    if (c == '\r' && fill(source) && source_bytes(source)[source.position] == '\n') {
      ++source.position;
      c = '\n';
    }
    piece.text[static_cast<std::size_t>(piece.length++)] = c;
    if (c == '\n') break;
  }
  return piece.length > 0;
}
