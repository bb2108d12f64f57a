#pragma once
#include "data/run_settings.h"
#include "data/status.h"

// One edit of one file: opens the output file, runs passes of display setup,
// read and section view until one of them stops, closes the output file.
// Returns 1 to go on with the file loop, or -2 / -3 to end the program.
status_code section_editor(run_settings& settings);
