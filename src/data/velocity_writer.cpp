// The iso and define writers.
#include "data/velocity_writer.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <string_view>

#include "data/text_field.h"

namespace {

// The value handed to "%.0f": one that rounds to zero (to even, as "%.0f"
// rounds, so -0.5 too) is written as 0, since "-0" would read back as no
// number at all.
double written_value(float value) {
  return std::fabs(double{value}) <= 0.5 ? 0.0 : double{value};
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

// A function's text composed at the end of a caller's buffer, without
// printf.
struct function_text {
  char* bytes;
  std::size_t size = 0;

  void put(std::string_view text) {
    std::memcpy(bytes + size, text.data(), text.size());
    size += text.size();
  }
  void put_value(float value) { size += rounded_text(written_value(value), bytes + size); }
  // One pair as "%.0f<separator>%.0f" after lead.
  void put_pair(std::string_view lead, std::string_view separator, const velocity_pair& pair) {
    put(lead);
    put_value(pair.time);
    put(separator);
    put_value(pair.velocity);
  }
};

// Composes one function and writes it in one go.
void write_function(std::FILE* out, const velocity_function& function,
                    std::size_t (*compose)(const velocity_function&, char*)) {
  std::array<char, function_text_capacity> bytes;
  std::fwrite(bytes.data(), 1, compose(function, bytes.data()), out);
}

}  // namespace

std::size_t compose_iso_function(const velocity_function& function, char* bytes) {
  function_text text{bytes};
  text.put(iso_label_line(function));
  text.put("\n");
  for (int k = 0; k < pairs_in_use(function); ++k) {
    text.put_pair("", "   ", function.pairs[static_cast<std::size_t>(k)]);
    text.put("\n");
  }
  text.put("\n");
  return text.size;
}

std::size_t compose_define_function(const velocity_function& function, char* bytes) {
  function_text text{bytes};
  text.put("HANDVEL ");
  text.put(text_of(function.label));
  int column = 0;
  for (int k = 0; k < pairs_in_use(function); ++k) {
    const velocity_pair& pair = function.pairs[static_cast<std::size_t>(k)];
    if (column == 0) {
      text.put_pair("\n", "\t", pair);
      column = 1;
    } else {
      text.put_pair("\t", "\t", pair);
      if (++column > 3) column = 0;
    }
  }
  text.put("\n");
  return text.size;
}

int16_t write_iso(std::FILE* out, const function_table& table, int16_t count) {
  for (int i = 0; i < functions_in_use(count); ++i) {
    const velocity_function& function = table[static_cast<std::size_t>(i)];
    // A block without pairs would read back as the end of the data, losing
    // every function after it; a function left without pairs is not written.
    if (pairs_in_use(function) > 0) write_function(out, function, compose_iso_function);
  }
  return count;
}

int16_t write_define(std::FILE* out, const function_table& table, int16_t count) {
  for (int i = 0; i < functions_in_use(count); ++i) {
    write_function(out, table[static_cast<std::size_t>(i)], compose_define_function);
  }
  return count;
}
