// One large write in place of many small ones.
#include "convert/text_block.h"

char* text_block_room(text_block& block, std::size_t room) {
  if (block.bytes.size() - block.size < room) flush_text_block(block);
  return block.bytes.data() + block.size;
}

void flush_text_block(text_block& block) {
  if (block.size > 0) std::fwrite(block.bytes.data(), 1, block.size, block.out);
  block.size = 0;
}
