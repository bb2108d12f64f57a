#pragma once
// Test hook of the clock beside clock_install_fixed: back to the system's
// clock. Nothing outside src/pc and the tests includes this header.
void clock_install_system();
