// The cursor's image buffers: the heap first, then two fixed blocks.
#include "section/plot/cursor_buffer.h"

#include <array>
#include <cstdlib>

namespace {

// Hands out memory from heap_allocate, or std::malloc when that is null, and falls back on two
// static blocks marked by in_use. Giving back compares the address with those blocks to choose
// between clearing the flag and std::free, so a replacement allocator must return nullptr or
// memory that std::free accepts.
cursor_allocator heap_allocate = nullptr;

struct fixed_block {
  alignas(std::max_align_t) unsigned char bytes[cursor_fixed_block_bytes];
  bool in_use = false;
};
std::array<fixed_block, 2> fixed_blocks{};

fixed_block* block_of(void* buffer) {
  for (fixed_block& block : fixed_blocks) {
    if (buffer == static_cast<void*>(block.bytes)) return &block;
  }
  return nullptr;
}

}  // namespace

void set_cursor_allocator(cursor_allocator allocate) {
  heap_allocate = allocate;
}

void* take_cursor_buffer(std::size_t size) {
  void* buffer = heap_allocate != nullptr ? heap_allocate(size) : std::malloc(size);
  if (buffer != nullptr) return buffer;
  // A request of exactly 16384 bytes still gets a block.
  if (size > cursor_fixed_block_bytes) return nullptr;
  for (fixed_block& block : fixed_blocks) {
    if (!block.in_use) {
      block.in_use = true;
      return block.bytes;
    }
  }
  return nullptr;
}

void give_back_cursor_buffer(void* buffer) {
  if (buffer == nullptr) return;
  if (fixed_block* block = block_of(buffer)) {
    block->in_use = false;
    return;
  }
  std::free(buffer);
}
