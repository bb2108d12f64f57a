// Whole-program runs of the function editor: F7 over a function, insertion
// and deletion at the cursor, Q back to the section view, F6 writes the
// changed table.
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

// CDPs 100 to 200: function 100 lies on the first location column, 200 on
// the last; the section cursor starts at (50, 50), on neither.
const char* const source = "100\n500   2000\n1500   3000\n\n200\n1000   2500\n\n";
const std::string open_file = "line.vel\nout\ni\n100\n200\n\n\n\n\n\n";
const std::string to_first_column = std::string(60, 'K');
const std::string to_first_row = std::string(60, 'H');
const std::string leave_all = "quit\nexit\n";

program_run run_session(const std::string& program, const std::string& keys, std::string& written) {
  const std::string folder = make_work_folder();
  { std::ofstream(folder + "/line.vel", std::ios::binary) << source; }
  const program_run run = run_program(program, folder, open_file + keys + leave_all);
  written = read_file(folder + "/out.iso");
  return run;
}

class function_editor_session : public ::testing::TestWithParam<const char*> {};

// In the function view of 100 (500..1500 ms on rows 9..416, H = 8), the
// cursor at the first velocity column and row 50 stands on 2000 and
// 500 + 41 * 1000 / 407 = 600.74 ms. The pair is inserted between the two
// and written rounded. F7 a second time opens 100 again with that pair
// kept, and the section cursor still on its column.
TEST_P(function_editor_session, inserted_pairs_are_written_sorted) {
  std::string written;
  const std::string edit = "A" + to_first_column + ">q";
  const program_run run = run_session(GetParam(), to_first_column + edit + edit + "@q", written);
  EXPECT_TRUE(run.finished);
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(written,
            "100\n500   2000\n601   2000\n601   2000\n1500   3000\n\n200\n1000   2500\n\n");
}

TEST_P(function_editor_session, f3_over_a_pair_deletes_it) {
  std::string written;
  const std::string edit = "A" + to_first_column + to_first_row + "=q";
  const program_run run = run_session(GetParam(), to_first_column + edit + "@q", written);
  EXPECT_TRUE(run.finished);
  EXPECT_EQ(written, "100\n1500   3000\n\n200\n1000   2500\n\n");
}

// Off every column F7 only redraws: the F4 and Q after it are the section
// view's (F4 finds no function there), so F6 writes the table unchanged.
TEST_P(function_editor_session, f7_off_every_column_only_redraws) {
  std::string written;
  const program_run run = run_session(GetParam(), "A>@q", written);
  EXPECT_TRUE(run.finished);
  EXPECT_EQ(written, source);
}

INSTANTIATE_TEST_SUITE_P(programs, function_editor_session,
                         ::testing::Values(TARNWICK_BIN, TARNWICK186_BIN));

}  // namespace
