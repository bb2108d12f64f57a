// Whole-program run of a point move: F4 over a function, moves, W, then F6
// writes the moved time, rounded only in the file.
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

class point_move_session : public ::testing::TestWithParam<const char*> {};

// CDPs 100 to 200 put function 100 on the first location column; the window
// 500 to 1500 ms lies on rows 9 to 416 of the VGA plot (H = 8, maxy = 479).
// The cursor is driven to the first column and up to row 9, F4 takes the pair
// at 500 ms there, ten rows down give 500 + 10 * 1000 / 407 = 524.57 ms.
TEST_P(point_move_session, moved_time_reaches_the_output_file) {
  const std::string folder = make_work_folder();
  ASSERT_FALSE(folder.empty());
  {
    std::ofstream(folder + "/line.vel", std::ios::binary)
        << "100\n500   2000\n1500   3000\n\n200\n500   2000\n1000   2500\n1500   3000\n\n";
  }
  const std::string to_corner = std::string(60, 'K') + std::string(60, 'H');
  const std::string script = "line.vel\nout\ni\n100\n200\n\n\n\n\n\n" + to_corner + ">" +
                             std::string(10, 'P') + "W@q" + "quit\nexit\n";
  const program_run run = run_program(GetParam(), folder, script);
  EXPECT_TRUE(run.finished);
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(read_file(folder + "/out.iso"),
            "100\n525   2000\n1500   3000\n\n200\n500   2000\n1000   2500\n1500   3000\n\n");
}

// The pair at 1000 ms lies on row 9 + 500 * 407 / 1000 = 212.5, row 212,
// whose own time is 998.77 ms. Picked and put down on that row, again and
// again, it keeps its time exactly and makes no undo step (Ctrl+Z then has
// nothing to take back). Moved ten rows down it is picked again on the row
// it was put on, so further rounds without a move keep the moved time.
TEST_P(point_move_session, put_down_where_picked_keeps_the_time) {
  const std::string folder = make_work_folder();
  ASSERT_FALSE(folder.empty());
  {
    std::ofstream(folder + "/line.vel", std::ios::binary)
        << "100\n500   2000\n1000   2500\n1500   3000\n\n200\n500   2000\n1500   3000\n\n";
  }
  const std::string to_pair = std::string(60, 'K') + std::string(60, 'H') + std::string(203, 'P');
  const std::string rounds = ">W>W>W>W";
  const std::string script = "line.vel\nout\ni\n100\n200\n\n\n\n\n\n" + to_pair + rounds + "\x1a@" +
                             ">" + std::string(10, 'P') + "W" + rounds + "@q" + "quit\nexit\n";
  const program_run run = run_program(GetParam(), folder, script);
  EXPECT_TRUE(run.finished);
  EXPECT_EQ(run.exit_status, 0);
  // 500 + 213 * 1000 / 407 ms after the move.
  EXPECT_EQ(read_file(folder + "/out.iso"),
            "100\n500   2000\n1000   2500\n1500   3000\n\n200\n500   2000\n1500   3000\n\n"
            "100\n500   2000\n1023   2500\n1500   3000\n\n200\n500   2000\n1500   3000\n\n");
}

INSTANTIATE_TEST_SUITE_P(programs, point_move_session,
                         ::testing::Values(TARNWICK_BIN, TARNWICK186_BIN));

}  // namespace
