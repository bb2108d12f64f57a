#pragma once
// System date and time of day with hundredths of a second.
#include <cstdint>

struct clock_reading {
  int16_t year = 0;   // full year
  int16_t month = 0;  // 1 to 12
  int16_t day = 0;    // 1 to 31
  int16_t hour = 0;   // 0 to 23
  int16_t minute = 0;
  int16_t second = 0;
  int16_t hundredths = 0;  // 0 to 99
};

// The local date and time now (or the fixed clock a test has set).
clock_reading read_clock();
