// Rows of a column table.
#include "convert/columns_writer.h"

#include <charconv>

#include "data/reader_tokens.h"
#include "data/rounded_text.h"
#include "data/text_field.h"

// Appends one line per pair in use, writing each straight into room reserved in the buffer, whose
// size grows only once the line is complete.
void compose_columns_rows(const velocity_function& function, text_buffer& text) {
  // The 16 covers a CDP of at most 11 characters, two commas and the newline.
  constexpr std::size_t row_room = 16 + 2 * rounded_text_capacity;
  const int32_t cdp = text_integer_value(text_of(function.label));
  for (int k = 0; k < pairs_in_use(function); ++k) {
    const velocity_pair& pair = function.pairs[static_cast<std::size_t>(k)];
    char* const row = text_buffer_room(text, row_room);
    char* at = std::to_chars(row, row + 16, cdp).ptr;
    *at++ = ',';
    at += rounded_text(without_negative_zero(pair.time), at);
    *at++ = ',';
    at += rounded_text(without_negative_zero(pair.velocity), at);
    *at++ = '\n';
    text.size += static_cast<std::size_t>(at - row);
  }
}
