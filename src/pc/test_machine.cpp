// The test-side entry: installs every test stand-in of the platform at once.
#include "pc/test_machine.h"

#include "pc/test_hooks.h"

void test_install_machine(std::string_view script, int16_t driver) {
  console_install_script(script);
  graphics_install_off_screen(driver);
  clock_install_fixed(clock_reading{1991, 3, 5, 14, 7, 9, 33});
  printer_install_capture();
}

std::string test_console_output() {
  return console_captured_output();
}

void test_set_clock(const clock_reading& reading) {
  clock_install_fixed(reading);
}

const std::vector<printed_job>& test_printed_jobs() {
  return printer_captured_jobs();
}
