#pragma once
// The display setup dialog: CDP range, time window and iso-line levels.
#include "data/run_settings.h"
#include "data/status.h"

// Asks the seven questions, each showing its current value and keeping it
// on Enter. Returns 1 to go on, -1 for "quit", -2 for "exit" (also at the
// end of input) or -3 for a malformed number.
status_code display_setup_dialog(run_settings& settings);
