// A growing byte buffer.
#include "convert/text_buffer.h"

#include <cstring>

char* text_buffer_room(text_buffer& buffer, std::size_t room) {
  if (buffer.capacity - buffer.size < room) {
    std::size_t capacity = buffer.capacity < 4096 ? 4096 : buffer.capacity;
    while (capacity - buffer.size < room) capacity *= 2;
    std::unique_ptr<char[]> grown(new char[capacity]);  // not zeroed: written before read
    if (buffer.size > 0) std::memcpy(grown.get(), buffer.bytes.get(), buffer.size);
    buffer.bytes = std::move(grown);
    buffer.capacity = capacity;
  }
  return buffer.bytes.get() + buffer.size;
}
