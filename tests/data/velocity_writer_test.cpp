// The exact bytes of both writers, and iso files read back by the reader.
#include "data/velocity_writer.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "loaded_functions.h"

namespace {

// Builds a function from a label and its pairs, relying on a new velocity_function starting with a
// pair_count of 0. Nothing checks the number of pairs, so a caller must pass no more than
// max_pairs. Only the label, the pairs and their count are filled in; time_max is not.
velocity_function make_function(const char* label, const std::vector<velocity_pair>& pairs) {
  velocity_function f;
  set_text(f.label, label);
  for (const velocity_pair& p : pairs) f.pairs[static_cast<std::size_t>(f.pair_count++)] = p;
  return f;
}

// Pairs (100 k, 1500 + 10 k) for k = 0 .. n - 1.
velocity_function counted_function(int n) {
  // counted_function(2) holds 0/1500 and 100/1510. Each pair differs from the others, so a lost,
  // repeated or swapped pair changes the written bytes.
  std::vector<velocity_pair> pairs;
  for (int k = 0; k < n; ++k) {
    pairs.push_back({static_cast<float>(100 * k), static_cast<float>(1500 + 10 * k)});
  }
  return make_function("100", pairs);
}

using writer = int16_t (*)(std::FILE*, const function_table&, int16_t);

// Returns exactly what a writer puts into a file. The writer must also return the count it was
// given, and a function that it leaves out of the listing for want of pairs is included in that
// number.
std::string written(writer write, const function_table& table, int16_t count) {
  std::FILE* file = std::tmpfile();
  EXPECT_NE(file, nullptr);
  // ASSERT macros work only in functions returning void, so a missing file is reported by EXPECT
  // and then left by hand.
  if (file == nullptr) return {};
  EXPECT_EQ(write(file, table, count), count);
  // C requires a repositioning or a flush between writing to a stream and reading from it.
  std::rewind(file);
  std::string bytes;
  // The character is held as an int so that a byte of 0xFF is not taken for EOF.
  for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) bytes += static_cast<char>(c);
  std::fclose(file);
  return bytes;
}

// One pair count with the bytes expected from each of the two writers.
struct format_case {
  int pairs;
  const char* iso;
  const char* define;
};

// The listing has one pair to a line, three spaces between its numbers, and an empty line to close
// the block. The cards put up to four pairs on a line, separated by tabs. Counts 4 and 8 fill card
// lines exactly and must not leave an empty line behind; 5 puts one pair on a new line.
TEST(Writers, ExactBytesByPairCount) {
  const format_case cases[] = {
      {0, "", "HANDVEL 100\n"},  // no block for a function without pairs
      {1, "100\n0   1500\n\n", "HANDVEL 100\n0\t1500\n"},
      {4, "100\n0   1500\n100   1510\n200   1520\n300   1530\n\n",
       "HANDVEL 100\n0\t1500\t100\t1510\t200\t1520\t300\t1530\n"},
      {5, "100\n0   1500\n100   1510\n200   1520\n300   1530\n400   1540\n\n",
       "HANDVEL 100\n0\t1500\t100\t1510\t200\t1520\t300\t1530\n400\t1540\n"},
      {8,
       "100\n0   1500\n100   1510\n200   1520\n300   1530\n"
       "400   1540\n500   1550\n600   1560\n700   1570\n\n",
       "HANDVEL 100\n0\t1500\t100\t1510\t200\t1520\t300\t1530\n"
       "400\t1540\t500\t1550\t600\t1560\t700\t1570\n"},
  };
  for (const format_case& c : cases) {
    function_table table{};
    table[0] = counted_function(c.pairs);
    EXPECT_EQ(written(write_iso, table, 1), c.iso) << c.pairs << " pairs";
    EXPECT_EQ(written(write_define, table, 1), c.define) << c.pairs << " pairs";
  }
}

