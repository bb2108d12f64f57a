#pragma once
// The grammar of the iso format, the listing that the iso writer writes:
// blocks of a label line, pair lines and a blank line.
// - Label line: after spaces and tabs, a run of up to 7 label characters;
//   the rest of the line is ignored.
// - Pair line: after spaces and tabs, the time token, spaces and tabs, the
//   velocity token; a line that ends after the time token is no pair line.
// - A block ends at a blank line (consumed), at the end of the data, or
//   with its 50th pair (then the lines up to an empty one are skipped).
#include <string_view>

#include "data/line_source.h"
#include "data/status.h"
#include "data/velocity_function.h"

// Stores the label of a label line (up to 7 label characters after leading
// spaces and tabs; empty when another character comes first). Returns 0
// and changes nothing when the line holds only spaces and tabs, else 1.
status_code parse_label(std::string_view line, velocity_function& function);

// Stores the time and velocity of a pair line. Returns 1 for a valid pair
// line, else 0 and stores nothing.
status_code parse_pair(std::string_view line, float& time, float& velocity);

// Reads the first line of a block and stores its label; false when there
// is none (a blank line or the end of the data: no more blocks).
bool read_label_line(line_source& source, velocity_function& function);

// Reads the pair lines of a block up to its end. With a function the pairs
// are stored in it (pairs, pair_count, extremes; its pair_count and
// extremes must start at 0 and their starting values); without (nullptr)
// they are only counted, for a block that is dropped anyway. Returns the
// count.
int16_t read_iso_pairs(line_source& source, velocity_function* function);

// Reads one block into function (pairs, pair_count, extremes and label).
// Returns 1 when it stored at least one pair, else 0.
status_code read_function(line_source& source, velocity_function& function);
