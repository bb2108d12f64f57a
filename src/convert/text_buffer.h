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

// Makes the buffer hold room for capacity bytes in all (it keeps what it
// holds). False when the memory cannot be had; the buffer is as it was.
bool reserve_text_buffer(text_buffer& buffer, std::size_t capacity);

// Where the next bytes go, with room for at least room bytes: the buffer
// grows (keeping what it holds) when it has less. The caller adds what it
// put there to buffer.size. Buffers whose writers keep within the capacity
// reserved never grow.
char* text_buffer_room(text_buffer& buffer, std::size_t room);
