#pragma once
// Output gathered in one large block and handed to its stream a block at a
// time: the converter writes millions of short lines, and one large write
// costs far less than a stream call for each of them.
#include <array>
#include <cstddef>
#include <cstdio>

constexpr std::size_t text_block_capacity = std::size_t{1} << 18;  // bytes held before a write

struct text_block {
  std::FILE* out = nullptr;
  std::size_t size = 0;
  std::array<char, text_block_capacity> bytes;
};

// Where the next bytes go, with room for at least room bytes (at most
// text_block_capacity): what the block holds is written first when it has
// less room. The caller adds what it put there to block.size.
char* text_block_room(text_block& block, std::size_t room);

// Writes what the block holds to its stream (errors are left to the
// stream's error flag) and empties it.
void flush_text_block(text_block& block);