// Values are rounded, not cut: 1499.6 becomes 1500 and -12.7 becomes -13. The third function is
// filled in but lies beyond the count of 2, so its label must not appear in the output.
TEST(Writers, NumbersRoundedLabelsWholeFunctionsInOrder) {
  function_table table{};
  table[0] = make_function("ABCDEFG", {{1499.6f, 2000.4f}, {-12.7f, 0.2f}});
  table[1] = make_function("7", {{3.0f, 4.0f}});
  table[2] = make_function("never", {{5.0f, 6.0f}});  // beyond the count
  EXPECT_EQ(written(write_iso, table, 2), "ABCDEFG\n1500   2000\n-13   0\n\n7\n3   4\n\n");
  EXPECT_EQ(written(write_define, table, 2),
            "HANDVEL ABCDEFG\n1500\t2000\t-13\t0\nHANDVEL 7\n3\t4\n");
  EXPECT_EQ(written(write_iso, table, 0), "");
}

// A value that rounds to zero is written without a sign, "-0" never; a
// negative value that rounds to a whole number keeps its minus sign.
TEST(Writers, ValueRoundingToZeroWithoutSign) {
  // -0.5 is a tie and goes to the even neighbour, zero, so it loses its sign; -0.5001 is past the
  // tie and gives -1. The six pairs also split the card into lines of four and two.
  function_table table{};
  table[0] = make_function("5", {{-0.0f, 1500.0f},
                                 {1000.0f, -0.0f},
                                 {-0.3f, 2000.0f},
                                 {-0.5f, 2100.0f},
                                 {-0.5001f, 2200.0f},
                                 {0.5f, -100.0f}});
  EXPECT_EQ(written(write_iso, table, 1),
            "5\n0   1500\n1000   0\n0   2000\n0   2100\n-1   2200\n0   -100\n\n");
  EXPECT_EQ(written(write_define, table, 1),
            "HANDVEL 5\n0\t1500\t1000\t0\t0\t2000\t0\t2100\n-1\t2200\t0\t-100\n");
}

// Writes the table copies times and reads it back with the CDP range
// starting at first_cdp (an empty label has the value 0).
std::string iso_round_trip(const function_table& table, int16_t count, int copies,
                           const char* first_cdp = "1") {
  // The copies go one after another into the same file, as when a user writes twice. Apart from
  // first_cdp the settings are the defaults, so a label whose value is 0 needs first_cdp "0" to be
  // loaded.
  std::FILE* file = std::tmpfile();
  EXPECT_NE(file, nullptr);
  if (file == nullptr) return {};
  for (int i = 0; i < copies; ++i) write_iso(file, table, count);
  std::rewind(file);
  loaded_result result;
  // This must precede the read, which drops functions outside the range.
  set_text(result.settings.first_cdp, first_cdp);
  line_source source = file_line_source(file);
  result.status = read_velocity_stream(source, result.settings, result.table);
  std::fclose(file);
  EXPECT_EQ(result.status, 1);
  return describe(result);
}

// 9999999 has seven digits, the most the reader takes for one number, and so survives unharmed.
// 1234.4 and 99.6 come back as 1234 and 100, because the file holds only whole numbers.
TEST(IsoRoundTrip, ValidTableReadsBackRounded) {
  function_table table{};
  table[0] = make_function("12", {{0.0f, 1500.0f}, {1234.4f, 99.6f}, {9999999.0f, 0.0f}});
  table[1] = make_function("3", {{500.0f, 2200.0f}, {-0.0f, 2300.0f}});
  EXPECT_EQ(iso_round_trip(table, 2, 1), "12: 0/1500 1234/100 9999999/0 | 3: 500/2200 0/2300");
}

// A function without a label (its label line began with another character)
// is written with the label line "-", not a blank line that would end the
// data there: every function after it reads back too. The define card keeps
// its plain "HANDVEL " line.
TEST(IsoRoundTrip, FunctionWithoutLabelReadsBackAndSoDoTheOnesAfterIt) {
  function_table table{};
  table[0] = make_function("", {{0.0f, 1500.0f}});
  table[1] = make_function("7", {{10.0f, 1600.0f}});
  table[2] = make_function("", {{20.0f, 1700.0f}, {30.0f, 1800.0f}});
  EXPECT_EQ(written(write_iso, table, 3),
            "-\n0   1500\n\n7\n10   1600\n\n-\n20   1700\n30   1800\n\n");
  EXPECT_EQ(written(write_define, table, 1), "HANDVEL \n0\t1500\n");
  // The reader accepts the line "-" but takes no label from it, so the label comes back empty. An
  // empty label has the value 0, which the default range starting at 1 would reject.
  EXPECT_EQ(iso_round_trip(table, 3, 1, "0"), ": 0/1500 | 7: 10/1600 | : 20/1700 30/1800");
}

