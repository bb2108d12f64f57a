#pragma once
#include "data/run_settings.h"
#include "data/velocity_function.h"

// F5 of the section view: only in a mode whose name contains "CGA".
void print_screen_copy(const run_settings& settings);
// F5 of the function view: in every mode.
void print_screen_copy(const velocity_function& function);
