// The system clock, or the fixed reading a test installed.
#include "pc/clock.h"

#include <ctime>

#include "pc/test_hooks.h"

namespace {

// Gives the local time from the system clock, or a stored reading while fixed is set. The install
// functions and read_clock share one static record; returning to the system clock only clears the
// flag.
struct clock_source {
  bool fixed = false;
  clock_reading reading;
};

clock_source& source() {
  static clock_source s;
  return s;
}

}  // namespace

void clock_install_fixed(const clock_reading& reading) {
  source().fixed = true;
  source().reading = reading;
}

void clock_install_system() {
  source().fixed = false;
}

clock_reading read_clock() {
  if (source().fixed) return source().reading;
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  clock_reading reading;
  reading.year = static_cast<int16_t>(local.tm_year + 1900);
  reading.month = static_cast<int16_t>(local.tm_mon + 1);
  reading.day = static_cast<int16_t>(local.tm_mday);
  reading.hour = static_cast<int16_t>(local.tm_hour);
  reading.minute = static_cast<int16_t>(local.tm_min);
  // tm_sec can be 60 in a leap second; it is held at 59.
  reading.second = static_cast<int16_t>(local.tm_sec > 59 ? 59 : local.tm_sec);
  // Cut, not rounded: 987654321 ns gives 98, so the result stays within 0 to 99.
  reading.hundredths = static_cast<int16_t>(now.tv_nsec / 10000000);
  return reading;
}
