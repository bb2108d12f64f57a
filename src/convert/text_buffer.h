#pragma once
// Bytes composed in memory that grow as needed: the text of one batch of
// functions, written out whole when its turn comes.
#include <cstddef>
#include <memory>

struct text_buffer {
  std::unique_ptr<char[]> bytes;
  std::size_t size = 0;
  std::size_t capacity = 0;
};

// Where the next bytes go, with room for at least room bytes: the buffer
// grows (keeping what it holds) when it has less. The caller adds what it
// put there to buffer.size.
char* text_buffer_room(text_buffer& buffer, std::size_t room);
