#pragma once
// Reading the source file at the start of a pass of the section editor.
#include "data/run_settings.h"
#include "data/status.h"
#include "data/velocity_function.h"

// Opens source_file (a regular file only) and reads it into table as
// read_velocity_stream does: 1 when at least one function was stored, 0
// when none was. When the file cannot be opened it says so on the console,
// waits for a key and returns 0 with the settings and the table unchanged.
// A source that loads nothing is told in the program's words: a refused
// source (a binary, SEG-Y or empty file, a par file or column table that
// its grammar refuses) with what it looked like and why, any other with
// why nothing was loaded ("Nothing was loaded from name: ..."). With keys
// from the terminal that goes to the console and a key is waited for; a
// scripted run writes it to standard error only, so that its standard
// output and the keys it reads stay as they are.
status_code read_velocity_file(run_settings& settings, function_table& table);
