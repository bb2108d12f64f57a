#pragma once
// Where the cursor's image buffers come from. A buffer is taken from the
// heap; when the heap has none, from one of two fixed blocks kept here (one
// per view that can hold a cursor at the same time); when neither fits, the
// cursor runs without a buffer and is erased by overdrawing it.
#include <cstddef>

constexpr std::size_t cursor_fixed_block_bytes = 16384;

// The heap allocation used for cursor buffers; tests replace it to make the
// heap fail. nullptr restores std::malloc.
using cursor_allocator = void* (*)(std::size_t);
void set_cursor_allocator(cursor_allocator allocate);

// A buffer of size bytes, or nullptr when there is none.
void* take_cursor_buffer(std::size_t size);
// Gives back a buffer from take_cursor_buffer (nullptr is allowed).
void give_back_cursor_buffer(void* buffer);
