// Telling the iso format from the define format, and filling the function
// table with the derived figures from either.
#include "data/velocity_reader.h"

#include "data/define_reader.h"
#include "data/function_sources.h"
#include "data/reader_tokens.h"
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

enum class source_format { no_data, iso, define };

// Reads up to the first line that is not blank, left in first, and tells
// the format by it. The iso format must begin with it: an iso source whose
// first line is blank holds no data.
source_format detect_format(line_source& source, line_piece& first) {
  bool leading_blank = false;
  while (read_line_piece(source, first)) {
    if (!is_blank_line(first.text)) {
      if (is_handvel_line(first.text)) return source_format::define;
      return leading_blank ? source_format::no_data : source_format::iso;
    }
    leading_blank = true;
  }
  return source_format::no_data;
}

}  // namespace

status_code read_velocity_stream(line_source& source, run_settings& settings,
                                 function_table& table) {
  start_window(settings);
  line_piece first;
  switch (detect_format(source, first)) {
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
    case source_format::no_data:
      break;
  }
  return settings.function_count > 0 ? status_go_on : status_nothing;
}
