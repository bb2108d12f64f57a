#pragma once
#include "data/run_settings.h"
#include "data/status.h"

// Source file, output file and output format; 1, -1 or -2.
status_code file_setup_dialog(run_settings& settings);
// CDP range, time window, iso-line levels; 1, -1, -2 or -3.
status_code display_setup_dialog(run_settings& settings);
