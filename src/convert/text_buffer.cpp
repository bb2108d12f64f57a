// A growing byte buffer.
#include "convert/text_buffer.h"

#include <cstring>
#include <new>
#include <utility>

bool reserve_text_buffer(text_buffer& buffer, std::size_t capacity) {
  if (buffer.capacity >= capacity) return true;
  std::unique_ptr<char[]> grown(new (std::nothrow) char[capacity]);  // not zeroed
  if (grown == nullptr) return false;
  if (buffer.size > 0) std::memcpy(grown.get(), buffer.bytes.get(), buffer.size);
  buffer.bytes = std::move(grown);
  buffer.capacity = capacity;
  return true;
}

char* text_buffer_room(text_buffer& buffer, std::size_t room) {
  if (buffer.capacity - buffer.size < room) {
    std::size_t capacity = buffer.capacity < 4096 ? 4096 : buffer.capacity;
    while (capacity - buffer.size < room) capacity *= 2;
    // Out of memory here is what it is for any container.
    if (!reserve_text_buffer(buffer, capacity)) throw std::bad_alloc();
  }
  return buffer.bytes.get() + buffer.size;
}
