#pragma once
// Test support: one function of the define format read on its own, as the
// reader reads each of them, for tests and the reader's fuzz target that
// compare the reader's table with functions read one at a time.
#include "data/define_reader.h"
#include "data/line_source.h"
#include "data/status.h"
#include "data/velocity_function.h"

// Reads one define function: its label from line, which holds its HANDVEL
// line, then its pairs; line is left holding the next HANDVEL line (empty
// text at the end of the data). Returns 1 when it stored at least one pair,
// else 0 (line was no HANDVEL line, or no pair was stored).
inline status_code read_define_function(line_source& source, line_piece& line,
                                        velocity_function& function) {
  start_function(function);
  if (parse_handvel_label(line.text, function) != status_go_on) return status_nothing;
  read_define_pairs(source, &function, line);
  return function.pair_count >= 1 ? status_go_on : status_nothing;
}
