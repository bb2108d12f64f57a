// The function under the cursor and the footer after a write.
#include "section/section_target.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(FunctionUnderCursor, LastCandidateWithinTheRadiusOfX) {
  section_plot_area area;
  area.function_columns[0] = 100;
  area.function_columns[1] = 104;
  area.function_columns[2] = 300;
  area.function_columns[3] = 96;  // not in use with a count of 3
  const struct {
    int16_t x, count, expected;
  } cases[] = {
      {100, 3, 1},                            // both columns within 7: the later one
      {93, 3, 0},                             // 100 - 7, the edge itself counts
      {92, 3, -1},                            // one beyond
      {111, 3, 1},                            // 104 + 7
      {112, 3, -1}, {300, 3, 2}, {93, 4, 3},  // the fourth function, later in the table, wins
      {100, 0, -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(function_under_cursor(area, c.count, c.x, 7), c.expected)
        << "x " << c.x << ", count " << c.count;
  }
}

// Columns 300, 100, 200, 100, 50 in table order: left to right the order is
// 4 (50), 1 and 3 (both on 100, in table order), 2 (200), 0 (300).
TEST(NeighbourFunction, TheOrderOfTheColumnsLeftToRight) {
  section_plot_area area;
  area.function_columns[0] = 300;
  area.function_columns[1] = 100;
  area.function_columns[2] = 200;
  area.function_columns[3] = 100;
  area.function_columns[4] = 50;
  area.function_columns[5] = 10;  // not in use with a count of 5
  const struct {
    int16_t count, from;
    int step;
    int16_t expected;
  } cases[] = {
      {5, 4, 1, 1},  {5, 1, 1, 3},   {5, 3, 1, 2},  {5, 2, 1, 0},  {5, 0, 1, -1},   // right
      {5, 0, -1, 2}, {5, 2, -1, 3},  {5, 3, -1, 1}, {5, 1, -1, 4}, {5, 4, -1, -1},  // left
      {6, 4, -1, 5}, {6, 5, 1, 4},                                  // the sixth in use
      {1, 0, 1, -1}, {1, 0, -1, -1},                                // a line of one
      {5, 5, 1, -1}, {5, -1, 1, -1}, {0, 0, 1, -1}, {5, 1, 0, -1},  // no such function
  };
  for (const auto& c : cases) {
    EXPECT_EQ(neighbour_function(area, c.count, c.from, c.step), c.expected)
        << "count " << c.count << ", from " << c.from << ", step " << c.step;
  }
}

TEST(WriteFooter, WrittenMessageAndFailure) {
  run_settings settings;
  set_text(settings.output_file, "LINE1.def");
  set_text(settings.first_cdp, "100");
  set_text(settings.last_cdp, "200");
  text_field<footer_capacity> footer{};
  compose_write_footer(settings, true, footer);
  EXPECT_STREQ(footer.data(), "Current output file: LINE1.def...pts written: 100 to 200");
  compose_write_footer(settings, false, footer);
  EXPECT_STREQ(footer.data(), "ERROR WRITING OUTPUT FILE LINE1.def");
}

TEST(WriteFooter, LongestMessageIsKeptWhole) {
  run_settings settings;
  const std::string name(80, 'f');
  set_text(settings.output_file, name);
  set_text(settings.first_cdp, "ABCDEFG");
  set_text(settings.last_cdp, "1234567");
  text_field<footer_capacity> footer{};
  compose_write_footer(settings, true, footer);
  const std::string expected =
      "Current output file: " + name + "...pts written: ABCDEFG to 1234567";
  EXPECT_EQ(expected.size(), 135u);
  EXPECT_EQ(std::string(footer.data()), expected);
}

}  // namespace
