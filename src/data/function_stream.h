#pragma once
// Reading a source one function at a time, in any of the four formats,
// with the line each function and pair stood on: the path of the batch
// converter, which reads any number of functions with flat memory (no
// function table, no CDP range, no time window).
// - A listing and HANDVEL cards are read by their grammars exactly as the
//   editor reads them (iso_reader.h, define_reader.h); an SU par file and a
//   column table by theirs (su_reader.h, columns_reader.h).
// - A function whose source holds more than max_pairs pairs is returned
//   with the first max_pairs and place.pairs_given telling the whole count.
// - A HANDVEL function without pairs is returned as status_passed_over
//   (the editor passes it over too), so that the caller can tell it.
// - Where a listing's data ends before its last line (a blank line where a
//   label was expected, or a block without pairs), rest_line tells the
//   first line that is not read.
#include <cstdint>
#include <string>

#include "data/columns_reader.h"
#include "data/format_detection.h"
#include "data/line_source.h"
#include "data/read_problem.h"
#include "data/status.h"
#include "data/su_reader.h"
#include "data/velocity_function.h"

constexpr status_code status_passed_over = 2;        // a HANDVEL function without pairs
constexpr std::size_t card_text_capacity = 1 << 20;  // bytes of one HANDVEL function's lines

struct function_stream {
  line_source* source = nullptr;
  source_format format = source_format::no_data;
  line_piece held;  // the first line, or the next HANDVEL line
  bool held_pending = false;
  int32_t held_line = 0;
  int32_t next_line = 1;  // line of the next piece read
  int32_t rest_line = 0;  // a listing: first line past the end of its data (0: none)
  bool ended = false;
  // A listing's plain pair lines read straight from the source's bytes
  // (plain_pair_line.h); false reads every line through the line pieces.
  // Both give the same functions, places and problems.
  bool plain_pairs = true;
  line_piece piece;
  std::string card_text;    // the value lines of one HANDVEL function
  line_source card_source;  // reads card_text
  line_piece card_next;
  su_reader su;
  columns_reader columns;
};

// Tells the format of source (format_detection.h) and starts reading it.
// With forced other than no_data, that grammar reads the source from its
// first line that is not blank (a binary, SEG-Y or empty source is refused
// all the same). Returns what detection found; stream.format is the
// grammar in use, or binary, segy or empty for a refused source.
detected_source open_function_stream(function_stream& stream, line_source& source,
                                     source_format forced);

// Goes on reading a listing in source, whose first line is line next_line
// of the listing: from a label line on, as after an empty line that ended
// a function; or, with data_ended, past the end of the listing's data,
// only to find the first line that is not blank (rest_line).
void resume_listing(function_stream& stream, line_source& source, int32_t next_line,
                    bool data_ended);

// Reads the next function. Returns 1 for a function, status_passed_over
// for a HANDVEL function without pairs (label and place set), 0 at the
// end, status_malformed with the problem set when the source is refused.
status_code read_stream_function(function_stream& stream, velocity_function& function,
                                 function_place& place, read_problem& problem);
