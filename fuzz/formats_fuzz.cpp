// Fuzz target for format detection and the grammars of SU par files and
// column tables, through the editor's reader and the converter's stream,
// reading from memory. The first byte picks a forced format and the CDP
// range; the rest is the source. Checked: a refused source loads nothing;
// every function holds 1 to 50 pairs of finite values within 9999999 with
// exact extremes and a label of CDP digits; the stream's whole count is at
// least what it stored; the table the editor loads is the first in-range
// functions of the stream; and the stream's functions written as a listing
// read back rounded as the listing's writer rounds. The stream with its
// plain pair lines read in place and the stream with every line read
// through the line pieces give the same results, bit for bit, from memory
// and from a file; and a listing read in chunks cut after its empty lines
// gives what reading it in turn gives. A violation aborts.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include "data/field_values.h"
#include "data/format_detection.h"
#include "data/function_stream.h"
#include "data/line_source.h"
#include "data/reader_tokens.h"
#include "data/text_field.h"
#include "data/velocity_reader.h"
#include "data/velocity_writer.h"

namespace {

const char* checking = "";  // what the comparisons of require_same_run compare

void require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "formats_fuzz: %s%s\n", checking, what);
  std::abort();
}

bool field_format(source_format format) {
  return format == source_format::su || format == source_format::columns;
}

void check_function(const velocity_function& f, const function_place& place) {
  require(f.pair_count >= 1 && f.pair_count <= max_pairs, "pair count out of 1..50");
  require(place.pairs_given >= f.pair_count, "whole count below the stored count");
  require(f.pair_count == (place.pairs_given < max_pairs ? place.pairs_given : max_pairs),
          "stored count is not the first 50");
  std::string_view label = text_of(f.label);
  require(!label.empty() && label.size() <= label_capacity, "label length");
  for (char c : label) require(is_digit(c), "label of a field format not CDP digits");
  velocity_function extremes;
  for (int k = 0; k < f.pair_count; ++k) {
    const velocity_pair& p = f.pairs[static_cast<std::size_t>(k)];
    require(std::isfinite(p.time) && std::isfinite(p.velocity), "value not finite");
    require(std::fabs(p.time) <= largest_field_value + 1 &&
                std::fabs(p.velocity) <= largest_field_value + 1,
            "value beyond 9999999");
    require(place.pair_lines[static_cast<std::size_t>(k)] >= place.line,
            "pair before its function");
    widen_extremes(extremes, p);
  }
  require(f.time_min == extremes.time_min && f.time_max == extremes.time_max &&
              f.velocity_min == extremes.velocity_min && f.velocity_max == extremes.velocity_max,
          "extremes differ from the pairs");
}

// The function written as a listing reads back with every value rounded
// as "%.0f" rounds, when no value is negative (listing tokens carry no sign).
void check_listing_round_trip(const velocity_function& f) {
  for (int k = 0; k < f.pair_count; ++k) {
    const velocity_pair& p = f.pairs[static_cast<std::size_t>(k)];
    if (p.time < 0.0f || p.velocity < 0.0f) return;
  }
  static function_table one;
  one[0] = f;
  char* bytes = nullptr;
  std::size_t size = 0;
  std::FILE* out = open_memstream(&bytes, &size);
  require(out != nullptr, "no memory stream");
  write_iso(out, one, 1);
  std::fclose(out);
  run_settings settings;
  set_text(settings.first_cdp, "0");
  set_text(settings.last_cdp, "9999999");
  static function_table back;
  line_source source = memory_line_source(std::string_view(bytes, size));
  read_velocity_stream(source, settings, back);
  std::free(bytes);
  require(settings.function_count == 1, "the written listing did not read back one function");
  const velocity_function& g = back[0];
  require(text_of(g.label) == text_of(f.label) && g.pair_count == f.pair_count,
          "label or count changed through a listing");
  for (int k = 0; k < f.pair_count; ++k) {
    const velocity_pair& p = f.pairs[static_cast<std::size_t>(k)];
    const velocity_pair& q = g.pairs[static_cast<std::size_t>(k)];
    require(q.time == static_cast<float>(std::nearbyint(double{p.time})) &&
                q.velocity == static_cast<float>(std::nearbyint(double{p.velocity})),
            "a value did not round as the listing's writer rounds");
  }
}

// One stream's results, in the order read.
struct stream_run {
  status_code status = status_nothing;
  velocity_function function;
  function_place place;
  read_problem problem;
};

