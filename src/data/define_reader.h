#pragma once
// The grammar of the define format, the HANDVEL cards that the define
// writer writes. A HANDVEL line is one that begins, after spaces and tabs,
// with "HANDVEL" and then a space, a tab or the end of the line. The lines
// after it, up to the next HANDVEL line or the end of the data, hold its
// values; a line whose first field (run of characters between spaces and
// tabs) does not begin like a number holds none and is skipped. The fields
// of a function pair up in turn, the first as the time and the next as the
// velocity, across lines too; each two are read as the iso format reads the
// pair line "time velocity". After the 50th pair the lines up to the next
// HANDVEL line are skipped.
#include <cstdint>
#include <string_view>

#include "data/line_source.h"
#include "data/status.h"
#include "data/velocity_function.h"

// True for a HANDVEL line.
bool is_handvel_line(std::string_view line);

// Stores the label of a HANDVEL line, read from the rest of the line as a
// label line's label; a blank rest gives an empty label. Returns 0 and
// changes nothing when line is not a HANDVEL line, else 1.
status_code parse_handvel_label(std::string_view line, velocity_function& function);

// Reads the value lines after a HANDVEL line up to the next one, which is
// left in next (its text empty at the end of the data). With a function the
// pairs are stored in it (pairs, pair_count, extremes; the function's
// pair_count and extremes must start at 0 and their starting values);
// without (nullptr) they are only counted. Returns the count.
int16_t read_define_pairs(line_source& source, velocity_function* function, line_piece& next);

// Counts every pair of the value lines after a HANDVEL line up to the next
// one (left in next, as read_define_pairs leaves it), beyond max_pairs too,
// so that a function cut at max_pairs can be told.
int32_t count_define_pairs(line_source& source, line_piece& next);
