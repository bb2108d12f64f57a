// Rows of a column table.
#include "convert/columns_writer.h"

#include "data/reader_tokens.h"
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
    std::fprintf(writer.out, "%d,%.0f,%.0f\n", cdp, written_value(pair.time),
                 written_value(pair.velocity));
  }
}
