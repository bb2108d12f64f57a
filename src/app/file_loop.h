#pragma once
#include "data/run_settings.h"

// The program entry's file loop: file setup, then the section editor, again
// and again while both return 1.
void run_file_loop(run_settings& settings);
