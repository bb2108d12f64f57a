// A whole session that walks across a line in the function view and back
// (Ctrl+Right and Ctrl+Left, scripted as 0 0x74 and 0 0x73), edits two
// functions on the way, and writes the table with F6.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "program/run_program.h"

namespace {

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Table order 200, 100, 150 over CDPs 100 to 200: left to right the columns
// are 100, 150, 200.
const char* const source =
    "200\n1000   2500\n2000   3500\n\n"
    "100\n0   1500\n1000   2500\n\n"
    "150\n500   2000\n1500   3000\n\n";
const std::string open_file = "line.vel\nout\ni\n100\n200\n\n\n\n\n\n";
const std::string next("\0t", 2), previous("\0s", 2);
const std::string to_first_column(60, 'K'), to_first_row(60, 'H');

class function_walk_session : public ::testing::TestWithParam<const char*> {};

// From 100 (the cursor moved onto the first column, F7) to 150, where F4 at
// the first velocity column and row 50 inserts (601 ms, 2000) as in the
// function editor's own session; on to 200, where F3 in the top left corner
// deletes (1000, 2500); Ctrl+Right at the right end does nothing, so the
// walk back starts from 200: to 150, whose insert Ctrl+Z no longer reaches
// (a visit of its own), to 100 and against the left end. F6 writes both
// edits. Then, walked right to 200 again and Q, F7 opens 200 where the
// section cursor now stands: F4 there copies its one remaining pair.
TEST_P(function_walk_session, walks_across_the_line_and_back_and_f6_writes_both_edits) {
  const std::string folder = make_work_folder();
  { std::ofstream(folder + "/line.vel", std::ios::binary) << source; }
  const std::string walk = to_first_column + "A" + next + to_first_column + ">" + next +
                           to_first_column + to_first_row + "=" + next + previous + "\x1a" +
                           previous + previous + "q@";
  const std::string again = "A" + next + next + "qA>q@";
  const program_run run =
      run_program(GetParam(), folder, open_file + walk + again + "q" + "quit\nexit\n");
  EXPECT_TRUE(run.finished);
  EXPECT_EQ(run.exit_status, 0) << run.err;
  const std::string first =
      "200\n2000   3500\n\n"
      "100\n0   1500\n1000   2500\n\n"
      "150\n500   2000\n601   2000\n1500   3000\n\n";
  const std::string second =
      "200\n2000   3500\n2000   3500\n\n"
      "100\n0   1500\n1000   2500\n\n"
      "150\n500   2000\n601   2000\n1500   3000\n\n";
  EXPECT_EQ(read_file(folder + "/out.iso"), first + second);
}

INSTANTIATE_TEST_SUITE_P(programs, function_walk_session,
                         ::testing::Values(TARNWICK_BIN, TARNWICK186_BIN));

}  // namespace
