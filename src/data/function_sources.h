#pragma once
// The functions of a source one after another, in either format, for the
// reader and the survey: next_label starts a function and stores its label
// (false at the end of the data), pairs reads its pairs into a function or,
// given nullptr, only counts them.
#include <cstdint>

#include "data/define_reader.h"
#include "data/iso_reader.h"
#include "data/line_source.h"
#include "data/status.h"
#include "data/velocity_function.h"

// The blocks of the iso format, the first label line already read.
struct iso_blocks {
  line_source& source;
  line_piece& first;
  bool first_pending = true;
  // A block without pairs ends the data.
  static constexpr bool pairless_ends_data = true;

  bool next_label(velocity_function& function) {
    if (!first_pending) return read_label_line(source, function);
    first_pending = false;
    return parse_label(first.text, function) == status_go_on;
  }
  int16_t pairs(velocity_function* function) { return read_iso_pairs(source, function); }
};

// The functions of the define format; line holds the HANDVEL line of the next one.
struct define_functions {
  line_source& source;
  line_piece& line;
  // A HANDVEL line without values is passed over: the next HANDVEL line
  // still starts a function.
  static constexpr bool pairless_ends_data = false;

  bool next_label(velocity_function& function) {
    return parse_handvel_label(line.text, function) == status_go_on;
  }
  int16_t pairs(velocity_function* function) { return read_define_pairs(source, function, line); }
};