bool same_bits(float a, float b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

void require_same_run(const stream_run& a, const stream_run& b) {
  require(a.status == b.status, "another status");
  require(a.problem.line == b.problem.line &&
              std::strcmp(a.problem.text.data(), b.problem.text.data()) == 0,
          "another problem");
  if (a.status != status_go_on && a.status != status_passed_over) return;
  const velocity_function& f = a.function;
  const velocity_function& g = b.function;
  require(text_of(f.label) == text_of(g.label) && f.pair_count == g.pair_count,
          "another label or count");
  require(a.place.line == b.place.line && a.place.pairs_given == b.place.pairs_given,
          "another line or whole count");
  require(same_bits(f.time_min, g.time_min) && same_bits(f.time_max, g.time_max) &&
              same_bits(f.velocity_min, g.velocity_min) &&
              same_bits(f.velocity_max, g.velocity_max),
          "other extremes");
  for (std::size_t k = 0; k < static_cast<std::size_t>(f.pair_count); ++k) {
    require(same_bits(f.pairs[k].time, g.pairs[k].time) &&
                same_bits(f.pairs[k].velocity, g.pairs[k].velocity),
            "another pair");
    require(a.place.pair_lines[k] == b.place.pair_lines[k], "another pair line");
  }
}

// Reads bytes through two streams, one with plain pair lines read in place
// and one without, each from its own source, and compares every result.
void check_plain_pairs(line_source& fast_source, line_source& general_source, source_format force,
                       std::size_t guard_limit) {
  checking = "plain pair lines: ";
  static auto fast = std::make_unique<function_stream>();
  static auto general = std::make_unique<function_stream>();
  fast->plain_pairs = true;
  general->plain_pairs = false;
  const detected_source a = open_function_stream(*fast, fast_source, force);
  const detected_source b = open_function_stream(*general, general_source, force);
  require(a.format == b.format && a.line == b.line && fast->format == general->format,
          "plain pair lines: another format");
  static stream_run x, y;
  for (std::size_t guard = 0; guard <= guard_limit; ++guard) {
    x = stream_run{};
    y = stream_run{};
    x.status = read_stream_function(*fast, x.function, x.place, x.problem);
    y.status = read_stream_function(*general, y.function, y.place, y.problem);
    require_same_run(x, y);
    if (x.status == status_nothing || x.status == status_malformed) break;
  }
  require(fast->rest_line == general->rest_line, "plain pair lines: another rest line");
}

void check_plain_pairs_from_memory_and_file(std::string_view bytes, source_format force) {
  static line_source fast_source, general_source;
  fast_source = memory_line_source(bytes);
  general_source = memory_line_source(bytes);
  check_plain_pairs(fast_source, general_source, force, bytes.size());
  if (bytes.empty()) return;  // fmemopen wants a size
  std::FILE* fast_file = fmemopen(const_cast<char*>(bytes.data()), bytes.size(), "r");
  std::FILE* general_file = fmemopen(const_cast<char*>(bytes.data()), bytes.size(), "r");
  require(fast_file != nullptr && general_file != nullptr, "no memory file");
  fast_source = file_line_source(fast_file);
  general_source = file_line_source(general_file);
  check_plain_pairs(fast_source, general_source, force, bytes.size());
  std::fclose(fast_file);
  std::fclose(general_file);
}

// A listing read from its first line as a label line (resume_listing),
// its first line numbered first_line: the functions in order, whether the
// data ended, the first line past it, and the lines read.
struct listing_run {
  std::vector<stream_run> functions;
  bool data_ended = false;
  int32_t rest_line = 0;
  int32_t lines = 0;
};

void read_listing(std::string_view bytes, int32_t first_line, listing_run& run) {
  static line_source source;
  static auto stream = std::make_unique<function_stream>();
  point_line_source(source, bytes);
  resume_listing(*stream, source, first_line, false);
  run = listing_run{};
  stream_run one;
  for (std::size_t guard = 0; guard <= bytes.size(); ++guard) {
    one = stream_run{};
    one.status = read_stream_function(*stream, one.function, one.place, one.problem);
    if (one.status != status_go_on) break;
    run.functions.push_back(one);
  }
  run.data_ended = stream->ended;
  run.rest_line = stream->rest_line;
  run.lines = stream->next_line - first_line;
}

// Reading a listing in chunks cut just after two line feeds, each chunk
// from its first line as a label line, gives what reading it in turn
// gives: the chunk after a cut is read on only when the data has not
// ended before it, and else only its first line that is not blank can be
// the rest line. (The converter reads listings so, on several threads.)
void check_cuts(std::string_view bytes) {
  checking = "a listing read from a cut: ";
  static listing_run whole, head, tail;
  read_listing(bytes, 1, whole);
  int cuts = 0;
  for (std::size_t cut = 2; cut <= bytes.size() && cuts < 8; ++cut) {
    if (bytes[cut - 1] != '\n' || bytes[cut - 2] != '\n') continue;
    ++cuts;
    read_listing(bytes.substr(0, cut), 1, head);
    std::vector<stream_run> functions = head.functions;
    int32_t rest_line = head.rest_line;
    if (!head.data_ended || rest_line == 0) {
      read_listing(bytes.substr(cut), 1 + head.lines, tail);
      if (!head.data_ended) {
        functions.insert(functions.end(), tail.functions.begin(), tail.functions.end());
        rest_line = tail.rest_line;
      } else {
        // Past the end of the data: the first line that is not blank.
        static line_source source;
        point_line_source(source, bytes.substr(cut));
        line_piece piece;
        for (int32_t line = 1 + head.lines; read_line_piece(source, piece);) {
          if (!is_blank_line(piece.text)) {
            rest_line = line;
            break;
          }
          if (ends_line(piece.text)) ++line;
        }
      }
    }
    require(functions.size() == whole.functions.size(), "another count of functions");
    for (std::size_t i = 0; i < functions.size(); ++i) {
      require_same_run(functions[i], whole.functions[i]);
    }
    require(rest_line == whole.rest_line, "another rest line");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  const source_format forced[] = {source_format::no_data, source_format::su, source_format::columns,
                                  source_format::no_data};
  const source_format force = forced[data[0] & 3];
  check_plain_pairs_from_memory_and_file(bytes, (data[0] & 16) ? source_format::iso : force);
  check_cuts(bytes);

  run_settings settings;
  if (data[0] & 4) set_text(settings.first_cdp, "0");
  if (data[0] & 8) set_text(settings.last_cdp, "9999999");
  const int32_t first_cdp = text_integer_value(text_of(settings.first_cdp));
  const int32_t last_cdp = text_integer_value(text_of(settings.last_cdp));
  static function_table table;
  source_verdict verdict;
  line_source editor_source = memory_line_source(bytes);
  const status_code status = read_velocity_stream(editor_source, settings, table, verdict);
  require(status == (settings.function_count > 0 ? 1 : 0), "status does not match the count");
  require(!verdict.refused || settings.function_count == 0, "a refused source loaded functions");

  static line_source stream_source;
  stream_source = memory_line_source(bytes);
  static auto stream = std::make_unique<function_stream>();
  const detected_source found = open_function_stream(*stream, stream_source, force);
  require(found.format == verdict.format, "the stream and the reader told other formats");
  if (!field_format(stream->format)) return 0;

  velocity_function f;
  function_place place;
  read_problem problem;
  int16_t matched = 0;
  bool refused = false;
  for (std::size_t guard = 0; guard <= bytes.size(); ++guard) {
    const status_code read = read_stream_function(*stream, f, place, problem);
    if (read == status_nothing) break;
    if (read == status_malformed) {
      require(has_problem(problem), "a refusal without a reason");
      refused = true;
      break;
    }
    require(read == status_go_on, "a field format passed a function over");
    check_function(f, place);
    check_listing_round_trip(f);
    const int32_t cdp = text_integer_value(text_of(f.label));
    if (force != source_format::no_data || matched == max_functions) continue;
    if (cdp < first_cdp || cdp > last_cdp) continue;
    if (verdict.refused) continue;
    const velocity_function& loaded = table[static_cast<std::size_t>(matched)];
    require(matched < settings.function_count, "the reader loaded fewer functions");
    require(text_of(loaded.label) == text_of(f.label) && loaded.pair_count == f.pair_count,
            "the reader loaded another function than the stream read");
    for (int k = 0; k < f.pair_count; ++k) {
      require(loaded.pairs[static_cast<std::size_t>(k)].time ==
                      f.pairs[static_cast<std::size_t>(k)].time &&
                  loaded.pairs[static_cast<std::size_t>(k)].velocity ==
                      f.pairs[static_cast<std::size_t>(k)].velocity,
              "the reader loaded other pairs than the stream read");
    }
    ++matched;
  }
  if (force == source_format::no_data) {
    require(refused == verdict.refused, "the stream and the reader disagree on a refusal");
    if (!refused) require(matched == settings.function_count, "the reader loaded more functions");
  }
  return 0;
}
