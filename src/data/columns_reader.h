#pragma once
// The grammar of a column table, one pair a line as interpretation systems
// export them:
//     cdp,time,velocity
//     100,0,1500
//     100,1000,2100
// - A row holds three fields, CDP, time and velocity, separated by spaces,
//   tabs or commas; the CDP is a whole number from 0 to 9999999, time and
//   velocity are decimal numbers.
// - The first line that is neither blank nor a comment may be a header of
//   three column names (its first field is not a number; quotes around a
//   name are dropped). Times are in milliseconds unless the second name
//   says seconds: it holds "sec", or ends in an "s" standing alone after
//   '(', '[', '_', '-' or '/' or as the whole name ("time(s)", "twt_s",
//   "seconds", "s"); "time", "time_ms" and "twt(ms)" are milliseconds.
// - Blank lines and lines whose first character after spaces and tabs is
//   '#' are passed over.
// - The rows of one CDP in a row form one function, labelled by its CDP
//   number.
// The table is refused (status_malformed, with the line and the reason)
// at a row that is not three numbers, a CDP that is not a CDP number, a
// value beyond 9999999 (in milliseconds for times), a header of another
// width, or a line longer than columns_line_capacity.
#include <array>
#include <cstdint>
#include <string_view>

#include "data/line_source.h"
#include "data/read_problem.h"
#include "data/status.h"
#include "data/velocity_function.h"

constexpr int columns_line_capacity = 256;  // characters of one line of a table

struct columns_row {
  int32_t cdp = 0;
  velocity_pair pair;
  int32_t line = 0;
};

// The reading state of one table.
struct columns_reader {
  line_source* source = nullptr;
  line_piece piece;
  bool first_pending = true;  // piece holds the first line, not yet taken
  int32_t next_line = 1;      // number of the next line read
  bool header_allowed = true;
  bool seconds = false;
  bool row_pending = false;  // row holds the first row of the next function
  columns_row row;
  std::array<char, columns_line_capacity> text{};
};

// Starts reading from source, whose first line was read into first (its
// line number first_line); the reader keeps its own copy of that piece.
// Every field is set anew, so one reader serves read after read.
void start_columns_reader(columns_reader& reader, line_source& source, std::string_view first,
                          int32_t first_line);

// Reads the next function (the first max_pairs rows of one CDP) and where
// it stood. Returns 1 for a function, 0 at the end of a sound table,
// status_malformed with the problem set when the table is refused.
status_code read_columns_function(columns_reader& reader, velocity_function& function,
                                  function_place& place, read_problem& problem);

// True when a header's time column name says seconds (the rule above).
bool names_seconds(std::string_view name);
