#pragma once
// Test help: reads velocity text from memory and describes what was loaded
// in one line, "label: time/velocity ... | label: ...", so that a table row
// shows the input and the expected functions side by side.
#include <cstdio>
#include <string>
#include <string_view>

#include "data/run_settings.h"
#include "data/text_field.h"
#include "data/velocity_function.h"
#include "data/velocity_reader.h"

struct loaded_result {
  status_code status = 0;
  run_settings settings;
  function_table table{};
};

inline loaded_result load_text(std::string_view text, run_settings settings = {}) {
  loaded_result result;
  result.settings = settings;
  line_source source = memory_line_source(text);
  result.status = read_velocity_stream(source, result.settings, result.table);
  return result;
}

inline std::string number_text(float value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.9g", double{value});
  return text;
}

inline std::string describe(const loaded_result& result) {
  std::string out;
  for (int i = 0; i < result.settings.function_count; ++i) {
    const velocity_function& f = result.table[static_cast<std::size_t>(i)];
    if (i > 0) out += " | ";
    out += std::string(text_of(f.label)) + ":";
    for (int k = 0; k < f.pair_count; ++k) {
      const velocity_pair& p = f.pairs[static_cast<std::size_t>(k)];
      out += " " + number_text(p.time) + "/" + number_text(p.velocity);
    }
  }
  return out;
}
