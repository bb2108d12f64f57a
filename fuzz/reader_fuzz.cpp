// Fuzz target for the velocity file reader, reading from memory. The first
// byte picks the CDP range and time window; the rest is the file. Every
// loaded figure is checked against what the grammar allows; a violation
// aborts.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "data/text_field.h"
#include "data/velocity_reader.h"

namespace {

void require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "reader_fuzz: %s\n", what);
  std::abort();
}

run_settings settings_from(uint8_t choice) {
  run_settings settings;
  if (choice & 1) settings.time_start = 500.0f;
  if (choice & 2) settings.time_end = 2000.0f;
  if (choice & 4) set_text(settings.first_cdp, "-99999");
  if (choice & 8) set_text(settings.last_cdp, "9999999");
  return settings;
}

bool in_window(const run_settings& s, float time) {
  return time >= s.window_time_start && time <= s.window_time_end;
}

// Pairs finite and not negative (tokens carry no sign), extremes exact.
void check_function(const velocity_function& f, int32_t first_cdp, int32_t last_cdp) {
  require(f.pair_count >= 1 && f.pair_count <= max_pairs, "pair count out of 1..50");
  std::string_view label = text_of(f.label);
  require(label.size() <= label_capacity, "label longer than 7");
  for (char c : label) require(is_label_char(c), "label character not a letter or digit");
  int32_t cdp = text_integer_value(label);
  require(cdp >= first_cdp && cdp <= last_cdp, "function outside the CDP range");
  velocity_function extremes;
  for (int16_t k = 0; k < f.pair_count; ++k) {
    const velocity_pair& p = f.pairs[static_cast<std::size_t>(k)];
    require(std::isfinite(p.time) && std::isfinite(p.velocity), "value not finite");
    require(p.time >= 0.0f && p.velocity >= 0.0f, "negative value");
    widen_extremes(extremes, p);
  }
  require(f.time_min == extremes.time_min && f.time_max == extremes.time_max &&
              f.velocity_min == extremes.velocity_min && f.velocity_max == extremes.velocity_max,
          "extremes differ from the pairs");
}

void check_window(const run_settings& s, const function_table& table) {
  float time_start = s.time_start > -1.0f ? s.time_start : 99999.0f;
  float time_end = s.time_end > -1.0f ? s.time_end : 0.0f;
  for (int i = 0; i < s.function_count; ++i) {
    const velocity_function& f = table[static_cast<std::size_t>(i)];
    if (!(s.time_start > -1.0f) && f.time_min < time_start) time_start = f.time_min;
    if (!(s.time_end > -1.0f) && f.time_max > time_end) time_end = f.time_max;
  }
  require(s.window_time_start == time_start && s.window_time_end == time_end, "time window");
  float v_min = 99999.0f, v_max = 0.0f;
  for (int i = 0; i < s.function_count; ++i) {
    const velocity_function& f = table[static_cast<std::size_t>(i)];
    for (int16_t k = 0; k < f.pair_count; ++k) {
      const velocity_pair& p = f.pairs[static_cast<std::size_t>(k)];
      if (!in_window(s, p.time)) continue;
      if (p.velocity < v_min) v_min = p.velocity;
      if (p.velocity > v_max) v_max = p.velocity;
    }
  }
  require(s.window_velocity_min == v_min && s.window_velocity_max == v_max, "velocity window");
}

// Each piece through the line parsers: a refused pair line stores nothing.
void check_pieces(std::string_view bytes) {
  line_source source = memory_line_source(bytes);
  line_piece piece;
  std::size_t total = 0;
  while (read_line_piece(source, piece)) {
    require(!piece.text.empty() && piece.text.size() <= line_piece_capacity, "piece length");
    total += piece.text.size();
    float time = -1.0f, velocity = -1.0f;
    if (parse_pair(piece_text(piece), time, velocity) == 0) {
      require(time == -1.0f && velocity == -1.0f, "refused pair line stored a value");
    }
    velocity_function f;
    f.label = {'#', '\0'};
    if (parse_label(piece_text(piece), f) == 0) require(f.label[0] == '#', "label changed");
  }
  require(total <= bytes.size(), "pieces longer than the data");
}

// The table filled block by block through read_function, the plain way;
// the reader must load exactly the same.
void check_against_blocks(std::string_view bytes, const run_settings& before, int16_t loaded_count,
                          const function_table& table) {
  int32_t first_cdp = text_integer_value(text_of(before.first_cdp));
  int32_t last_cdp = text_integer_value(text_of(before.last_cdp));
  line_source source = memory_line_source(bytes);
  velocity_function block;
  int16_t count = 0;
  while (count < max_functions && read_function(source, block) == 1) {
    int32_t cdp = text_integer_value(text_of(block.label));
    if (cdp < first_cdp || cdp > last_cdp) continue;
    const velocity_function& f = table[static_cast<std::size_t>(count)];
    require(count < loaded_count, "a function was not loaded");
    require(text_of(f.label) == text_of(block.label) && f.pair_count == block.pair_count,
            "label or pair count differs from its block");
    for (int16_t k = 0; k < f.pair_count; ++k) {
      const velocity_pair& a = f.pairs[static_cast<std::size_t>(k)];
      const velocity_pair& b = block.pairs[static_cast<std::size_t>(k)];
      require(a.time == b.time && a.velocity == b.velocity, "pair differs from its block");
    }
    ++count;
  }
  require(count == loaded_count, "more functions loaded than blocks");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  run_settings settings = settings_from(data[0]);
  const int32_t first_cdp = text_integer_value(text_of(settings.first_cdp));
  const int32_t last_cdp = text_integer_value(text_of(settings.last_cdp));
  static function_table table;
  line_source source = memory_line_source(bytes);
  status_code status = read_velocity_stream(source, settings, table);
  require(settings.function_count >= 0 && settings.function_count <= max_functions,
          "function count out of 0..20");
  require(status == (settings.function_count > 0 ? 1 : 0), "status does not match the count");
  for (int i = 0; i < settings.function_count; ++i) {
    check_function(table[static_cast<std::size_t>(i)], first_cdp, last_cdp);
  }
  if (settings.function_count == max_functions) {
    require(text_of(settings.last_cdp) == text_of(table[max_functions - 1].label), "last_cdp");
  }
  check_window(settings, table);
  check_against_blocks(bytes, settings_from(data[0]), settings.function_count, table);
  check_pieces(bytes);
  return 0;
}
