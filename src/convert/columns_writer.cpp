// Rows of a column table.
#include "convert/columns_writer.h"

#include "data/reader_tokens.h"
#include "data/rounded_text.h"
#include "data/text_field.h"

namespace {

double written_value(float value) {
  return value == 0.0f ? 0.0 : double{value};
}

}  // namespace

void write_columns_function(columns_writer& writer, const velocity_function& function) {
  if (writer.count++ == 0) std::fputs("cdp,time_ms,velocity\n", writer.out);
  const int cdp = static_cast<int>(text_integer_value(text_of(function.label)));
  for (int k = 0; k < pairs_in_use(function); ++k) {
    const velocity_pair& pair = function.pairs[static_cast<std::size_t>(k)];
    char time[rounded_text_capacity], velocity[rounded_text_capacity];
    rounded_text(written_value(pair.time), time);
    rounded_text(written_value(pair.velocity), velocity);
    std::fprintf(writer.out, "%d,%s,%s\n", cdp, time, velocity);
  }
}
