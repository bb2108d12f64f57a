// Why a source loads nothing: how its data ends and the labels it holds.
#include "data/source_survey.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One row gives the data, the CDP range and the expected findings; lowest and highest are compared
// only when functions is above 0.
struct survey_case {
  const char* name;
  std::string text;
  const char* first_cdp;
  const char* last_cdp;
  survey_end end;
  int32_t functions, lowest, highest;
};

// Runs the survey over text held in memory, with the CDP range set first because the survey's
// verdict depends on it.
source_survey survey_of(const std::string& text, const char* first_cdp, const char* last_cdp) {
  run_settings settings;
  set_text(settings.first_cdp, first_cdp);
  set_text(settings.last_cdp, last_cdp);
  line_source source = memory_line_source(text);
  return survey_velocity_stream(source, settings);
}

// The survey counts functions whether or not they lie in the range, so it can report which labels
// the data does hold. Labels 100, 390 and 250 give lowest 100 and highest 390, whatever their
// order. A first block without pairs ends the survey at once, so its count is 0 although block 200
// follows.
TEST(SourceSurvey, HowTheDataEndsAndTheLabelsItHolds) {
  const survey_case cases[] = {
      {"empty", "", "1", "500", survey_end::no_data, 0, 0, 0},
      {"blank lines only", "\n \t\n\r\n", "1", "500", survey_end::no_data, 0, 0, 0},
      {"blank first line", "\n100\n0 1500\n", "1", "500", survey_end::blank_first_line, 0, 0, 0},
      {"first block without pairs", "100\nabc\n\n200\n0 1\n", "1", "500",
       survey_end::pairless_first, 0, 0, 0},
      {"cards without values", "HANDVEL 1\nHANDVEL 2\n* no values\n", "1", "500",
       survey_end::no_card_values, 0, 0, 0},
      {"range beside the labels", "100\n0 1\n\n390\n0 1\n\n250\n0 1\n\n", "600", "700",
       survey_end::out_of_range, 3, 100, 390},
      {"range upside down", "100\n0 1\n\n", "300", "200", survey_end::out_of_range, 1, 100, 100},
      // The listing ends at its pairless second block: 500 is not seen.
      {"labels up to the end of the data", "100\n0 1\n\n200\n\n500\n0 1\n", "300", "600",
       survey_end::out_of_range, 1, 100, 100},
      {"cards beside the range, more than 20",
       [] {
         // Thirty cards, all below the range 40 to 50. The expected count of 30 shows that the
         // survey is not bound by the table's limit of 20 functions.
         std::string text;
         for (int i = 1; i <= 30; ++i) text += "HANDVEL " + std::to_string(i) + "\n0 1\n";
         return text;
       }(),
       "40", "50", survey_end::out_of_range, 30, 1, 30},
      {"a function in the range", "100\n0 1\n\n", "1", "500", survey_end::loaded, 1, 100, 100},
  };
  for (const survey_case& c : cases) {
    SCOPED_TRACE(c.name);
    const source_survey s = survey_of(c.text, c.first_cdp, c.last_cdp);
    EXPECT_EQ(s.end, c.end);
    EXPECT_EQ(s.functions, c.functions);
    // Without a function there is no lowest or highest label to compare.
    if (c.functions > 0) {
      EXPECT_EQ(s.lowest_label, c.lowest);
      EXPECT_EQ(s.highest_label, c.highest);
    }
  }
  // The line "x" gives no pair, yet the label of that first block is still recorded.
  EXPECT_STREQ(survey_of("CDP7\nx\n\n", "1", "500").first_label.data(), "CDP7");
}

// The first line decides whether the data is read as cards. A comment or a byte order mark before
// the word HANDVEL is enough to prevent it; the mark is reported separately so that the two causes
// can be told apart.
TEST(SourceSurvey, CardsAfterAnotherFirstLine) {
  const source_survey comment = survey_of("# line 7\nHANDVEL 100\n0 1500\n", "1", "500");
  EXPECT_FALSE(comment.cards);
  EXPECT_FALSE(comment.byte_order_mark);
  const source_survey marked = survey_of("\xEF\xBB\xBFHANDVEL 100\n0 1500\n", "1", "500");
  EXPECT_FALSE(marked.cards);
  EXPECT_TRUE(marked.byte_order_mark);
  // Cards are recognised even when their label, here 100, lies outside the range.
  EXPECT_TRUE(survey_of("HANDVEL 100\n0 1500\n", "1", "50").cards);

  line_source with_comment = memory_line_source("# line 7\n\nHANDVEL 100\n0 1500\n");
  EXPECT_EQ(first_card_line(with_comment), 3);
  line_source without = memory_line_source("100\n0 1500\n");
  EXPECT_EQ(first_card_line(without), 0);
}

}  // namespace
