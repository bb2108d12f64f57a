// The clock: the system's local time with hundredths, or a test's reading.
#include "pc/clock.h"

#include <gtest/gtest.h>

#include <ctime>

#include "pc/test_hooks.h"
#include "pc/test_machine.h"

namespace {

TEST(clock, fixed_reading_is_returned_until_replaced) {
  test_set_clock(clock_reading{1991, 3, 5, 14, 7, 9, 33});
  const clock_reading first = read_clock();
  EXPECT_EQ(first.year, 1991);
  EXPECT_EQ(first.month, 3);
  EXPECT_EQ(first.day, 5);
  EXPECT_EQ(first.hour, 14);
  EXPECT_EQ(first.minute, 7);
  EXPECT_EQ(first.second, 9);
  EXPECT_EQ(first.hundredths, 33);
  // A second reading replaces the first: the hundredths go from 33 to 99.
  test_set_clock(clock_reading{2000, 12, 31, 23, 59, 59, 99});
  EXPECT_EQ(read_clock().hundredths, 99);
}

}  // namespace

namespace {

TEST(clock, system_clock_gives_the_local_date_and_time) {
  // Ends a fixed reading that an earlier test may have left in place.
  clock_install_system();
  timespec t0{}, t1{};
  // The reading is taken between two system times, so the check holds even when a second turns
  // over in between.
  clock_gettime(CLOCK_REALTIME, &t0);
  const clock_reading now = read_clock();
  clock_gettime(CLOCK_REALTIME, &t1);
  const std::time_t before = t0.tv_sec, after = t1.tv_sec;
  std::tm local{};
  localtime_r(&before, &local);
  std::tm reading{};
  // A tm counts years from 1900 and months from 0: March 1991 is 91 and 2.
  reading.tm_year = now.year - 1900;
  reading.tm_mon = now.month - 1;
  reading.tm_mday = now.day;
  reading.tm_hour = now.hour;
  reading.tm_min = now.minute;
  reading.tm_sec = now.second;
  // The reading has no daylight-saving flag; mktime needs one for the hour that occurs twice when
  // clocks go back.
  reading.tm_isdst = local.tm_isdst;
  const std::time_t seconds = std::mktime(&reading);
  EXPECT_GE(seconds, before);
  EXPECT_LE(seconds, after);
  EXPECT_GE(now.hundredths, 0);
  EXPECT_LE(now.hundredths, 99);
  test_set_clock(clock_reading{1991, 3, 5, 14, 7, 9, 33});
}

}  // namespace