// A function whose pairs were all deleted is left out of the listing (its
// label line and the empty line would end the data there); the functions
// after it read back. The define card keeps its lone "HANDVEL" line.
TEST(IsoRoundTrip, FunctionWithoutPairsIsLeftOutAndTheOnesAfterItReadBack) {
  function_table table{};
  table[0] = make_function("1", {{0.0f, 1500.0f}});
  table[1] = make_function("2", {});
  table[2] = make_function("3", {{20.0f, 1700.0f}});
  EXPECT_EQ(written(write_iso, table, 3), "1\n0   1500\n\n3\n20   1700\n\n");
  EXPECT_EQ(written(write_define, table, 3),
            "HANDVEL 1\n0\t1500\nHANDVEL 2\nHANDVEL 3\n20\t1700\n");
  // The numbering closes up on reading: function 3 now holds the second place in the table.
  EXPECT_EQ(iso_round_trip(table, 3, 1), "1: 0/1500 | 3: 20/1700");
}

// Every place is used, 20 functions of 50 pairs. After pair 50 the reader skips to an empty line,
// so the one closing each block must come directly after its last pair, or the next function would
// be lost.
TEST(IsoRoundTrip, FullTableReadsBackWhole) {
  function_table table{};
  std::string expected;
  for (int i = 0; i < max_functions; ++i) {
    velocity_function& f = table[static_cast<std::size_t>(i)];
    set_text(f.label, std::to_string(i + 1));
    expected += (i > 0 ? " | " : "") + std::to_string(i + 1) + ":";
    for (int k = 0; k < max_pairs; ++k) {
      f.pairs[static_cast<std::size_t>(k)] = {static_cast<float>(40 * k),
                                              static_cast<float>(1500 + i + k)};
      expected += " " + std::to_string(40 * k) + "/" + std::to_string(1500 + i + k);
    }
    f.pair_count = max_pairs;
  }
  EXPECT_EQ(iso_round_trip(table, max_functions, 1), expected);
}

// Two copies of 12 make 24 functions, of which the first 20 load: the whole first copy and 8 of
// the second. Equal labels are neither merged nor replaced.
TEST(IsoRoundTrip, TwoWritesLoadBothCopiesUpToTwenty) {
  function_table table{};
  std::string first_copy, second_copy;
  for (int i = 0; i < 12; ++i) {
    std::string label = std::to_string(i + 1);
    table[static_cast<std::size_t>(i)] = make_function(label.c_str(), {{10.0f, 20.0f}});
    first_copy += (i > 0 ? " | " : "") + label + ": 10/20";
    // 20 - 12 = 8 places remain for the second copy.
    if (i < 8) second_copy += " | " + label + ": 10/20";
  }
  EXPECT_EQ(iso_round_trip(table, 12, 2), first_copy + second_copy);
}

// The same table written once with each writer and read back.
loaded_result read_written(writer write, const function_table& table, int16_t count,
                           const run_settings& settings) {
  // The settings are copied into the result before the read, so that the caller's stay unchanged
  // and a second read with the other writer starts from the same values.
  loaded_result result;
  result.settings = settings;
  std::string bytes = written(write, table, count);
  line_source source = memory_line_source(bytes);
  result.status = read_velocity_stream(source, result.settings, result.table);
  return result;
}

