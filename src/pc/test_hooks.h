#pragma once
// The test hooks of the platform stand-in, one place for all of them: each
// puts a part of the platform into a state that tests set up, or back.
// test_machine.h installs the usual set at once. Nothing outside src/pc,
// the tests, the benchmarks and the fuzz targets includes this header.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "pc/clock.h"
#include "pc/test_machine.h"

// Console: input from script instead of standard input (then end of
// input), output captured instead of written to standard output; or back
// to standard input and output (ending a script installed before).
void console_install_script(std::string_view script);
std::string console_captured_output();
void console_use_standard_io();

// Graphics: the next initgraph draws off screen on the given driver, and
// detection runs again at the next start.
void graphics_install_off_screen(int16_t driver);

// Screens: off screen from now on (as graphics_install_off_screen does), or
// the window when there is a display again.
void screen_install_off_screen();
void screen_install_automatic();

// Clock: read_clock returns reading from now on; or the system's clock
// again.
void clock_install_fixed(const clock_reading& reading);
void clock_install_system();

// Printer: jobs are kept in memory instead of being printed or saved; or
// they go to the system's printing or to files again, as in a real run.
void printer_install_capture();
const std::vector<printed_job>& printer_captured_jobs();
void printer_install_system();
