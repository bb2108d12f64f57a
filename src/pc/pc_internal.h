#pragma once
// Hooks between the parts of the platform stand-in and its test entry.
// Nothing outside src/pc and the tests includes this header.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "pc/clock.h"
#include "pc/pc_test.h"

// console.cpp: input from script instead of standard input (then end of
// input), output captured instead of written to standard output.
void console_install_script(std::string_view script);
std::string console_captured_output();
// Back to standard input and output (ends a script installed before).
void console_use_standard_io();
// Drops what was typed into the terminal and not read yet (keys typed there
// while the window had the keyboard must not answer the next prompt).
void console_drop_typed_ahead();
// True when key reads must come from the console even while a window is
// open (a scripted run: standard input is not a terminal, or a test script).
bool console_is_scripted();

// graphics: the next initgraph draws off screen on the given driver, and
// detection runs again at the next start.
void graphics_install_off_screen(int16_t driver);

// clock.cpp: read_clock returns reading from now on.
void clock_install_fixed(const clock_reading& reading);

// printer.cpp: jobs are kept in memory instead of being printed or saved.
void printer_install_capture();
const std::vector<printed_job>& printer_captured_jobs();
