// Blocks of the iso format and what they load, from small texts in memory.
#include <gtest/gtest.h>

#include <cfloat>
#include <string>

#include "loaded_functions.h"

namespace {

// Loads small listings from memory and compares the functions with a one-line description,
// together with the status. The tables cover how blocks begin and end, how a pair line is read,
// line ends, long lines cut into pieces and the CDP range. The last test looks at the extremes
// kept for each function, which the description does not show.
struct block_case {
  const char* name;
  std::string text;
  std::string loaded;  // describe() of the loaded functions; "" for none
};

void expect_loads(const block_case& c, const run_settings& settings = {}) {
  loaded_result result = load_text(c.text, settings);
  EXPECT_EQ(describe(result), c.loaded) << c.name;
  EXPECT_EQ(result.status, c.loaded.empty() ? 0 : 1) << c.name;
}

TEST(ReadBlocks, BlockStructure) {
  // One blank line ends a block and a second one ends the data. A block without a single pair ends
  // the data too, so in "label then blank line" the function 300 is never reached. A line with one
  // number is merely skipped, wherever it stands in its block.
  const block_case cases[] = {
      {"two blocks", "100\n0 1500\n1000 2000\n\n200\n0 1600\n",
       "100: 0/1500 1000/2000 | 200: 0/1600"},
      {"empty file", "", ""},
      {"blank first line", "\n100\n0 1500\n", ""},
      {"first line of spaces", "  \t\n100\n0 1500\n", ""},
      {"two blank lines end the data", "100\n0 1500\n\n\n200\n0 1600\n", "100: 0/1500"},
      {"label then blank line ends the data", "100\n0 1500\n\n200\n\n300\n0 1\n", "100: 0/1500"},
      {"label at the end of the file", "100\n0 1500\n\n200", "100: 0/1500"},
      {"no line end at the end", "100\n0 1500", "100: 0/1500"},
      {"one number inside a block is skipped", "100\n0 1500\n500\n1000 2000\n",
       "100: 0/1500 1000/2000"},
      {"last line of a block not a pair", "100\n0 1500\n500\n\n200\n0 1600\n",
       "100: 0/1500 | 200: 0/1600"},
      {"no pair line at all", "100\nabc\n\n200\n0 1\n", ""},
      {"white space line ends a block", "100\n0 1500\n \v\f\t\n200\n0 1600\n",
       "100: 0/1500 | 200: 0/1600"},
      {"rest of the label line ignored", "  150 CDP 7\n0 1\n", "150: 0/1"},
  };
  for (const block_case& c : cases) expect_loads(c);
}

TEST(ReadBlocks, PairLineForms) {
  // A number takes at most seven characters. "12345678 2000" therefore gives the time 1234567, the
  // left-over 8 becomes the velocity, and 2000 is not read. Text that is no number reads as 0 but
  // still makes a pair, as "abc 3" gives 0/3; in "5-3 1" the velocity is 0 because reading stops
  // at the minus.
  const block_case cases[] = {
      {"minus sign", "100\n-5 1500\n-100 -1480\n\t-.5 2\n", "100: -5/1500 -100/-1480 -0.5/2"},
      {"minus sign that is no sign", "100\n5-3 1\n- 5 2\n--5 3\n-a 4\n+5 6\n",
       "100: 5/0 0/0 0/0 0/0 0/0"},
      {"comma", "100\n1000,2000\n", "100: 1000/0"},
      {"eight-digit time", "100\n12345678 2000\n", "100: 1234567/8"},
      {"letters in tokens", "100\n1500ms 2000\n1e3 abc\nabc 3\n", "100: 1500/2000 1000/0 0/3"},
      {"beyond float range", "100\n1e39 9e999\n",
       "100: " + number_text(FLT_MAX) + "/" + number_text(FLT_MAX)},
      {"NUL bytes are ordinary characters", std::string("100\n\0\n1 2\n", 10), "100: 0/0 1/2"},
  };
  for (const block_case& c : cases) expect_loads(c);
}

TEST(ReadBlocks, LineEnds) {
  // A lone CR splits "1000 \r2000" into two lines of one number each, and both are skipped. A CR
  // between spaces makes two blank lines out of one, which ends the data before block 200.
  const block_case cases[] = {
      {"CRLF file", "100\r\n0 1500\r\n1000 2000\r\n\r\n200\r\n0 1600\r\n",
       "100: 0/1500 1000/2000 | 200: 0/1600"},
      {"CRLF with two blank lines", "100\r\n0 1500\r\n\r\n\r\n200\r\n0 1600\r\n", "100: 0/1500"},
      {"one number before CRLF", "100\r\n1000\r\n0 1\r\n", "100: 0/1"},
      {"a lone CR ends a line", "100\n0 1500\n\r200\n1 2\n", "100: 0/1500 | 200: 1/2"},
      {"a lone CR after the time", "100\n1000 \r2000\n1 2\n", "100: 1/2"},
      {"CR between spaces", "100\n0 1500\n \r \n200\n0 1\n", "100: 0/1500"},
      {"old Mac file", "100\r0 1500\r1000 2000\r\r200\r0 1600\r",
       "100: 0/1500 1000/2000 | 200: 0/1600"},
  };
  for (const block_case& c : cases) expect_loads(c);
}

TEST(ReadBlocks, LinePiecesOf132Characters) {
  const std::string pad123(123, ' '), pad124(124, ' '), pad128(128, ' ');
  // In the last row the lone line feed closes block 100 early. "3000 4000" is then taken as the
  // label line of a new block, the blank line after it leaves that block without pairs, and the
  // data end before 200.
  const block_case cases[] = {
      // 131 characters and the line feed: one piece.
      {"line of 132 with its line end", "100\n1000" + pad123 + "2000\n", "100: 1000/2000"},
      // The rest "2000\n" is a line of its own with only one number.
      {"pair split over two pieces", "100\n1000" + pad128 + "2000\n3000 4000\n", "100: 3000/4000"},
      // 132 characters fill the piece; the line feed alone is a blank line.
      {"line feed alone ends the block", "100\n1000" + pad124 + "2000\n3000 4000\n\n200\n0 1\n",
       "100: 1000/2000"},
  };
  for (const block_case& c : cases) expect_loads(c);
}

TEST(ReadBlocks, CdpRangeByIntegerValue) {
  const std::string text = "CDP100\n0 1\n\n101A\n0 2\n\n501\n0 3\n\n500\n0 4\n\n-3\n0 5\n";
  expect_loads({"default range 1 to 500", text, "101A: 0/2 | 500: 0/4"});
  run_settings settings;
  // The ends of the range are texts read like labels, so "101x" counts as 101. CDP100 has no
  // leading number and falls inside this range, though not inside 1 to 500. The block "-3" loads
  // with an empty label, as a minus is no label character.
  settings.first_cdp = {'-', '3', '\0'};
  settings.last_cdp = {'1', '0', '1', 'x', '\0'};
  expect_loads({"range -3 to 101x", text, "CDP100: 0/1 | 101A: 0/2 | : 0/5"}, settings);
  // A block outside the range ends where it would end inside it.
  expect_loads({"dropped block without pairs ends the data", "600\nabc\n\n100\n0 1\n", ""});
  // Block 600 has one good pair, so it is passed over and reading goes on, whereas the dropped
  // block before this had none and ended the data.
  expect_loads({"dropped block with a bad last line", "600\n0 1\n7\n\n100\n0 2\n", "100: 0/2"});
  // No value can lie between 200 and 100, so nothing loads and the status is 0.
  settings.first_cdp = {'2', '0', '0', '\0'};
  settings.last_cdp = {'1', '0', '0', '\0'};
  expect_loads({"empty range", text, ""}, settings);
}

TEST(ReadBlocks, ExtremesFromStartingValuesByStrictComparison) {
  // The pairs of the first function are out of time order, and its extremes come from different
  // pairs: the smallest velocity is in the second, the largest in the third. Minimums start at
  // 99999 and move only for a smaller value, so the single pair 100000/200000 changes the maximums
  // and leaves both minimums at their start.
  loaded_result r = load_text("100\n1000 2000\n0 1500\n500 3000\n\n200\n100000 200000\n");
  ASSERT_EQ(r.settings.function_count, 2);
  const velocity_function& f = r.table[0];
  EXPECT_EQ(f.time_min, 0.0f);
  EXPECT_EQ(f.time_max, 1000.0f);
  EXPECT_EQ(f.velocity_min, 1500.0f);
  EXPECT_EQ(f.velocity_max, 3000.0f);
  const velocity_function& g = r.table[1];  // every value above the starting minimum
  EXPECT_EQ(g.time_min, 99999.0f);
  EXPECT_EQ(g.time_max, 100000.0f);
  EXPECT_EQ(g.velocity_min, 99999.0f);
  EXPECT_EQ(g.velocity_max, 200000.0f);
}

}  // namespace
