#pragma once
// The grammar of an SU par file, the parameter file that Seismic Unix's NMO
// and velocity programs take with par=:
//     cdp=100,110,120
//     tnmo=0.0,1.2,2.5
//     vnmo=1500,2100,2900
//     tnmo=...            (one tnmo= and one vnmo= per CDP, in the order
//     vnmo=...             of the cdp= list)
// - Parameters are name=value words separated by white space or line ends;
//   the values of one parameter are separated by commas.
// - A word that begins with '#' starts a comment to the end of its line.
// - Parameters other than cdp, tnmo and vnmo are passed over.
// - tnmo is in seconds (read as milliseconds: times 1000), vnmo in the
//   velocity unit of the file; the label of a function is its CDP number.
// The file is refused (status_malformed, with the line and the reason)
// when the cdp= list does not come first or comes twice, a value is not a
// number (or beyond 9999999 once in milliseconds), a CDP is not a whole
// number from 0 to 9999999, the tnmo= and vnmo= lists of a CDP differ in
// length or are empty, a tnmo= or vnmo= comes twice for one CDP, or the
// count of tnmo=/vnmo= pairs differs from the cdp= list.
#include <array>
#include <cstdint>
#include <string_view>

#include "data/line_source.h"
#include "data/read_problem.h"
#include "data/status.h"
#include "data/velocity_function.h"

constexpr int32_t su_cdp_capacity = 100000;  // CDPs of one cdp= list
constexpr int su_name_capacity = 16;         // characters of a parameter name kept
constexpr int su_value_capacity = 40;        // characters of one value

// One list of tnmo= or vnmo= values: the first max_pairs stored, all counted.
struct su_value_list {
  bool times = false;  // tnmo (true) or vnmo
  int32_t line = 0;
  int32_t count = 0;
  std::array<double, max_pairs> values{};
};

// The reading state of one par file.
struct su_reader {
  line_source* source = nullptr;
  line_piece piece;
  std::size_t at = 0;  // next character of piece.text
  int32_t line = 1;    // line of the next character
  bool ended = false;  // the end of the data was reached
  int32_t cdp_count = 0;
  int32_t cdp_line = 0;  // 0 until the cdp= list was read
  int32_t next_cdp = 0;  // index of the CDP of the next function
  bool pending = false;  // a tnmo= or vnmo= list waits for its partner
  su_value_list waiting;
  su_value_list current;
  std::array<int32_t, su_cdp_capacity> cdps{};
};

// Starts reading from source, whose first line was read into first (its
// line number first_line); the reader keeps its own copy of that piece.
// Every field is set anew, so one reader serves read after read.
void start_su_reader(su_reader& reader, line_source& source, std::string_view first,
                     int32_t first_line);

// Reads the next function: its label (the CDP number), its pairs (the first
// max_pairs) and where it stood. Returns 1 for a function, 0 at the end of
// a sound file, status_malformed with the problem set when the file is
// refused.
status_code read_su_function(su_reader& reader, velocity_function& function, function_place& place,
                             read_problem& problem);
