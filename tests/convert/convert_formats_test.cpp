// tarnwick-convert on the fixtures of the four formats: each reads as the
// listing, each writer writes what its tools read, and every pair of
// formats goes round to the same table.
#include <gtest/gtest.h>

#include <string>

#include "convert/run_convert.h"

namespace {

const char* const fixtures[] = {"line.vel", "line.def", "picks.par", "export.csv", "table.txt"};
const char* const formats[] = {"iso", "define", "su", "columns"};

TEST(ConvertFormats, EveryFixtureReadsAsTheListing) {
  const std::string listing = read_whole(format_fixture("line.vel"));
  for (const char* name : fixtures) {
    convert_run by_name = run_convert({format_fixture(name)});
    EXPECT_EQ(by_name.exit_status, 0) << name << by_name.err;
    EXPECT_EQ(by_name.out, listing) << name;
    EXPECT_EQ(by_name.err, "") << name;
    // The same through standard input, named "-" or not named.
    convert_run piped = run_convert({"-"}, read_whole(format_fixture(name)));
    EXPECT_EQ(piped.out, listing) << name;
    EXPECT_EQ(run_convert({}, read_whole(format_fixture(name))).out, listing) << name;
  }
}

TEST(ConvertFormats, WritersWriteWhatTheirToolsRead) {
  const std::string line = format_fixture("line.vel");
  EXPECT_EQ(run_convert({"--to", "define", line}).out, read_whole(format_fixture("line.def")));
  EXPECT_EQ(run_convert({"--to=su", line}).out,
            "cdp=100,200,300\n"
            "tnmo=0,1,2\nvnmo=1500,2100,2600\n"
            "tnmo=0,0.8,1.5,2.5\nvnmo=1520,1900,1800,2900\n"
            "tnmo=0,1.2\nvnmo=1550,2300\n");
  EXPECT_EQ(run_convert({"--to", "columns", line}).out,
            "cdp,time_ms,velocity\n100,0,1500\n100,1000,2100\n100,2000,2600\n200,0,1520\n"
            "200,800,1900\n200,1500,1800\n200,2500,2900\n300,0,1550\n300,1200,2300\n");
  // Seconds keep every whole millisecond, signs and large times.
  EXPECT_EQ(run_convert({"--to", "su"}, "7\n5   1500\n1001   1600\n12345   1700\n\n").out,
            "cdp=7\ntnmo=0.005,1.001,12.345\nvnmo=1500,1600,1700\n");
}

// Every fixture through every format and back to the listing gives the
// table the editor reads from the listing.
TEST(ConvertFormats, EveryPairOfFormatsGoesRound) {
  const std::string listing = read_whole(format_fixture("line.vel"));
  const scratch_folder scratch;
  const std::string& folder = scratch.path;
  for (const char* name : fixtures) {
    for (const char* to : formats) {
      const std::string middle = folder + "/middle";
      convert_run there = run_convert({"--to", to, "-o", middle, format_fixture(name)});
      ASSERT_EQ(there.exit_status, 0) << name << " to " << to << ": " << there.err;
      convert_run back = run_convert({middle});
      EXPECT_EQ(back.exit_status, 0) << name << " to " << to << ": " << back.err;
      EXPECT_EQ(back.out, listing) << name << " to " << to;
    }
  }
}

// Values that are not whole, and a line of more than 20 functions: every
// round trip gives what the listing's writer gives from the first reading.
TEST(ConvertFormats, RoundTripsRoundAsTheListingWriter) {
  std::string listing;
  for (int f = 0; f < 300; ++f) {
    listing += std::to_string(1000 + f) + "\n";
    for (int k = 0; k < 7; ++k) {
      listing +=
          std::to_string(k * 250 + f % 3) + ".4   " + std::to_string(1500 + 100 * k + f) + ".5\n";
    }
    listing += "\n";
  }
  const std::string as_read = run_convert({}, listing).out;
  ASSERT_NE(as_read.find("1299\n"), std::string::npos);
  for (const char* to : {"define", "su", "columns"}) {
    convert_run there = run_convert({"--to", to}, listing);
    ASSERT_EQ(there.exit_status, 0) << to << there.err;
    EXPECT_EQ(run_convert({}, there.out).out, as_read) << to;
  }
}

TEST(ConvertFormats, CdpRangeKeepsTheFunctionsInIt) {
  convert_run run = run_convert({"--cdp", "150:300", "--to", "su", format_fixture("export.csv")});
  EXPECT_EQ(run.exit_status, 0) << run.err;
  EXPECT_EQ(run.out.substr(0, run.out.find('\n')), "cdp=200,300");
}

TEST(ConvertFormats, ForcedFormatReadsByThatGrammar) {
  EXPECT_EQ(run_convert({"--from", "su", format_fixture("picks.par")}).out,
            read_whole(format_fixture("line.vel")));
  convert_run wrong = run_convert({"--from", "columns", format_fixture("line.vel")});
  EXPECT_EQ(wrong.exit_status, 4);
  EXPECT_NE(wrong.err.find("line.vel:1: "), std::string::npos) << wrong.err;
  convert_run cards = run_convert({"--from", "define", format_fixture("line.vel")});
  EXPECT_EQ(cards.exit_status, 4);
  EXPECT_NE(cards.err.find("not a HANDVEL line"), std::string::npos) << cards.err;
}

// What the editor's grammars pass over is told, not dropped silently.
TEST(ConvertFormats, WhatTheGrammarPassesOverIsTold) {
  convert_run ends = run_convert({}, "100\n0   1500\n\n\n200\n0   1600\n\n");
  EXPECT_EQ(ends.exit_status, 0);
  EXPECT_EQ(ends.out, "100\n0   1500\n\n");
  EXPECT_NE(ends.err.find("-:5: the listing's data ends"), std::string::npos) << ends.err;
  convert_run empty_card = run_convert({}, "HANDVEL 100\nHANDVEL 200\n0 1500\n");
  EXPECT_EQ(empty_card.exit_status, 0);
  EXPECT_EQ(empty_card.out, "200\n0   1500\n\n");
  EXPECT_NE(empty_card.err.find("-:1: CDP 100: no pairs; passed over"), std::string::npos)
      << empty_card.err;
}

}  // namespace
