#pragma once
// The test-side entry of the platform: an off-screen screen, a scripted
// console and keyboard, a fixed clock and a captured printer, installed
// together so that tests run real code and look at pixels, files and text.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "pc/clock.h"

struct printed_job {
  std::string header;           // bytes written to the printer device
  std::vector<uint8_t> pixels;  // framebuffer at the print-screen call
  int16_t width = 0, height = 0;
};

// Installs the test machine: console input is script (read in order by
// line and key reads, end of input after it), console output is captured,
// graphics draw off screen with the given driver, the clock is fixed, the
// printer is captured. Resets the graphics state (detection runs again).
void test_install_machine(std::string_view script, int16_t driver);

std::string test_console_output();  // everything written since install
void test_set_clock(const clock_reading& reading);
const std::vector<printed_job>& test_printed_jobs();
