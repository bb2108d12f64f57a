// Cutting a listing into chunks at its empty lines.
#include "convert/listing_chunks.h"

#include <algorithm>
#include <cstring>

namespace {

// Reads more of the file into chunk, up to `up_to` bytes in all.
void read_more(listing_feed& feed, text_buffer& chunk, std::size_t up_to) {
  while (!feed.at_end && chunk.size < up_to) {
    const std::size_t room = up_to - chunk.size;
    char* at = text_buffer_room(chunk, room);
    const std::size_t n = std::fread(at, 1, room, feed.file);
    chunk.size += n;
    // A short count goes round again; 0 with room left means the end or a read error, and either
    // stops further reading.
    if (n == 0) feed.at_end = true;
  }
}

}  // namespace

std::size_t last_cut(std::string_view bytes) {
  std::size_t end = bytes.size();
  while (end >= 2) {
    const void* found = memrchr(bytes.data(), '\n', end);
    if (found == nullptr) return 0;
    const std::size_t lf = static_cast<std::size_t>(static_cast<const char*>(found) - bytes.data());
    if (lf >= 1 && bytes[lf - 1] == '\n') return lf + 1;
    // The byte before this line feed is not one, so both are passed over: in "ab\ncd" the line
    // feed at 2 sets end to 1 and the result is 0.
    end = lf >= 1 ? lf - 1 : 0;
  }
  return 0;
}

chunk_status next_chunk(listing_feed& feed, text_buffer& chunk) {
  chunk.size = 0;
  if (feed.carry.size > 0) {
    std::memcpy(text_buffer_room(chunk, feed.carry.size), feed.carry.bytes.get(), feed.carry.size);
    chunk.size = feed.carry.size;
    feed.carry.size = 0;
  }
  read_more(feed, chunk, chunk_target);
  for (;;) {
    // After the end the remainder goes out whole, even with empty lines inside.
    if (feed.at_end) return chunk.size > 0 ? chunk_status::last : chunk_status::none;
    const std::size_t cut = last_cut(std::string_view(chunk.bytes.get(), chunk.size));
    if (cut > 0) {
      const std::size_t rest = chunk.size - cut;
      if (rest > 0) std::memcpy(text_buffer_room(feed.carry, rest), chunk.bytes.get() + cut, rest);
      feed.carry.size = rest;
      chunk.size = cut;
      return chunk_status::chunk;
    }
    if (chunk.size >= chunk_limit) return chunk_status::uncut;
    // Without a cut the limit on the chunk rises by 128 KiB a turn, from 128 to 256, 384 and 512,
    // where it is uncut.
    read_more(feed, chunk, std::min(chunk_limit, chunk.size + chunk_target));
  }
}

namespace {

// A call that reaches head's end returns short, and the next one goes on with file; 0 tells the
// stream of the end, -1 of an error.
ssize_t read_joined(void* cookie, char* buffer, std::size_t size) {
  joined_input& input = *static_cast<joined_input*>(cookie);
  if (input.at < input.head.size()) {
    const std::size_t n = std::min(size, input.head.size() - input.at);
    std::memcpy(buffer, input.head.data() + input.at, n);
    input.at += n;
    return static_cast<ssize_t>(n);
  }
  const std::size_t n = std::fread(buffer, 1, size, input.file);
  if (n == 0 && std::ferror(input.file) != 0) return -1;
  return static_cast<ssize_t>(n);
}

}  // namespace

// The stream keeps input's address, so input must outlive it; with no close function set, closing
// the stream leaves input.file open.
std::FILE* open_joined_input(joined_input& input) {
  cookie_io_functions_t functions{};
  functions.read = read_joined;
  return fopencookie(&input, "r", functions);
}
