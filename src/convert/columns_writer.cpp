// Rows of a column table.
#include "convert/columns_writer.h"

#include <charconv>
#include <cstring>
#include <string_view>

#include "data/reader_tokens.h"
#include "data/rounded_text.h"
#include "data/text_field.h"

namespace {

double written_value(float value) {
  return value == 0.0f ? 0.0 : double{value};
}

}  // namespace

void write_columns_function(columns_writer& writer, const velocity_function& function) {
  constexpr std::string_view header = "cdp,time_ms,velocity\n";
  constexpr std::size_t row_room = 16 + 2 * rounded_text_capacity;
  text_block& block = *writer.block;
  if (writer.count++ == 0) {
    std::memcpy(text_block_room(block, header.size()), header.data(), header.size());
    block.size += header.size();
  }
  const int32_t cdp = text_integer_value(text_of(function.label));
  for (int k = 0; k < pairs_in_use(function); ++k) {
    const velocity_pair& pair = function.pairs[static_cast<std::size_t>(k)];
    char* const row = text_block_room(block, row_room);
    char* at = std::to_chars(row, row + 16, cdp).ptr;
    *at++ = ',';
    at += rounded_text(written_value(pair.time), at);
    *at++ = ',';
    at += rounded_text(written_value(pair.velocity), at);
    *at++ = '\n';
    block.size += static_cast<std::size_t>(at - row);
  }
}
