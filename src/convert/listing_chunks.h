#pragma once
// A listing cut into chunks that can be read apart, on several threads.
// Each chunk but the last ends just after an empty line (two line feeds
// in a row). Whatever the listing's grammar is doing when it comes to such
// a line, the line ends it: a block of pairs ends there, and so does the
// skipping after a function's 50th pair; where a label is expected, the
// data ends. So the next chunk, read from its first line as a label line,
// gives what reading the whole listing in turn gives, unless the data has
// already ended before it.
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "convert/text_buffer.h"

constexpr std::size_t chunk_target = std::size_t{128} << 10;  // bytes a chunk is cut from
constexpr std::size_t chunk_limit = std::size_t{512} << 10;   // bytes of a chunk, at most

struct listing_feed {
  std::FILE* file = nullptr;
  text_buffer carry;    // bytes read beyond the last cut, the next chunk's first
  bool at_end = false;  // the file gave its end or an error
};

enum class chunk_status {
  none,   // nothing is left
  chunk,  // a chunk that ends at a cut
  last,   // the rest of the input, which need not end at a cut
  uncut,  // chunk_limit bytes or more without a cut: all of them are in the chunk
};

// Fills chunk (emptied first) with the feed's carry and more of its file,
// at most chunk_limit bytes in all (and the carry stays below that).
chunk_status next_chunk(listing_feed& feed, text_buffer& chunk);

// Where bytes can be cut: just after their last two line feeds in a row;
// 0 when there are none.
std::size_t last_cut(std::string_view bytes);

// A stream that reads head's bytes, then the rest of file: the input of a
// listing read in turn from where its chunks stop. head must stay as it
// is while the stream is open; a read error of file is the stream's too.
struct joined_input {
  std::string_view head;
  std::size_t at = 0;
  std::FILE* file = nullptr;
};
std::FILE* open_joined_input(joined_input& input);
