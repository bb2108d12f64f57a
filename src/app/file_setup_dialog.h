#pragma once
// The file setup dialog: source file, output file and output format.
#include "data/run_settings.h"
#include "data/status.h"

// Asks the three questions, each showing its current value and keeping it
// on Enter; a newly typed output name gets the format's extension. Returns
// 1 to go on, -1 for "quit" or -2 for "exit" (also at the end of input).
status_code file_setup_dialog(run_settings& settings);
