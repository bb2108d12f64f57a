#pragma once
// Why a read of a velocity source stored no function: a second walk over
// the source that follows the reader's rules but keeps every function, in
// the CDP range or not, and notes how the data ended. Used only after a read
// that stored nothing, so the reader itself stays as lean as it is.
#include <cstdint>

#include "data/line_source.h"
#include "data/run_settings.h"
#include "data/text_field.h"
#include "data/velocity_function.h"

enum class survey_end : uint8_t {
  no_data,           // no line that is not blank
  blank_first_line,  // a listing whose first line is blank
  pairless_first,    // a listing whose first block holds no pair
  no_card_values,    // cards, none of them followed by values
  out_of_range,      // functions with pairs, none of them in the CDP range
  loaded,            // at least one function in the range (nothing to explain)
};

struct source_survey {
  survey_end end = survey_end::no_data;
  bool cards = false;                           // read as HANDVEL cards
  text_field<label_capacity> first_label{};     // of a pairless first block
  int32_t functions = 0;                        // functions with pairs, in range or not
  int32_t lowest_label = 0, highest_label = 0;  // their labels' integer values
  int32_t first_cdp = 0, last_cdp = 0;          // the range asked for, as compared
  bool byte_order_mark = false;                 // the source begins with the UTF-8 byte-order mark
};

// Walks source from its start as read_velocity_stream reads it with
// settings (only the CDP range is used), to the end of its data.
source_survey survey_velocity_stream(line_source& source, const run_settings& settings);

// The number of the first line piece of source (from its start) that is a
// HANDVEL line, or 0 when none is: a second walk of its own.
int32_t first_card_line(line_source& source);
