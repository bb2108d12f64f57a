#pragma once
// The reader of velocity files. A source is read in one of two formats,
// told apart by its first line that is not blank:
// - the define format (HANDVEL cards, define_reader.h), when that line is
//   a HANDVEL line;
// - otherwise the iso format (blocks of a label line, pair lines and a
//   blank line, iso_reader.h). An iso source whose first line is blank
//   holds no data.
// Either way the reader fills the function table with the functions whose
// label lies in the CDP range of the run settings (at most 20) and derives
// the table-wide figures of the run settings.
//
// Status convention: 1 means at least one function was stored, 0 that none
// was. A function is stored when it holds at least one pair; an iso block
// without pairs ends the data, a define function without pairs is passed
// over.
//
// Lines come from a line_source (line_source.h) in pieces of at most
// line_piece_capacity characters; tokens are cut after token_capacity
// characters (reader_tokens.h).
#include "data/line_source.h"
#include "data/run_settings.h"
#include "data/status.h"
#include "data/velocity_function.h"

// Reads the define or the iso format from source into table and sets
// function_count, the window fields and, when 20 functions were stored,
// last_cdp. Returns 1 when at least one function was stored, else 0.
status_code read_velocity_stream(line_source& source, run_settings& settings,
                                 function_table& table);
