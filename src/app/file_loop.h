#pragma once
#include "data/run_settings.h"
#include "data/status.h"

// The program entry's file loop: file setup, then the section editor, again
// and again while both return 1. Returns the status that ended it.
status_code run_file_loop(run_settings& settings);
