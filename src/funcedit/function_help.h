#pragma once
#include <cstdint>

// Shows the function view's help page 1, waits for a key, shows page 2.
void function_help(int16_t line_step);
