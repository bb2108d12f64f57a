// Whole-program runs of the contouring: F3, Shift-F3 and F2 in passes with
// ordinary and degenerate iso-line settings end normally and leave the
// functions as they were read, as each F6 shows.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "program/run_program.h"

namespace {

// Written as the iso writer writes, so that every F6 repeats it byte for
// byte. Function 200 reaches past 16-bit velocities.
const std::string section_file =
    "100\n500   30000\n1500   32767\n\n"
    "200\n500   31000\n1000   40000\n1500   32000\n\n";

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// One pass: the seven display answers, then the keys of the section view.
std::string pass(const std::string& answers, const std::string& keys) {
  return answers + keys;
}

class iso_session : public ::testing::TestWithParam<const char*> {};

TEST_P(iso_session, contour_commands_in_every_kind_of_level_range) {
  const std::string folder = make_work_folder();
  ASSERT_FALSE(folder.empty());
  { std::ofstream(folder + "/line.vel", std::ios::binary) << section_file; }
  const std::string script = "line.vel\nout\ni\n" + pass("\n\n\n\n\n\n\n", "=V<@q") +  // defaults
                             pass("\n\n\n\n30000\n32767\n700\n", "=@q") +              // near 32767
                             pass("\n\n\n\n-32768\n\n32767\n", "V@q") +        // largest step
                             pass("\n\n\n\n\n\n0\n", "=@q") +                  // step 0
                             pass("\n\n\n\n\n\n-250\n", "V@q") +               // negative step
                             pass("\n\n\n\n20000\n1000\n1000\n", "=@q") +      // inverted
                             pass("\n\n5000\n6000\n0\n20000\n10\n", "=V@q") +  // no pair inside
                             "quit\nexit\n";
  const program_run run = run_program(GetParam(), folder, script);
  EXPECT_TRUE(run.finished);
  EXPECT_EQ(run.exit_status, 0);
  std::string expected;
  for (int i = 0; i < 7; ++i) expected += section_file;
  EXPECT_EQ(read_file(folder + "/out.iso"), expected);
}

INSTANTIATE_TEST_SUITE_P(programs, iso_session, ::testing::Values(TARNWICK_BIN, TARNWICK186_BIN));

}  // namespace
