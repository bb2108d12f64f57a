// --check: one line a finding, a summary, and the exit statuses.
#include <gtest/gtest.h>

#include <string>

#include "convert/run_convert.h"

namespace {

// One pair can give several findings, each with the line of that pair; "-" stands for standard
// input. The interval from 1000 to 1500 ms is unstable because 1200^2 * 1500 = 2.16e9 is less than
// 2100^2 * 1000 = 4.41e9. The repeated time 1000 gets no interval finding, and CDP 200 adds only
// to the count of functions.
TEST(ConvertCheck, FindingsAreToldOneLineEach) {
  const std::string line =
      "100\n"
      "0   1500\n"
      "1000   2000\n"
      "1000   2100\n"  // time does not increase
      "1500   1200\n"  // inversion, and an unstable interval
      "2000   0\n"     // inversion, unstable, non-positive
      "\n"
      "200\n"
      "0   1500\n"
      "1000   2000\n"
      "\n";
  convert_run run = run_convert({"--check"}, line);
  EXPECT_EQ(run.exit_status, 1) << run.err;
  EXPECT_EQ(run.out,
            "-:4: CDP 100: time 1000 ms does not increase (after 1000 ms)\n"
            "-:5: CDP 100: velocity inversion: 1200 at 1500 ms after 2100 at 1000 ms\n"
            "-:5: CDP 100: interval velocity unstable between 1000 and 1500 ms (negative Dix "
            "radicand)\n"
            "-:6: CDP 100: velocity inversion: 0 at 2000 ms after 1200 at 1500 ms\n"
            "-:6: CDP 100: interval velocity unstable between 1500 and 2000 ms (negative Dix "
            "radicand)\n"
            "-:6: CDP 100: non-positive velocity 0 at 2000 ms\n"
            "2 functions checked in 1 input: 6 problems found\n");
}

// Here 1990^2 * 1100 - 2000^2 * 1000 = 356110000 is above zero, so only the inversion is told. The
// times are given in seconds and told in milliseconds.
TEST(ConvertCheck, MildInversionIsNotUnstable) {
  // (2000^2 * 1000 - ...) stays positive for a small drop.
  convert_run run = run_convert({"--check"}, "cdp=5\ntnmo=0,1,1.1\nvnmo=1500,2000,1990\n");
  EXPECT_EQ(run.exit_status, 1);
  EXPECT_EQ(run.out,
            "-:2: CDP 5: velocity inversion: 1990 at 1100 ms after 2000 at 1000 ms\n"
            "1 function checked in 1 input: 1 problem found\n");
}

TEST(ConvertCheck, CleanInputsExitZero) {
  // Both fixtures have an inversion at CDP 200, as the next test shows; the range 100:100 keeps it
  // out and leaves one function from each input.
  convert_run run = run_convert(
      {"--check", format_fixture("line.vel"), "--cdp", "100:100", format_fixture("export.csv")});
  EXPECT_EQ(run.exit_status, 0) << run.err;
  EXPECT_EQ(run.out, "2 functions checked in 2 inputs: 0 problems found\n");
}

TEST(ConvertCheck, FileAndLineOfEachFormat) {
  for (const char* name : {"line.vel", "picks.par", "export.csv", "table.txt", "line.def"}) {
    convert_run run = run_convert({"--check", format_fixture(name)});
    EXPECT_EQ(run.exit_status, 1) << name;
    EXPECT_NE(run.out.find(format_fixture(name) + ":"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(": CDP 200: velocity inversion: 1800 at 1500 ms"), std::string::npos)
        << run.out;
  }
  convert_run csv = run_convert({"--check", format_fixture("export.csv")});
  // Takes the output up to its second colon after the file name, that is the name and the line
  // number. The search starts one past the name to skip the colon that follows it directly.
  EXPECT_EQ(csv.out.substr(0, csv.out.find(':', format_fixture("export.csv").size() + 1) + 1),
            format_fixture("export.csv") + ":7:");
}

// One bad input does not stop the others from being checked: the finding in line.vel is still
// told. The exit status is the gravest one, with malformed (4) above unreadable (3) above findings
// (1).
TEST(ConvertCheck, MalformedAndUnreadableInputsRankAboveFindings) {
  convert_run run = run_convert(
      {"--check", format_fixture("line.vel"), format_fixture("uneven.par"), "/nonexistent"});
  EXPECT_EQ(run.exit_status, 4);
  EXPECT_NE(run.err.find("uneven.par:5:"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("cannot read /nonexistent"), std::string::npos) << run.err;
  EXPECT_NE(run.out.find("line.vel:9: CDP 200: velocity inversion"), std::string::npos);
  EXPECT_NE(run.out.find("2 errors (told on standard error)"), std::string::npos) << run.out;
  convert_run unreadable = run_convert({"--check", "/nonexistent"});
  EXPECT_EQ(unreadable.exit_status, 3);
}

}  // namespace
