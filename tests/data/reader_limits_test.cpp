// The 50-pair and 20-function limits and the derived window figures.
#include <gtest/gtest.h>

#include <string>

#include "loaded_functions.h"

namespace {

// A block with pairs "k k0" for k = first..last, without its ending line.
std::string block(const std::string& label, int first, int last) {
  // The text is the label line followed by one line per k: block("100", 1, 2) gives "100\n1 10\n2
  // 20\n". A caller that needs the block closed adds "\n" itself, so a test can choose what ends
  // it. With k = 0 the pair line is "0 00", which reads as 0 and 0.
  std::string text = label + "\n";
  for (int k = first; k <= last; ++k) text += std::to_string(k) + " " + std::to_string(k) + "0\n";
  return text;
}

// The same pairs in the form describe() prints, to be set after a label: pairs_text(1, 2) gives
// "1/10 2/20". The separator comes before each pair but the first, so the text has no space at
// either end.
std::string pairs_text(int first, int last) {
  std::string text;
  for (int k = first; k <= last; ++k) {
    text += (k > first ? " " : "") + std::to_string(k) + "/" + std::to_string(k) + "0";
  }
  return text;
}

// Pairs 51 to 55 are dropped, and the reader then passes over lines until an empty one. A line of
// spaces is not empty here: in the second row block 200 is swallowed along with the surplus pairs,
// and loading resumes at 300.
TEST(FiftyPairs, FurtherLinesSkippedUpToAnEmptyLine) {
  struct row {
    const char* name;
    std::string after_pairs;  // what follows 55 pair lines of block 100
    std::string loaded_after;
  };
  const row cases[] = {
      {"empty line", "\n300\n0 2\n", " | 300: 0/2"},
      {"separator of spaces does not stop the skipping", "   \n200\n0 1\n\n300\n0 2\n",
       " | 300: 0/2"},
      {"CRLF empty line", "\r\n300\n0 2\n", " | 300: 0/2"},
      {"lone CR empty line", "\r300\n0 2\n", " | 300: 0/2"},
      {"end of file while skipping", "   \n200\n0 1\n", ""},
  };
  for (const row& c : cases) {
    loaded_result r = load_text(block("100", 1, 55) + c.after_pairs);
    EXPECT_EQ(describe(r), "100: " + pairs_text(1, 50) + c.loaded_after) << c.name;
    EXPECT_EQ(r.table[0].pair_count, 50) << c.name;
    // The times are 1 to 50 in the stored pairs and 51 to 55 in the dropped ones, so a maximum of
    // 50 shows that dropped pairs do not reach time_max.
    EXPECT_EQ(r.table[0].time_max, 50.0f) << c.name;
  }
}

// Label 600 lies above the default last CDP of 500. Its block is passed over by the same rule as
// surplus pairs: the line of spaces does not end it, so 200 is lost with it and 300 is the first
// function loaded.
TEST(FiftyPairs, BlockOutsideTheRangeSkippedAlike) {
  loaded_result r = load_text(block("600", 1, 55) + "   \n200\n0 1\n\n300\n0 2\n");
  EXPECT_EQ(describe(r), "300: 0/2");
}

TEST(FiftyPairs, SkippingStartsRightAfterTheFiftiethPair) {
  // The empty line right after pair 50 ends the skipping at once.
  loaded_result r = load_text(block("100", 1, 50) + "\n200\n0 1\n");
  // Were one more line taken after pair 50 before the skipping began, the empty line would be used
  // up and block 200 would be swallowed.
  EXPECT_EQ(describe(r), "100: " + pairs_text(1, 50) + " | 200: 0/1");
}

// Thirty closed blocks, each with a single pair, have labels within the default range. Loading
// stops at the twentieth, and last_cdp is then overwritten with that function's label while
// first_cdp stays as it was.
TEST(TwentyFunctions, FirstTwentyInRangeLoadedAndLastCdpSet) {
  std::string text;
  for (int label = 1; label <= 30; ++label)
    text += block(std::to_string(label), label, label) + "\n";
  loaded_result r = load_text(text);
  EXPECT_EQ(r.status, 1);
  ASSERT_EQ(r.settings.function_count, 20);
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(std::string(r.table[static_cast<std::size_t>(i)].label.data()),
              std::to_string(i + 1));
  }
  EXPECT_STREQ(r.settings.last_cdp.data(), "20");
  EXPECT_STREQ(r.settings.first_cdp.data(), "1");
}

// In-range and out-of-range blocks alternate. If the rejected ones used up table places, the
// twentieth place would be reached near label 110; counting only accepted ones brings it to 120.
TEST(TwentyFunctions, OutOfRangeFunctionsDoNotCount) {
  std::string text;
  for (int k = 1; k <= 25; ++k) {
    text += block("9" + std::to_string(k), 0, 0) + "\n";  // 91 .. 925: outside 100 to 200
    text += block(std::to_string(100 + k), 0, 0) + "\n";
  }
  run_settings settings;
  settings.first_cdp = {'1', '0', '0', '\0'};
  settings.last_cdp = {'2', '0', '0', '\0'};
  loaded_result r = load_text(text, settings);
  ASSERT_EQ(r.settings.function_count, 20);
  EXPECT_STREQ(r.table[0].label.data(), "101");
  EXPECT_STREQ(r.table[19].label.data(), "120");
  EXPECT_STREQ(r.settings.last_cdp.data(), "120");
}

