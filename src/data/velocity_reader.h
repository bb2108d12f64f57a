#pragma once
// The reader of velocity files. A source is read in one of four formats,
// told apart by its first line that is not blank (format_detection.h):
// - the define format (HANDVEL cards, define_reader.h), when that line is
//   a HANDVEL line;
// - an SU par file (su_reader.h) or a column table (columns_reader.h),
//   when that line (or the first after comments) is one of theirs;
// - otherwise the iso format (blocks of a label line, pair lines and a
//   blank line, iso_reader.h). An iso source whose first line is blank
//   holds no data.
// A binary file, a SEG-Y file, an empty source and a par file or table
// that its grammar refuses load nothing and are told in the verdict.
// Either way the reader fills the function table with the functions whose
// label lies in the CDP range of the run settings (at most 20, at most 50
// pairs each) and derives the table-wide figures of the run settings.
//
// Status convention: 1 means at least one function was stored, 0 that none
// was. A function is stored when it holds at least one pair; an iso block
// without pairs ends the data, a define function without pairs is passed
// over.
//
// Lines come from a line_source (line_source.h) in pieces of at most
// line_piece_capacity characters; tokens are cut after token_capacity
// characters (reader_tokens.h).
#include "data/format_detection.h"
#include "data/line_source.h"
#include "data/read_problem.h"
#include "data/run_settings.h"
#include "data/status.h"
#include "data/velocity_function.h"

// What a read made of its source: the format it looked like and, for a
// refused source, why.
struct source_verdict {
  source_format format = source_format::no_data;
  bool refused = false;
  read_problem problem;
};

// Reads source into table in the format it is told to be and sets
// function_count, the window fields and, when 20 functions were stored,
// last_cdp. Returns 1 when at least one function was stored, else 0.
status_code read_velocity_stream(line_source& source, run_settings& settings, function_table& table,
                                 source_verdict& verdict);
// The same without the verdict.
status_code read_velocity_stream(line_source& source, run_settings& settings,
                                 function_table& table);
