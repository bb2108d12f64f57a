// The seconds of the par file's tnmo= lists, against the decimal text of
// the whole milliseconds divided by a thousand.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "convert/su_writer.h"

namespace {

// What the par file holds for a time: the milliseconds rounded as "%.0f"
// rounds, as seconds with three decimals, trailing zeros and point dropped.
std::string expected_seconds(float time_ms) {
  char whole[400];
  std::snprintf(whole, sizeof whole, "%.0f", double{time_ms});
  char text[400];
  std::snprintf(text, sizeof text, "%.3f", std::strtod(whole, nullptr) / 1000.0);
  std::string s = text;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s;
}

std::string seconds(float time_ms, int capacity = 64) {
  char text[400];
  const int n = seconds_text(time_ms, text, capacity);
  EXPECT_EQ(text[n], '\0');
  return std::string(text, static_cast<std::size_t>(n));
}

TEST(SecondsText, WholeMillisecondsAsSeconds) {
  for (int ms = 0; ms <= 200000; ++ms) {
    ASSERT_EQ(seconds(static_cast<float>(ms)), expected_seconds(static_cast<float>(ms))) << ms;
  }
  for (float ms : {999999.0f, 1000000.0f, 16777216.0f, 2147483520.0f, 2147483648.0f, 1e12f}) {
    EXPECT_EQ(seconds(ms), expected_seconds(ms)) << ms;
  }
}

TEST(SecondsText, FractionsNegativesAndZeros) {
  const struct {
    float time_ms;
    const char* text;
  } cases[] = {
      {0.0f, "0"},     {-0.0f, "0"},    {1500.0f, "1.5"},  {1.5f, "0.002"},
      {2.5f, "0.002"}, {1999.6f, "2"},  {-5.0f, "-0.005"}, {-1250.0f, "-1.25"},
      {-0.3f, "-0"},   {10.0f, "0.01"}, {100.0f, "0.1"},   {123456.0f, "123.456"},
  };
  for (const auto& c : cases) EXPECT_EQ(seconds(c.time_ms), c.text) << c.time_ms;
}

TEST(SecondsText, ShortCapacityCutsTheText) {
  EXPECT_EQ(seconds(123456.0f, 4), "123");
  EXPECT_EQ(seconds(1500.0f, 2), "1");
}

}  // namespace
