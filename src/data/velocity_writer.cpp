// The iso and define writers.
#include "data/velocity_writer.h"

#include <cmath>
#include <string_view>

#include "data/text_field.h"

namespace {

// The value handed to "%.0f": one that rounds to zero (to even, as "%.0f"
// rounds, so -0.5 too) is written as 0, since "-0" would read back as no
// number at all.
double written_value(float value) {
  return std::fabs(double{value}) <= 0.5 ? 0.0 : double{value};
}

void write_label(std::FILE* out, const char* format, std::string_view label) {
  std::fprintf(out, format, static_cast<int>(label.size()), label.data());
}

// An empty label is written as "-": an empty label line would be a blank
// line, which the reader takes for the end of the data, while "-" reads back
// as the same empty label. The label "HANDVEL" gets a "-" after it, so that
// its line is no HANDVEL card.
std::string_view iso_label_line(const velocity_function& function) {
  std::string_view label = text_of(function.label);
  if (label.empty()) return empty_label_line;
  if (label == "HANDVEL") return handvel_label_line;
  return label;
}

void write_iso_function(std::FILE* out, const velocity_function& function) {
  write_label(out, "%.*s\n", iso_label_line(function));
  for (int k = 0; k < pairs_in_use(function); ++k) {
    const velocity_pair& pair = function.pairs[static_cast<std::size_t>(k)];
    std::fprintf(out, "%.0f   %.0f\n", written_value(pair.time), written_value(pair.velocity));
  }
  std::fputs("\n", out);
}

void write_define_function(std::FILE* out, const velocity_function& function) {
  write_label(out, "HANDVEL %.*s", text_of(function.label));
  int column = 0;
  for (int k = 0; k < pairs_in_use(function); ++k) {
    const velocity_pair& pair = function.pairs[static_cast<std::size_t>(k)];
    if (column == 0) {
      std::fprintf(out, "\n%.0f\t%.0f", written_value(pair.time), written_value(pair.velocity));
      column = 1;
    } else {
      std::fprintf(out, "\t%.0f\t%.0f", written_value(pair.time), written_value(pair.velocity));
      if (++column > 3) column = 0;
    }
  }
  std::fputs("\n", out);
}

}  // namespace

int16_t write_iso(std::FILE* out, const function_table& table, int16_t count) {
  for (int i = 0; i < functions_in_use(count); ++i) {
    const velocity_function& function = table[static_cast<std::size_t>(i)];
    // A block without pairs would read back as the end of the data, losing
    // every function after it; a function left without pairs is not written.
    if (pairs_in_use(function) > 0) write_iso_function(out, function);
  }
  return count;
}

int16_t write_define(std::FILE* out, const function_table& table, int16_t count) {
  for (int i = 0; i < functions_in_use(count); ++i) {
    write_define_function(out, table[static_cast<std::size_t>(i)]);
  }
  return count;
}
