// Telling the formats apart, and filling the function table with the
// derived figures from any of them.
#include "data/velocity_reader.h"

#include "data/columns_reader.h"
#include "data/define_reader.h"
#include "data/format_detection.h"
#include "data/function_sources.h"
#include "data/reader_tokens.h"
#include "data/su_reader.h"
#include "data/text_field.h"

namespace {

void start_window(run_settings& settings) {
  settings.window_velocity_min = extreme_min_start;
  settings.window_velocity_max = extreme_max_start;
  settings.window_time_start = settings.time_start > -1.0f ? settings.time_start : 99999.0f;
  settings.window_time_end = settings.time_end > -1.0f ? settings.time_end : 0.0f;
  settings.function_count = 0;
}

// Widens the data-taken time bounds to the function, then the velocity
// extremes to its pairs inside the window.
void take_into_window(run_settings& settings, const velocity_function& function) {
  if (!(settings.time_start > -1.0f) && function.time_min < settings.window_time_start) {
    settings.window_time_start = function.time_min;
  }
  if (!(settings.time_end > -1.0f) && function.time_max > settings.window_time_end) {
    settings.window_time_end = function.time_max;
  }
  for (int16_t k = 0; k < function.pair_count; ++k) {
    const velocity_pair& pair = function.pairs[static_cast<std::size_t>(k)];
    if (pair.time < settings.window_time_start || pair.time > settings.window_time_end) continue;
    if (pair.velocity < settings.window_velocity_min) settings.window_velocity_min = pair.velocity;
    if (pair.velocity > settings.window_velocity_max) settings.window_velocity_max = pair.velocity;
  }
}

// Stores the functions in the CDP range, at most 20, and sets the figures.
// An iso block without pairs ends the data, in the range or not; a
// define function without pairs is passed over. One outside the range is only
// counted.
template <typename functions>
void fill_table(functions& source, run_settings& settings, function_table& table) {
  const int32_t first_cdp = text_integer_value(text_of(settings.first_cdp));
  const int32_t last_cdp = text_integer_value(text_of(settings.last_cdp));
  velocity_function scratch;
  while (settings.function_count < max_functions) {
    start_function(scratch);
    if (!source.next_label(scratch)) break;
    int32_t cdp = text_integer_value(text_of(scratch.label));
    bool in_range = cdp >= first_cdp && cdp <= last_cdp;
    if (source.pairs(in_range ? &scratch : nullptr) == 0) {
      if (functions::pairless_ends_data) break;
      continue;
    }
    if (!in_range) continue;
    table[static_cast<std::size_t>(settings.function_count)] = scratch;
    take_into_window(settings, scratch);
    ++settings.function_count;
  }
  if (settings.function_count == max_functions) {
    set_text(settings.last_cdp, text_of(table[max_functions - 1].label));
  }
}

// The functions of a field format (an SU par file, a column table), read
// through to the end: a source refused anywhere loads nothing. The limits
// are those of a listing: the CDP range, 20 functions, 50 pairs each.
template <typename reader_state, typename read_next>
void fill_from_fields(reader_state& reader, read_next read, run_settings& settings,
                      function_table& table, source_verdict& verdict) {
  const int32_t first_cdp = text_integer_value(text_of(settings.first_cdp));
  const int32_t last_cdp = text_integer_value(text_of(settings.last_cdp));
  velocity_function scratch;
  function_place place;
  for (;;) {
    const status_code status = read(reader, scratch, place, verdict.problem);
    if (status == status_nothing) break;
    if (status != status_go_on) {
      verdict.refused = true;
      start_window(settings);
      return;
    }
    const int32_t cdp = text_integer_value(text_of(scratch.label));
    if (settings.function_count == max_functions || cdp < first_cdp || cdp > last_cdp) continue;
    table[static_cast<std::size_t>(settings.function_count)] = scratch;
    take_into_window(settings, scratch);
    ++settings.function_count;
  }
  if (settings.function_count == max_functions) {
    set_text(settings.last_cdp, text_of(table[max_functions - 1].label));
  }
}

// The state of the field readers is large (the cdp= list of a par file):
// it lives here, not on the stack of every read.
su_reader& su_state() {
  static su_reader state;
  return state;
}

columns_reader& columns_state() {
  static columns_reader state;
  return state;
}

}  // namespace

status_code read_velocity_stream(line_source& source, run_settings& settings, function_table& table,
                                 source_verdict& verdict) {
  start_window(settings);
  verdict = source_verdict{};
  line_piece first;
  const detected_source found = detect_source_format(source, first);
  verdict.format = found.format;
  switch (found.format) {
    case source_format::iso: {
      iso_blocks blocks{source, first};
      fill_table(blocks, settings, table);
      break;
    }
    case source_format::define: {
      define_functions functions{source, first};
      fill_table(functions, settings, table);
      break;
    }
    case source_format::su: {
      su_reader& reader = su_state();
      start_su_reader(reader, source, first.text, found.line);
      fill_from_fields(reader, read_su_function, settings, table, verdict);
      break;
    }
    case source_format::columns: {
      columns_reader& reader = columns_state();
      start_columns_reader(reader, source, first.text, found.line);
      fill_from_fields(reader, read_columns_function, settings, table, verdict);
      break;
    }
    case source_format::binary:
    case source_format::segy:
    case source_format::empty:
      verdict.refused = true;
      verdict.problem = found.problem;
      break;
    case source_format::no_data:
      break;
  }
  return settings.function_count > 0 ? status_go_on : status_nothing;
}

status_code read_velocity_stream(line_source& source, run_settings& settings,
                                 function_table& table) {
  source_verdict verdict;
  return read_velocity_stream(source, settings, table, verdict);
}
