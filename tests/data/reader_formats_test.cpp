// Sources read as SU par files and column tables: how they are told from
// listings and cards, what they load under the limits of a pass, and what
// is refused and why.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "data/columns_reader.h"
#include "data/format_detection.h"
#include "data/function_stream.h"
#include "loaded_functions.h"

namespace {

// Feeds par files, column tables, listings and cards to the same reader and checks which format is
// recognised, what is loaded and why a source is refused. Detection is tried alone first; after
// that whole texts are loaded and compared by their one-line description. Further tests cover the
// limits of a pass and the verdict that goes with a refusal. The last test reads functions one at
// a time from a stream, where those limits on range and number of functions do not apply.
struct format_case {
  const char* name;
  std::string text;
  std::string loaded;  // describe() of the loaded functions; "" for none
};

run_settings wide_range() {
  run_settings settings;
  set_text(settings.first_cdp, "0");
  set_text(settings.last_cdp, "9999999");
  return settings;
}

std::string fixture(const char* name) {
  // Binary mode keeps the line ends as they are in the fixture. A file that cannot be opened gives
  // an empty string, which then shows as a difference in the comparison.
  std::ifstream in(std::string(TARNWICK_SOURCE_DIR) + "/tests/fixtures/formats/" + name,
                   std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

source_format detected(const std::string& text) {
  line_source source = memory_line_source(text);
  line_piece first;
  return detect_source_format(source, first).format;
}

TEST(ReadFormats, ToldByTheFirstLineThatIsNotBlank) {
  // Three numbers on the deciding line make a table, while two or four leave it a listing. Three
  // words are a table in "cmp twt vrms" but not in "A12 first line", which is a label followed by
  // other text.
  const struct {
    std::string text;
    source_format format;
  } cases[] = {
      {"100\n0 1500\n", source_format::iso},
      {"\n100\n0 1500\n", source_format::no_data},
      {"HANDVEL 100\n", source_format::define},
      {"\n\ncdp=1\n", source_format::su},
      {"  tnmo=0\n", source_format::su},
      {"100 0 1500\n", source_format::columns},
      {"100,0,1500\n", source_format::columns},
      {"\"CDP\",\"TIME\",\"VEL\"\n", source_format::columns},
      {"cmp\ttwt\tvrms\n", source_format::columns},
      // A listing's label line with words after the label stays a listing.
      {"A12 first line\n0 1500\n", source_format::iso},
      {"100 0\n0 1500\n", source_format::iso},
      {"100 0 1500 7\n", source_format::iso},
      // Comments: the next line that is neither blank nor a comment decides;
      // a listing whose first line is a comment stays a listing.
      {"# picks\n\n# more\ncdp=1\n", source_format::su},
      {"# cdp time velocity\n100 0 1500\n", source_format::columns},
      {"# not a listing label\n0 1500\n\n", source_format::iso},
      {std::string("#") + std::string(300, 'x') + "\n1 0 1500\n", source_format::columns},
      {"", source_format::empty},
      {" \n\t\n", source_format::empty},
      {std::string("1\0\n", 3), source_format::binary},
      {"\x80\x81\x82\x01\n", source_format::binary},
      {"\xC3\x40\xF1\x40\xC3\xD3", source_format::segy},
      {"C 1 CLIENT" + std::string(200, ' '), source_format::segy},
  };
  // The comment of 301 characters spans three pieces, and only the first begins with "#". It has
  // to be passed over as a whole line, or a piece made of x alone would decide the format instead
  // of "1 0 1500".
  for (const auto& c : cases) EXPECT_EQ(detected(c.text), c.format) << c.text;
}

TEST(ReadFormats, ParFilesAndTablesLoadAsTheListing) {
  const std::string listing = describe(load_text(fixture("line.vel"), wide_range()));
  // The listing is the reference for the other files, so it is pinned first and the test stops if
  // it is wrong. Otherwise the loop could pass with all of them equal to the same wrong text.
  ASSERT_EQ(listing,
            "100: 0/1500 1000/2100 2000/2600 | 200: 0/1520 800/1900 1500/1800 2500/2900 | "
            "300: 0/1550 1200/2300");
  for (const char* name : {"picks.par", "export.csv", "table.txt", "line.def"}) {
    loaded_result result = load_text(fixture(name), wide_range());
    EXPECT_EQ(describe(result), listing) << name;
    EXPECT_EQ(result.status, 1) << name;
  }
}

TEST(ReadFormats, ParFileGrammar) {
  // Times in tnmo= are seconds and load as milliseconds: 0.25 becomes 250 and 1.5e-1 becomes 150.
  // The first tnmo= and vnmo= lists belong to the first number of the cdp= list, the second ones
  // to the second, and so on. CDP numbers become plain integers as labels, so 0100 gives 100 and
  // 5.0 gives 5.
  const format_case cases[] = {
      {"one line", "cdp=7 tnmo=0,0.5 vnmo=1500,1600", "7: 0/1500 500/1600"},
      {"vnmo first", "cdp=7\nvnmo=1500,1600\ntnmo=0,0.5\n", "7: 0/1500 500/1600"},
      {"other parameters passed over", "cdp=7\nsmute=1.5\ntnmo=0\nvnmo=1500\nanis1=0\n",
       "7: 0/1500"},
      {"comment after values", "cdp=7 # the CDP\ntnmo=0.25 # s\nvnmo=1500\n", "7: 250/1500"},
      {"CDP numbers as labels", "cdp=0100,5.0\ntnmo=0\nvnmo=1\ntnmo=0\nvnmo=2\n",
       "100: 0/1 | 5: 0/2"},
      {"CR LF", "cdp=7\r\ntnmo=0,1\r\nvnmo=1500,1600\r\n", "7: 0/1500 1000/1600"},
      {"exponent", "cdp=7\ntnmo=1.5e-1\nvnmo=1.5e3\n", "7: 150/1500"},
      {"empty cdp list refused", "cdp=\n", ""},
      {"inf refused", "cdp=7\ntnmo=inf\nvnmo=1\n", ""},
      {"negative CDP refused", "cdp=-7\ntnmo=0\nvnmo=1\n", ""},
      {"word without = refused", "cdp=7\ntnmo 0\n", ""},
  };
  for (const format_case& c : cases) {
    loaded_result result = load_text(c.text, wide_range());
    EXPECT_EQ(describe(result), c.loaded) << c.name;
  }
}

TEST(ReadFormats, TableGrammar) {
  // The name of the time column sets the unit: 0.5 under time_s becomes 500, while values under
  // time_ms or without a header stay as they are. A function ends when the CDP changes, not at a
  // blank line or comment, so the rows 1, 2, 1 make three functions. One faulty row refuses the
  // whole table, including the good row before it.
  const format_case cases[] = {
      {"spaces", "1 0 1500\n1 1000 2000\n2 0 1600\n", "1: 0/1500 1000/2000 | 2: 0/1600"},
      {"CSV with a header in seconds", "cdp,time_s,vel\n1,0.5,1500\n", "1: 500/1500"},
      {"header in ms", "cdp,time_ms,vel\n1,500,1500\n", "1: 500/1500"},
      {"comments and blank lines", "# export\n\n1 0 1500\n\n# x\n1 5 1600\n", "1: 0/1500 5/1600"},
      {"a CDP again later is a new function", "1 0 1\n2 0 2\n1 5 3\n", "1: 0/1 | 2: 0/2 | 1: 5/3"},
      {"second header refused", "cdp time vel\ncdp time vel\n", ""},
      {"two fields refused", "1 0 1500\n1 0\n", ""},
  };
  for (const format_case& c : cases) {
    loaded_result result = load_text(c.text, wide_range());
    EXPECT_EQ(describe(result), c.loaded) << c.name;
  }
}

TEST(ReadFormats, SecondsByTheTimeColumnsName) {
  // The s or sec has to stand apart from the rest of the name, by a bracket, underscore, hyphen,
  // slash or space, or be the whole name. "times" and "ts" merely end in the letter and do not
  // count.
  for (const char* name : {"time(s)", "TWT [s]", "twt_s", "seconds", "s", "Time-S", "t/s", "sec"}) {
    EXPECT_TRUE(names_seconds(name)) << name;
  }
  for (const char* name : {"time", "time_ms", "twt(ms)", "times", "ts", "t"}) {
    EXPECT_FALSE(names_seconds(name)) << name;
  }
}

// 20 functions, 50 pairs, the CDP range and the time window, as for listings.
TEST(ReadFormats, LimitsOfAPassHold) {
  std::string par = "cdp=";
  std::string lists;
  // Gives 25 functions labelled 10 to 250, each with 55 pairs 0.1 s apart. Velocity is 1500 + k +
  // f, so every expected value below can be traced back to one pair number k and one function
  // number f.
  for (int f = 1; f <= 25; ++f) {
    par += (f > 1 ? "," : "") + std::to_string(f * 10);
    lists += "tnmo=";
    for (int k = 0; k < 55; ++k) lists += (k > 0 ? "," : "") + std::to_string(k * 0.1);
    lists += "\nvnmo=";
    for (int k = 0; k < 55; ++k) lists += (k > 0 ? "," : "") + std::to_string(1500 + k + f);
    lists += "\n";
  }
  run_settings settings;
  set_text(settings.first_cdp, "30");
  settings.time_start = 1000.0f;
  settings.time_end = 2000.0f;
  loaded_result result = load_text(par + "\n" + lists, settings);
  EXPECT_EQ(result.status, 1);
  ASSERT_EQ(result.settings.function_count, 20);
  EXPECT_STREQ(result.table[0].label.data(), "30");
  // The range drops 10 and 20, which leaves 23 functions from 30 on. The twentieth of them is 220,
  // and 230 to 250 find no place.
  EXPECT_STREQ(result.settings.last_cdp.data(), "220");
  EXPECT_EQ(result.table[0].pair_count, 50);
  EXPECT_FLOAT_EQ(result.table[0].pairs[49].time, 4900.0f);
  EXPECT_EQ(result.settings.window_time_start, 1000.0f);
  // The window from 1000 to 2000 ms holds the pairs k = 10 to 20. The smallest velocity is at k =
  // 10 of the first loaded function, f = 3, and the largest at k = 20 of the last one, f = 22:
  // 1513 and 1542.
  EXPECT_EQ(result.settings.window_velocity_min, 1500.0f + 10 + 3);
  EXPECT_EQ(result.settings.window_velocity_max, 1500.0f + 20 + 22);
}

// A refused source loads nothing, whatever came before the fault, and the
// verdict says what it looked like and where it was refused.
TEST(ReadFormats, RefusedSourcesLoadNothingAndSayWhy) {
  const struct {
    std::string text;
    source_format format;
    int32_t line;
    const char* why;
  } cases[] = {
      {fixture("short_list.par"), source_format::su, 1,
       "CDP 300 of the cdp= list has no tnmo= and vnmo= (the list names 3 CDPs; the file gives "
       "them for 2)"},
      {fixture("uneven.par"), source_format::su, 5,
       "CDP 200: tnmo= holds 3 values (line 4), vnmo= 2 (line 5)"},
      {fixture("bad_row.csv"), source_format::columns, 3, "velocity \"abc\" is not a number"},
      {"", source_format::empty, 0, "it is empty"},
      {std::string("100\n\0", 5), source_format::iso, 0, ""},  // only the first line decides
      {std::string("\0", 1), source_format::binary, 0, "line 1 holds a NUL byte"},
  };
  for (const auto& c : cases) {
    run_settings settings = wide_range();
    function_table table{};
    source_verdict verdict;
    line_source source = memory_line_source(c.text);
    const status_code status = read_velocity_stream(source, settings, table, verdict);
    EXPECT_EQ(verdict.format, c.format) << c.why;
    EXPECT_EQ(verdict.refused, c.format != source_format::iso) << c.why;
    EXPECT_EQ(verdict.problem.line, c.line) << c.why;
    EXPECT_EQ(problem_text(verdict.problem), c.why);
    if (verdict.refused) {
      EXPECT_EQ(status, 0) << c.why;
      // Refusal has to leave no functions behind, even where the fault comes after functions that
      // were already complete, as in the par files here.
      EXPECT_EQ(settings.function_count, 0) << c.why;
    }
  }
}

// The stream reads any number of functions, with their lines, and keeps
// the whole count of a function cut at 50 pairs.
TEST(ReadFormats, StreamTellsLinesAndWholeCounts) {
  std::string listing;
  for (int f = 0; f < 30; ++f) listing += std::to_string(f) + "\n0   1500\n1000   2000\n\n";
  listing += "99\n";
  for (int k = 0; k < 53; ++k) listing += std::to_string(k) + "   1500\n";
  // The second text puts the same 53 pair lines under a HANDVEL line, by cutting the listing just
  // after its last label. "99" followed by a line end occurs nowhere earlier, so the search finds
  // that label.
  const std::string texts[] = {listing, "HANDVEL 5\n" + listing.substr(listing.find("99\n") + 3)};
  const int expected_functions[] = {31, 1};
  for (int t = 0; t < 2; ++t) {
    line_source source = memory_line_source(texts[t]);
    auto stream = std::make_unique<function_stream>();
    // Both texts are opened with the same format argument, yet one is read as a listing and the
    // other as cards, so the stream takes the format from the text.
    open_function_stream(*stream, source, source_format::no_data);
    velocity_function f;
    function_place place;
    read_problem problem;
    int count = 0;
    while (read_stream_function(*stream, f, place, problem) == status_go_on) {
      ++count;
      if (t == 0 && count == 2) {
        EXPECT_EQ(place.line, 5);
        EXPECT_EQ(place.pair_lines[1], 7);
      }
    }
    EXPECT_EQ(count, expected_functions[t]);
    // The call that ends the loop must leave f and place as they were, since these checks read the
    // last function from them.
    EXPECT_EQ(f.pair_count, 50);
    EXPECT_EQ(place.pairs_given, 53);
    EXPECT_EQ(place.line, t == 0 ? 121 : 1);
  }
}

}  // namespace
