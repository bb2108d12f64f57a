#pragma once
// Reading the source file at the start of a pass of the section editor.
#include "data/run_settings.h"
#include "data/status.h"
#include "data/velocity_function.h"

// Opens source_file (a regular file only) and reads it into table as
// read_velocity_stream does: 1 when at least one function was stored, 0
// when none was. When the file cannot be opened it says so on the console,
// waits for a key and returns 0 with the settings and the table unchanged.
// When it loads nothing it says why in one line ("Nothing was loaded from
// name: ..."): with keys from the terminal on the console, then it waits
// for a key; in a scripted run on standard error only.
status_code read_velocity_file(run_settings& settings, function_table& table);
