// Fuzz target for the velocity file reader, reading from memory. The first
// byte picks the CDP range and time window; the rest is the file, in the
// iso or the define format. Every loaded figure is checked against what the grammar allows,
// the table against one read function by function, and the table written
// by both writers must read back alike; a violation aborts.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "data/define_function.h"
#include "data/define_reader.h"
#include "data/format_detection.h"
#include "data/iso_reader.h"
#include "data/line_source.h"
#include "data/reader_tokens.h"
#include "data/text_field.h"
#include "data/velocity_reader.h"
#include "data/velocity_writer.h"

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

// Pairs finite, extremes exact.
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
    if (parse_pair(piece.text, time, velocity) == 0) {
      require(time == -1.0f && velocity == -1.0f, "refused pair line stored a value");
    }
    velocity_function f;
    f.label = {'#', '\0'};
    if (parse_label(piece.text, f) == 0) require(f.label[0] == '#', "label changed");
    f.label = {'#', '\0'};
    status_code handvel = parse_handvel_label(piece.text, f);
    if (handvel == 0) require(f.label[0] == '#', "label of a refused HANDVEL line changed");
    require(handvel == 0 || is_handvel_line(piece.text), "label taken from another line");
  }
  require(total <= bytes.size(), "pieces longer than the data");
}

// One function read the plain way, beside the one the reader loaded.
void require_same(const velocity_function& loaded, const velocity_function& plain) {
  require(text_of(loaded.label) == text_of(plain.label) && loaded.pair_count == plain.pair_count,
          "label or pair count differs from its block");
  for (int16_t k = 0; k < loaded.pair_count; ++k) {
    const velocity_pair& a = loaded.pairs[static_cast<std::size_t>(k)];
    const velocity_pair& b = plain.pairs[static_cast<std::size_t>(k)];
    require(a.time == b.time && a.velocity == b.velocity, "pair differs from its block");
  }
}

// Compares the functions read one by one through next(function), which
// returns the status of each, with the table: the reader must load exactly
// the functions in the range, up to 20.
template <typename reader>
void check_functions(reader next, const run_settings& before, int16_t loaded_count,
                     const function_table& table) {
  int32_t first_cdp = text_integer_value(text_of(before.first_cdp));
  int32_t last_cdp = text_integer_value(text_of(before.last_cdp));
  velocity_function plain;
  int16_t count = 0;
  while (count < max_functions && next(plain) == 1) {
    int32_t cdp = text_integer_value(text_of(plain.label));
    if (cdp < first_cdp || cdp > last_cdp) continue;
    require(count < loaded_count, "a function was not loaded");
    require_same(table[static_cast<std::size_t>(count)], plain);
    ++count;
  }
  require(count == loaded_count, "more functions loaded than blocks");
}

// The table filled the plain way, through read_function for the iso format
// or read_define_function for the define format, told apart by the first
// line that is not blank; an iso source whose first line is blank holds
// nothing, and a refused one loads nothing.
void check_against_blocks(std::string_view bytes, const run_settings& before, int16_t loaded_count,
                          const function_table& table) {
  line_source detection = memory_line_source(bytes);
  line_piece detected_line;
  switch (detect_source_format(detection, detected_line).format) {
    case source_format::iso:
    case source_format::define:
    case source_format::no_data:
      break;
    case source_format::su:
    case source_format::columns:
      return;  // their grammars are fuzzed by formats_fuzz
    default:
      require(loaded_count == 0, "a refused source loaded functions");
      return;
  }
  line_source probe = memory_line_source(bytes);
  line_piece line;
  while (read_line_piece(probe, line) && is_blank_line(line.text)) {
  }
  if (is_handvel_line(line.text)) {
    // A define function without pairs is passed over.
    auto next = [&](velocity_function& f) {
      while (is_handvel_line(line.text)) {
        if (read_define_function(probe, line, f) == status_go_on) return status_go_on;
      }
      return status_nothing;
    };
    check_functions(next, before, loaded_count, table);
    return;
  }
  line_source source = memory_line_source(bytes);
  auto next = [&](velocity_function& f) { return read_function(source, f); };
  check_functions(next, before, loaded_count, table);
}

// The bytes a writer puts down for the table.
std::string_view written(int16_t (*write)(std::FILE*, const function_table&, int16_t),
                         const function_table& table, int16_t count, char*& buffer) {
  std::size_t size = 0;
  std::FILE* out = open_memstream(&buffer, &size);
  require(out != nullptr, "no memory stream");
  write(out, table, count);
  std::fclose(out);
  return std::string_view(buffer, size);
}

// True when every line of bytes fits in one piece with its line feed.
bool lines_fit_pieces(std::string_view bytes) {
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) end = bytes.size();
    if (end - start + 1 > line_piece_capacity) return false;
    start = end + 1;
  }
  return true;
}

// The table written in the iso and in the define format reads back alike
// from both, as long as the define lines fit in pieces (values below 1e14
// do).
void check_round_trip(uint8_t choice, const function_table& table, int16_t count) {
  static function_table iso_table, define_table;
  char* iso_bytes = nullptr;
  char* define_bytes = nullptr;
  run_settings iso = settings_from(choice), define = settings_from(choice);
  line_source iso_source = memory_line_source(written(write_iso, table, count, iso_bytes));
  line_source define_source = memory_line_source(written(write_define, table, count, define_bytes));
  bool comparable = lines_fit_pieces(define_source.memory);
  status_code iso_status = read_velocity_stream(iso_source, iso, iso_table);
  status_code define_status = read_velocity_stream(define_source, define, define_table);
  std::free(iso_bytes);
  std::free(define_bytes);
  if (!comparable) return;
  require(iso_status == define_status && iso.function_count == define.function_count,
          "the define format read back another count than the iso format");
  for (int i = 0; i < iso.function_count; ++i) {
    require_same(define_table[static_cast<std::size_t>(i)], iso_table[static_cast<std::size_t>(i)]);
  }
  require(text_of(iso.last_cdp) == text_of(define.last_cdp) &&
              iso.window_time_start == define.window_time_start &&
              iso.window_time_end == define.window_time_end &&
              iso.window_velocity_min == define.window_velocity_min &&
              iso.window_velocity_max == define.window_velocity_max,
          "the define format read back other figures than the iso format");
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
  source_verdict verdict;
  status_code status = read_velocity_stream(source, settings, table, verdict);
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
  check_round_trip(data[0], table, settings.function_count);
  check_pieces(bytes);
  return 0;
}