// Reads both back and requires the same table and figures of both.
std::string define_round_trip(const function_table& table, int16_t count,
                              const run_settings& settings = {}) {
  // The listing serves as the yardstick for the cards. describe() prints labels and pairs only, so
  // the status, last_cdp and the window figures are compared one by one. The text returned lets
  // the caller check against a literal too, since two equal results could both be wrong.
  loaded_result iso = read_written(write_iso, table, count, settings);
  loaded_result define = read_written(write_define, table, count, settings);
  EXPECT_EQ(describe(define), describe(iso));
  EXPECT_EQ(define.status, iso.status);
  EXPECT_STREQ(define.settings.last_cdp.data(), iso.settings.last_cdp.data());
  EXPECT_EQ(define.settings.window_time_start, iso.settings.window_time_start);
  EXPECT_EQ(define.settings.window_time_end, iso.settings.window_time_end);
  EXPECT_EQ(define.settings.window_velocity_min, iso.settings.window_velocity_min);
  EXPECT_EQ(define.settings.window_velocity_max, iso.settings.window_velocity_max);
  return describe(define);
}

// What the writers write reads back as the same table, negative values
// included, in both formats.
TEST(DefineRoundTrip, NegativeValuesReadBack) {
  // -1234567 is a limiting case: the minus sign does not count towards the seven digits, so
  // nothing is cut off. -0.5 and -0.2 come back as a plain 0.
  function_table table{};
  table[0] = make_function("100", {{-100.0f, 1480.0f}, {-0.5f, 1490.0f}, {-0.2f, -5.0f}});
  table[1] = make_function("200", {{-1234567.0f, -1500.4f}, {7.0f, 8.0f}});
  const char* expected = "100: -100/1480 0/1490 0/-5 | 200: -1234567/-1500 7/8";
  EXPECT_EQ(iso_round_trip(table, 2, 1), expected);
  EXPECT_EQ(define_round_trip(table, 2), expected);
}

// A function labelled HANDVEL is written "HANDVEL-" in a listing: the word
// alone on the first line would read as a card without a label.
TEST(DefineRoundTrip, LabelHandvelIsNoCard) {
  // The added minus sign is not a label character, so the reader stops before it and gets HANDVEL
  // back whole. A label that starts with letters has the value 0, hence the range starting at "0"
  // in both checks.
  function_table table{};
  table[0] = make_function("HANDVEL", {{1.0f, 2.0f}});
  table[1] = make_function("HANDVEL", {{3.0f, 4.0f}});
  EXPECT_EQ(written(write_iso, table, 2), "HANDVEL-\n1   2\n\nHANDVEL-\n3   4\n\n");
  EXPECT_EQ(iso_round_trip(table, 2, 1, "0"), "HANDVEL: 1/2 | HANDVEL: 3/4");
  run_settings from_zero;
  set_text(from_zero.first_cdp, "0");
  EXPECT_EQ(define_round_trip(table, 2, from_zero), "HANDVEL: 1/2 | HANDVEL: 3/4");
}

TEST(DefineRoundTrip, FullTableReadsBackAsTheIsoFileDoes) {
  function_table table{};
  std::string expected;
  for (int i = 0; i < max_functions; ++i) {
    velocity_function& f = table[static_cast<std::size_t>(i)];
    // A label of seven characters with leading zeros still has the value 1 and is in range, and it
    // must come back as written rather than as "1".
    set_text(f.label, i == 0 ? "0000001" : std::to_string(i + 1));
    expected += (i > 0 ? " | " : "") + std::string(text_of(f.label)) + ":";
    for (int k = 0; k < max_pairs; ++k) {
      f.pairs[static_cast<std::size_t>(k)] = {40.4f * static_cast<float>(k),
                                              1500.6f + static_cast<float>(i + k)};
      // The fractions of 40.4 k are .0, .2, .4, .6 or .8, apart from float error, so no tie occurs
      // and std::round agrees with the writers' rounding to even. 1500.6 plus a whole number
      // rounds up, hence 1501.
      expected += " " + number_text(std::round(40.4f * static_cast<float>(k))) + "/" +
                  std::to_string(1501 + i + k);
    }
    f.pair_count = max_pairs;
  }
  EXPECT_EQ(define_round_trip(table, max_functions), expected);
}

