// Sources read as HANDVEL cards: how they are recognised, the card lines,
// and the limits they share with listings.
#include <gtest/gtest.h>

#include <cfloat>
#include <cstdio>
#include <string>

#include "define_function.h"
#include "loaded_functions.h"

namespace {

// Loads texts of HANDVEL cards from memory and compares what was loaded with a one-line
// description, so that a table row holds both the input and the expected functions. The table
// tests go through the whole reader by way of expect_loads and cover recognition, labels, the
// pairing of values across lines and the lines that are skipped. The limits on pairs and functions
// and the time window are checked on the loaded table and settings. The last two tests call the
// card functions directly, for their status codes and for the way one call hands the next HANDVEL
// line to the following call.
struct card_case {
  const char* name;
  std::string text;
  std::string loaded;  // describe() of the loaded functions; "" for none
};

// Labels are held against the CDP range by their integer value, and the default range is 1 to 500.
// Rows with labels such as "handvel" or 1234567, or with an empty label, need this wider range, or
// they would be dropped before their values could be checked.
run_settings wide_range() {
  run_settings settings;
  set_text(settings.first_cdp, "-99999");
  set_text(settings.last_cdp, "9999999");
  return settings;
}

// An empty expected text stands for no function at all, and the status must then be 0 instead of
// 1. A function with an empty label is not mistaken for that, since its description still begins
// with a colon.
void expect_loads(const card_case& c, const run_settings& settings = {}) {
  loaded_result result = load_text(c.text, settings);
  EXPECT_EQ(describe(result), c.loaded) << c.name;
  EXPECT_EQ(result.status, c.loaded.empty() ? 0 : 1) << c.name;
}

// Values written into fields of 8 characters, as fixed-column cards are.
std::string fixed_columns(const char* format, std::initializer_list<double> values) {
  std::string line;
  char field[40];
  for (double v : values) {
    // The width of 8 is a minimum that pads on the left. The largest value used, 99999.9, takes
    // seven characters, so one space is left to separate it from the column before.
    std::snprintf(field, sizeof field, format, v);
    line += field;
  }
  return line + "\n";
}

TEST(ReadCards, RecognisedByTheirFirstLineThatIsNotBlank) {
  // Blank lines are passed over only on the way to a HANDVEL line; a listing with a blank first
  // line loads nothing. Once a text counts as a listing, a later "HANDVEL 8" is an ordinary pair
  // line, where the word reads as 0 and gives the pair 0/8.
  const card_case cases[] = {
      {"HANDVEL and a space", "HANDVEL 100\n0 1500\n", "100: 0/1500"},
      {"HANDVEL and a tab, indented", " \tHANDVEL\t100\n0 1500\n", "100: 0/1500"},
      {"blank lines before it", "\n  \n\r\nHANDVEL 100\n0 1500\n", "100: 0/1500"},
      {"CR LF line ends", "HANDVEL 100\r\n0\t1500\t1000\t2000\r\n\r\nHANDVEL 200\r\n0\t1\r\n",
       "100: 0/1500 1000/2000 | 200: 0/1"},
      {"lone CR line ends", "\rHANDVEL 100\r0\t1500\r", "100: 0/1500"},
      {"HANDVEL alone: an empty label", "HANDVEL\n0 1500\n", ": 0/1500"},
      {"HANDVEL alone, no line end", " HANDVEL", ""},
      // Not HANDVEL lines: each is read in the iso format.
      {"HANDVEL run on is a listing label", "HANDVEL100\n0 1500\n", "HANDVEL: 0/1500"},
      {"lower case is a listing label", "handvel 100\n0 1500\n", "handvel: 0/1500"},
      {"listing with HANDVEL later", "7\n0 1500\nHANDVEL 8\n", "7: 0/1500 0/8"},
      {"listing with a blank first line", "\n7\n0 1500\n", ""},
  };
  for (const card_case& c : cases) expect_loads(c, wide_range());
}

TEST(ReadCards, ValueLinesOfAnyLength) {
  // Values are paired in the order they come, whatever line they stand on: "0 1500 500" and then
  // "1800" give 0/1500 and 500/1800. A HANDVEL line breaks this off, so a value still waiting for
  // its partner is dropped and does not become the first time of the next function.
  const card_case cases[] = {
      {"the program's own cards",
       "HANDVEL 100\n0\t1500\t100\t1510\t200\t1520\t300\t1530\n400\t1540\nHANDVEL 200\n0\t1600\n",
       "100: 0/1500 100/1510 200/1520 300/1530 400/1540 | 200: 0/1600"},
      {"fixed columns of %8.1f at the largest values",
       "HANDVEL     401\n" + fixed_columns("%8.1f", {0, 1500, 500.5, 1800.5, 99999, 99999.9}),
       "401: 0/1500 500.5/1800.5 99999/" + number_text(99999.9f)},
      {"fixed columns of %8.0f",
       "HANDVEL     101\n" + fixed_columns("%8.0f", {0, 1500, 500, 1800, 1000, 2200, 99999, 99999}),
       "101: 0/1500 500/1800 1000/2200 99999/99999"},
      {"a pair across two lines", "HANDVEL 1\n0 1500 500\n1800\n", "1: 0/1500 500/1800"},
      {"three and five values", "HANDVEL 1\n0 1500 500\n1800 1000 2000 1500 2500\n",
       "1: 0/1500 500/1800 1000/2000 1500/2500"},
      {"one value a line", "HANDVEL 1\n0\n1500\n\n500\n1800\n", "1: 0/1500 500/1800"},
      {"value left without a partner dropped", "HANDVEL 1\n0 1500 500\nHANDVEL 2\n0 1600\n",
       "1: 0/1500 | 2: 0/1600"},
      {"values on the HANDVEL line ignored", "HANDVEL 1 0 1500\n1000 2000\n", "1: 1000/2000"},
      {"values as listing tokens", "HANDVEL 1\n1500ms 1e3 .5 2.\n", "1: 1500/1000 0.5/2"},
  };
  for (const card_case& c : cases) expect_loads(c);
}

// Each two values are read as a listing reads the line "time velocity".
TEST(ReadCards, PairsReadAsListingPairLines) {
  // Two fields are used up for each pair, even when the first one supplies both numbers. In
  // "12345678 2000 3 4" the time takes seven digits, the left-over 8 becomes the velocity, and
  // 2000 is spent without being read, so the next pair is 3/4. In the same way "1000.0012345.67"
  // splits into 1000.00 and 12345.6, each seven characters long.
  const card_case cases[] = {
      {"minus signs, as in a listing", "HANDVEL 1\n-13 2000 500 -7 -.5 -0\n",
       "1: -13/2000 500/-7 -0.5/0"},
      {"a minus inside a field is no sign", "HANDVEL 1\n5-3 2000 7 +8\n", "1: 5/0 7/0"},
      {"eight-digit time: its eighth digit is the velocity", "HANDVEL 1\n12345678 2000 3 4\n",
       "1: 1234567/8 3/4"},
      {"eight-digit velocity cut after seven", "HANDVEL 1\n1 12345678 3 4\n", "1: 1/1234567 3/4"},
      {"fields run together", "HANDVEL 1\n 1000.0012345.67 2000.0023456.78 3 4\n",
       "1: 1000/" + number_text(12345.6f) + " 3/4"},
      {"comma inside a field", "HANDVEL 1\n1000,2000 3000 4 5\n", "1: 1000/0 4/5"},
      {"beyond float range", "HANDVEL 1\n1e39 9e999\n",
       "1: " + number_text(FLT_MAX) + "/" + number_text(FLT_MAX)},
  };
  for (const card_case& c : cases) expect_loads(c);
}

TEST(ReadCards, LinesWithoutValueSkipped) {
  // The first field decides whether a line counts. "# 5 6" and ". 5" are skipped whole, although
  // numbers follow, while "0 1500 abc 2000" starts with a value and so its later word is read as
  // 0. A skipped line does not disturb the pairing: a time before it still finds its velocity
  // after it.
  const card_case cases[] = {
      {"comments, words, other cards",
       "HANDVEL 1\n* velocities of line 7\n0 1500\nEND\nFUNCTION 3 4\n# 5 6\n1000 2000\n",
       "1: 0/1500 1000/2000"},
      {"signs, points and dashes alone", "HANDVEL 1\n0 1500\n-----\n. 5\n- 6\n1000 2000\n",
       "1: 0/1500 1000/2000"},
      {"blank lines of every kind", "HANDVEL 1\n0\n\n \t\n\v\f\n\r\n1500\n", "1: 0/1500"},
      {"a word after values reads 0", "HANDVEL 1\n0 1500 abc 2000\n", "1: 0/1500 0/2000"},
      {"HANDVEL run on skipped", "HANDVEL 1\n0 1500\nHANDVELX\n1000 2000\n", "1: 0/1500 1000/2000"},
      {"a lone CR ends a line", "HANDVEL 1\n0 1500\r2000 3000\n4000 5000\n",
       "1: 0/1500 2000/3000 4000/5000"},
      {"a lone CR alone is a blank line", "HANDVEL 1\n\r5 6\n0 1500\n", "1: 5/6 0/1500"},
      {"NUL is an ordinary character", std::string("HANDVEL 1\n\0 5\n0 1500\n", 22), "1: 0/1500"},
  };
  for (const card_case& c : cases) expect_loads(c);
}

TEST(ReadCards, LabelsAsInListings) {
  // A label is the leading run of letters and digits, cut after seven characters, so "CDP100 x"
  // gives CDP100 and "-5" gives an empty label. A function left without a pair takes no place in
  // the table and does not end the reading, even if it held a single value such as the 7 here.
  const card_case cases[] = {
      {"label of 8 characters cut after 7", "HANDVEL 12345678\n0 1\n", "1234567: 0/1"},
      {"letters and digits", "HANDVEL CDP100 x\n0 1\nHANDVEL 101A\n0 2\n",
       "CDP100: 0/1 | 101A: 0/2"},
      {"no label character gives an empty label", "HANDVEL -5\n0 1\n", ": 0/1"},
      {"blank label gives an empty label", "HANDVEL 1\n0 1\nHANDVEL  \t\n0 5\nHANDVEL 2\n0 2\n",
       "1: 0/1 | : 0/5 | 2: 0/2"},
      {"function without pairs is passed over",
       "HANDVEL 1\n0 1\nHANDVEL 2\n7\nHANDVEL  \t\nHANDVEL 3\n0 3\n", "1: 0/1 | 3: 0/3"},
      {"function without pairs first", "HANDVEL 1\nHANDVEL 2\n0 2\n", "2: 0/2"},
      {"only functions without pairs", "HANDVEL 1\nHANDVEL 2\n", ""},
      // A card whose trailing space was stripped still starts a function.
      {"HANDVEL alone starts a function", "HANDVEL 1\n0 1500\nHANDVEL\n1000 2000\n",
       "1: 0/1500 | : 1000/2000"},
      {"HANDVEL alone first", "  HANDVEL\n0 1500\nHANDVEL 2\n1000 2000\n",
       ": 0/1500 | 2: 1000/2000"},
      {"old Mac line ends", "HANDVEL 1\r0 1500\rHANDVEL\r1000 2000\r3000 4000\r",
       "1: 0/1500 | : 1000/2000 3000/4000"},
  };
  for (const card_case& c : cases) expect_loads(c, wide_range());
  // Out of the default range 1 to 500, by the label's integer value.
  expect_loads(
      {"CDP range", "HANDVEL CDP100\n0 1\nHANDVEL 501\n0 2\nHANDVEL 101A\n0 3\n", "101A: 0/3"});
  // The label 600 is out of range and its function has no pairs, yet 100 still loads. The same two
  // blocks written as a listing would end the data at the first one.
  expect_loads({"dropped function without pairs is passed over",
                "HANDVEL 600\nabc\nHANDVEL 100\n0 1\n", "100: 0/1"});
}

// A card function with pairs (k, 10 k) for k = first..last, four a line.
std::string card_function(const std::string& label, int first, int last) {
  std::string text = "HANDVEL " + label;
  // A new line starts at every fourth pair counted from first, beginning with the first pair
  // itself, which closes the HANDVEL line. With label "1" and the pairs 1 to 2 the text is
  // "HANDVEL 1", then "1 10 2 20" on one line, separated by tabs.
  for (int k = first; k <= last; ++k) {
    text +=
        ((k - first) % 4 == 0 ? "\n" : "\t") + std::to_string(k) + "\t" + std::to_string(k * 10);
  }
  return text + "\n";
}

// Gives the pairs in the form describe() writes them, without the label: 1 to 2 becomes "1/10
// 2/20".
std::string pairs_text(int first, int last) {
  std::string text;
  for (int k = first; k <= last; ++k) {
    text += (k > first ? " " : "") + std::to_string(k) + "/" + std::to_string(k * 10);
  }
  return text;
}

TEST(ReadCards, FiftyPairsThenSkippedUpToTheNextHandvelLine) {
  // 55 pairs, the 50th in the middle of a line; blank and value lines follow.
  std::string text = card_function("100", 1, 55) + "\n  \n7 8\nHANDVEL 200\n0 1\n";
  // Twelve lines hold the pairs 1 to 48, so pair 50 is the second on its line. The rest of that
  // line, the lines after it and the separate "7 8" all have to go, or they would show up as
  // further pairs or spoil function 200.
  loaded_result r = load_text(text);
  EXPECT_EQ(describe(r), "100: " + pairs_text(1, 50) + " | 200: 0/1");
  EXPECT_EQ(r.table[0].pair_count, 50);
  // The dropped pairs must not reach the extremes either: pair 55 would have raised this to 55.
  EXPECT_EQ(r.table[0].time_max, 50.0f);
  // Outside the range the function is skipped alike.
  r = load_text(card_function("600", 1, 55) + "7 8\nHANDVEL 200\n0 1\n");
  EXPECT_EQ(describe(r), "200: 0/1");
}

TEST(ReadCards, TwentyFunctionsAndLastCdp) {
  std::string text;
  for (int label = 1; label <= 30; ++label) {
    // These functions, labelled 9001 and up, stand between the ones in range and show that a
    // dropped function uses up none of the 20 places.
    text += card_function(std::to_string(9000 + label), label, label);  // out of the range
    text += card_function(std::to_string(label), label, label + 1);
  }
  loaded_result r = load_text(text);
  // An assertion, because the loop below reads 20 entries of the table and has no meaning with
  // fewer.
  ASSERT_EQ(r.settings.function_count, 20);
  EXPECT_EQ(r.status, 1);
  for (int i = 0; i < 20; ++i) {
    const velocity_function& f = r.table[static_cast<std::size_t>(i)];
    EXPECT_EQ(std::string(f.label.data()), std::to_string(i + 1));
    EXPECT_EQ(f.pair_count, 2);
  }
  // Labels 21 to 30 are in range too, but the table is full at 20, and last_cdp now names the last
  // function that was loaded instead of the end of the range asked for.
  EXPECT_STREQ(r.settings.last_cdp.data(), "20");
}

TEST(ReadCards, WindowAndExtremesAsForListings) {
  const char* cards = "HANDVEL 1\n100 2000 900 2400\nHANDVEL 2\n50 1800\n1200 3000 600 2600\n";
  loaded_result r = load_text(cards);
  EXPECT_EQ(r.settings.window_time_start, 50.0f);
  EXPECT_EQ(r.settings.window_time_end, 1200.0f);
  EXPECT_EQ(r.settings.window_velocity_min, 1800.0f);
  EXPECT_EQ(r.settings.window_velocity_max, 3000.0f);
  // The largest time and velocity stand in the middle pair, so the extremes have to come from
  // comparing every pair and not from the first and last.
  const velocity_function& g = r.table[1];
  EXPECT_EQ(g.time_min, 50.0f);
  EXPECT_EQ(g.time_max, 1200.0f);
  EXPECT_EQ(g.velocity_min, 1800.0f);
  EXPECT_EQ(g.velocity_max, 3000.0f);
  run_settings settings;
  // Only pairs inside the time limits now count for the velocity window. 1800 at time 50 and 3000
  // at 1200 fall out, which leaves 2000, 2400 and 2600. The 2000 belongs to time 100, so the start
  // of the range is itself included.
  settings.time_start = 100.0f;
  settings.time_end = 900.0f;
  r = load_text(cards, settings);
  EXPECT_EQ(r.settings.window_time_start, 100.0f);
  EXPECT_EQ(r.settings.window_time_end, 900.0f);
  EXPECT_EQ(r.settings.window_velocity_min, 2000.0f);
  EXPECT_EQ(r.settings.window_velocity_max, 2600.0f);
}

TEST(ReadCards, LinesReadInPiecesOf132Characters) {
  // After "0" and 129 spaces two places are left in the piece: "15" fills them and "00" opens the
  // next piece as a value of its own. The four values 0, 15, 0 and 2000 then pair up as 0/15 and
  // 0/2000.
  const std::string pad127(127, ' '), pad129(129, ' ');
  // "0", 127 spaces and "1500" fill a piece; " 3000" is the next line.
  expect_loads({"piece ends after a value", "HANDVEL 1\n0" + pad127 + "1500 3000\n4000\n",
                "1: 0/1500 3000/4000"});
  // The piece ends inside "1500": "15" and "00" are two values.
  expect_loads(
      {"piece ends inside a value", "HANDVEL 1\n0" + pad129 + "1500\n2000\n", "1: 0/15 0/2000"});
}

TEST(CardLines, HandvelLineAndItsLabel) {
  struct row {
    const char* line;
    bool handvel;
    status_code status;
    const char* label;  // after parse_handvel_label on a function labelled "#"
  };
  const row cases[] = {
      {"HANDVEL 100\n", true, 1, "100"}, {"  HANDVEL\t\tABC1234x\n", true, 1, "ABC1234"},
      {"HANDVEL -5\n", true, 1, ""},     {"HANDVEL \n", true, 1, ""},
      {"HANDVEL \t \r\n", true, 1, ""},  {"HANDVEL \v\n", true, 1, ""},
      {"HANDVEL\n", true, 1, ""},        {" HANDVEL", true, 1, ""},
      {"HANDVELX 1\n", false, 0, "#"},   {"*HANDVEL 1\n", false, 0, "#"},
      {"\vHANDVEL 1\n", false, 0, "#"},  {"", false, 0, "#"},
  };
  for (const row& c : cases) {
    EXPECT_EQ(is_handvel_line(c.line), c.handvel) << '"' << c.line << '"';
    velocity_function f;
    // The mark shows whether the label was written. A line that is refused must leave it alone,
    // while an accepted line without a label must replace it with an empty text.
    set_text(f.label, "#");
    EXPECT_EQ(parse_handvel_label(c.line, f), c.status) << '"' << c.line << '"';
    EXPECT_STREQ(f.label.data(), c.label) << '"' << c.line << '"';
  }
  // A piece cut at its full length right after the word goes on in the next.
  EXPECT_FALSE(is_handvel_line(std::string(line_piece_capacity - 7, ' ') + "HANDVEL"));
  // This text is one character short of the capacity and has its line feed, so the word is known
  // to end here.
  EXPECT_TRUE(is_handvel_line(std::string(line_piece_capacity - 9, ' ') + "HANDVEL\n"));
}

TEST(CardLines, ReadCardFunctionLeavesTheNextHandvelLine) {
  line_source source = memory_line_source("0 1\n2 3\n4\nHANDVEL 7\n5 6\n");
  line_piece line;
  // The caller supplies the HANDVEL line in the piece, and the source stands at the line after it.
  line.text = "HANDVEL 5\n";
  velocity_function f;
  ASSERT_EQ(read_define_function(source, line, f), 1);
  EXPECT_STREQ(f.label.data(), "5");
  // The values are 0, 1, 2, 3 and 4; the 4 has no partner before the next HANDVEL line.
  ASSERT_EQ(f.pair_count, 2);
  EXPECT_EQ(f.pairs[1].time, 2.0f);
  EXPECT_EQ(f.pairs[1].velocity, 3.0f);
  // The end of a function shows only once the next HANDVEL line has been taken from the source. It
  // is handed back in the piece, so the next call must get the same piece, or that function would
  // be lost.
  EXPECT_EQ(line.text, "HANDVEL 7\n");
  ASSERT_EQ(read_define_function(source, line, f), 1);
  EXPECT_STREQ(f.label.data(), "7");
  EXPECT_EQ(f.pair_count, 1);
  // An empty piece marks the end of the source, and a call that starts with it returns 0.
  EXPECT_EQ(line.text, "");
  EXPECT_EQ(read_define_function(source, line, f), 0);
}

}  // namespace