// The label is carried over as text. Formatting its number 20 again would lose the leading zeros,
// and seven characters is the longest label the reader keeps.
TEST(TwentyFunctions, SevenCharacterLabelBecomesLastCdp) {
  std::string text;
  for (int k = 1; k <= 20; ++k) text += block(k < 20 ? std::to_string(k) : "0000020", 0, 0) + "\n";
  loaded_result r = load_text(text);
  ASSERT_EQ(r.settings.function_count, 20);
  EXPECT_STREQ(r.settings.last_cdp.data(), "0000020");
}

// With two functions the table is not full, so last_cdp keeps its default "500". The second block
// has no empty line after it: the end of the data closes it.
TEST(TwentyFunctions, FewerThanTwentyLeaveLastCdp) {
  loaded_result r = load_text(block("1", 0, 1) + "\n" + block("2", 0, 1));
  EXPECT_EQ(r.settings.function_count, 2);
  EXPECT_STREQ(r.settings.last_cdp.data(), "500");
}

// Both the smallest and the largest time and velocity are in the second function, and its times
// are out of order. A window taken from the first function alone, or from first and last pairs,
// would come out wrong.
const char* const two_functions = "1\n100 2000\n900 2400\n\n2\n50 1800\n1200 3000\n600 2600\n";

TEST(Window, BoundsFromTheDataCoverEveryPair) {
  loaded_result r = load_text(two_functions);
  EXPECT_EQ(r.settings.window_time_start, 50.0f);
  EXPECT_EQ(r.settings.window_time_end, 1200.0f);
  EXPECT_EQ(r.settings.window_velocity_min, 1800.0f);
  EXPECT_EQ(r.settings.window_velocity_max, 3000.0f);
}

// A bound given by the user is reported as given, and only pairs inside the bounds shape the
// velocity figures. Starting at 100 drops the pair 50/1800, so the minimum rises to 2000; the end
// still comes from the data.
TEST(Window, UserBoundsExcludePairsBeyondThem) {
  run_settings settings;
  settings.time_start = 100.0f;  // pairs at 50 ms fall outside
  loaded_result r = load_text(two_functions, settings);
  EXPECT_EQ(r.settings.window_time_start, 100.0f);
  EXPECT_EQ(r.settings.window_time_end, 1200.0f);
  EXPECT_EQ(r.settings.window_velocity_min, 2000.0f);
  EXPECT_EQ(r.settings.window_velocity_max, 3000.0f);

  settings.time_start = 0.0f;  // 0 is above -1: a bound set by the user
  // Ending at 900 drops 1200/3000, which leaves 2600 as the largest velocity. The pair 50/1800 is
  // inside again, so the minimum returns to 1800.
  settings.time_end = 900.0f;
  r = load_text(two_functions, settings);
  EXPECT_EQ(r.settings.window_time_start, 0.0f);
  EXPECT_EQ(r.settings.window_time_end, 900.0f);
  EXPECT_EQ(r.settings.window_velocity_min, 1800.0f);
  EXPECT_EQ(r.settings.window_velocity_max, 2600.0f);
}

// The time window does not filter the table: both functions are loaded although none of their
// pairs lies between 5000 and 6000. The velocity figures then stay at their starting values, with
// the minimum above the maximum, a state that users of the window must expect.
TEST(Window, WindowWithoutPairsKeepsStartingValues) {
  run_settings settings;
  settings.time_start = 5000.0f;
  settings.time_end = 6000.0f;
  loaded_result r = load_text(two_functions, settings);
  EXPECT_EQ(r.settings.function_count, 2);
  EXPECT_EQ(r.settings.window_velocity_min, 99999.0f);
  EXPECT_EQ(r.settings.window_velocity_max, 0.0f);
}

// The settings go in with stale figures, and the lone empty line gives status 0 with no function.
// The figures must be reset even on this path, or those of an earlier read would survive a failed
// one.
TEST(Window, FiguresRewrittenByEveryRead) {
  run_settings settings;
  settings.function_count = 17;
  settings.window_time_start = -4.0f;
  settings.window_velocity_max = 1e6f;
  loaded_result r = load_text("\n", settings);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.settings.function_count, 0);
  EXPECT_EQ(r.settings.window_time_start, 99999.0f);
  EXPECT_EQ(r.settings.window_time_end, 0.0f);
  EXPECT_EQ(r.settings.window_velocity_min, 99999.0f);
  EXPECT_EQ(r.settings.window_velocity_max, 0.0f);
}

}  // namespace