// One to nine pairs cover card lines partly filled, exactly filled, and with one pair carried
// over, up to a third line. The second function checks that the end of the first is found each
// time: no empty line separates cards, so the next HANDVEL line has to close it.
TEST(DefineRoundTrip, EveryPairCountOfACardLine) {
  for (int n = 1; n <= 9; ++n) {
    function_table table{};
    table[0] = counted_function(n);
    table[1] = make_function("7", {{3.0f, 4.0f}});
    std::string expected = "100:";
    for (int k = 0; k < n; ++k) {
      expected += " " + std::to_string(100 * k) + "/" + std::to_string(1500 + 10 * k);
    }
    EXPECT_EQ(define_round_trip(table, 2), expected + " | 7: 3/4") << n << " pairs";
  }
}

// Tables the iso file does not keep: both read back alike all the same.
TEST(DefineRoundTrip, TablesTheIsoFormatAltersReadBackAlike) {
  // The range is wide enough to admit labels of value 0, such as the empty one and "ABCDEFG",
  // which the default start of 1 would drop.
  run_settings wide;
  set_text(wide.first_cdp, "-99999");
  set_text(wide.last_cdp, "9999999");
  struct row {
    const char* name;
    std::vector<velocity_function> functions;
    std::string loaded;
  };
  // The second row shows the seven-digit cut. 12345678 is read as 1234567 and 8, so the 2000 after
  // it is lost; 1e8 keeps its first seven digits, 1000000; FLT_MAX fills both numbers of its pair
  // with 3402823 and 4663852. In a card the leftover digits must not run into the next pair of the
  // same line, or the two formats would differ.
  const row cases[] = {
      {"negative values",
       {make_function("1", {{-13.0f, 2000.0f}, {500.0f, -7.0f}, {-0.3f, 9.0f}, {1.0f, 2.0f}}),
        make_function("2", {{1.0f, 2.0f}})},
       "1: -13/2000 500/-7 0/9 1/2 | 2: 1/2"},
      {"values of eight digits and more",
       {make_function("1", {{12345678.0f, 2000.0f}, {3.0f, 1e8f}, {FLT_MAX, 5.0f}, {6.0f, 7.0f}}),
        make_function("2", {{1.0f, 2.0f}})},
       "1: 1234567/8 3/1000000 3402823/4663852 6/7 | 2: 1/2"},
      {"empty label",
       {make_function("1", {{1.0f, 2.0f}}), make_function("", {{3.0f, 4.0f}}),
        make_function("3", {{5.0f, 6.0f}})},
       "1: 1/2 | : 3/4 | 3: 5/6"},
      {"function without pairs left out",
       {make_function("1", {{1.0f, 2.0f}}), make_function("2", {}),
        make_function("3", {{5.0f, 6.0f}})},
       "1: 1/2 | 3: 5/6"},
      {"labels beside the range",
       {make_function("CDP100", {{1.0f, 2.0f}}), make_function("ABCDEFG", {{3.0f, 4.0f}})},
       "CDP100: 1/2 | ABCDEFG: 3/4"},
  };
  for (const row& c : cases) {
    function_table table{};
    for (std::size_t i = 0; i < c.functions.size(); ++i) table[i] = c.functions[i];
    int16_t count = static_cast<int16_t>(c.functions.size());
    EXPECT_EQ(define_round_trip(table, count, wide), c.loaded) << c.name;
  }
}

// The card form of the limit: the twentieth function is the eighth of the second copy, so the
// range ends at "8" afterwards even though labels up to 12 were loaded. The second copy starts
// directly after the last pair line of the first.
TEST(DefineRoundTrip, TwoWritesLoadBothCopiesUpToTwenty) {
  function_table table{};
  for (int i = 0; i < 12; ++i) {
    std::string label = std::to_string(i + 1);
    table[static_cast<std::size_t>(i)] = make_function(label.c_str(), {{10.0f, 20.0f}});
  }
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  write_define(file, table, 12);
  write_define(file, table, 12);
  std::rewind(file);
  loaded_result result;
  line_source source = file_line_source(file);
  result.status = read_velocity_stream(source, result.settings, result.table);
  std::fclose(file);
  EXPECT_EQ(result.settings.function_count, 20);
  EXPECT_STREQ(result.table[19].label.data(), "8");
  EXPECT_STREQ(result.settings.last_cdp.data(), "8");
}

}  // namespace
