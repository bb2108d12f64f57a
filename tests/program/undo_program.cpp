// Whole-program runs of undo (Ctrl+Z, code 26) and redo (Ctrl+Y, code 25):
// edits in the section view and the function view, taken back and made
// again, each state shown by what F6 appends to the output file.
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

std::string times(int n, char key) {
  return std::string(static_cast<std::size_t>(n), key);
}

// CDPs 100 to 200: function 100 on the first location column; the window
// 500 to 1500 ms on rows 9 to 416 of the VGA plot.
const std::string source =
    "100\n500   2000\n1500   3000\n\n200\n500   2000\n1000   2500\n1500   3000\n\n";
const std::string open_file = "line.vel\nout\ni\n100\n200\n\n\n\n\n\n";
const std::string leave_all = "quit\nexit\n";

// What F6 writes for each state of function 100 (200 stays as read).
const std::string function_200 = "200\n500   2000\n1000   2500\n1500   3000\n\n";
const std::string as_read = source;
const std::string moved = "100\n525   2000\n1500   3000\n\n" + function_200;
const std::string moved_inserted = "100\n525   2000\n601   2000\n1500   3000\n\n" + function_200;
const std::string inserted = "100\n500   2000\n601   2000\n1500   3000\n\n" + function_200;
const std::string deleted = "100\n1500   3000\n\n" + function_200;
const std::string inserted_deleted = "100\n601   2000\n1500   3000\n\n" + function_200;

const std::string undo = "\x1a";
const std::string redo = "\x19";
const std::string write = "@";

// Section cursor to the column of 100 and the first time row.
const std::string to_corner = times(60, 'K') + times(60, 'H');
// F4 on the pair at 500 ms, ten rows down (524.57 ms), put down; the cursor
// stays on its row.
const std::string move_first_pair = to_corner + ">" + times(10, 'P') + "W";
// In the function view of 100 (cursor at the first velocity column, row 50):
// F4 inserts 2000 at 600.74 ms.
const std::string open_100 = "A" + times(60, 'K');
const std::string insert_in_view = open_100 + ">";
// F3 at the view's top left corner deletes the pair at 500 ms.
const std::string delete_in_view = open_100 + times(60, 'H') + "=";

struct undo_case {
  const char* name;
  std::string keys;
  std::string written;
};

const undo_case cases[] = {
    {"a move in the section view, undone and redone",
     move_first_pair + write + undo + write + redo + write, moved + as_read + moved},
    {"undo and redo with nothing to take back or make again change nothing",
     undo + redo + move_first_pair + redo + write + undo + undo + write, moved + as_read},
    {"an insert undone and redone in its visit, undone from the section view",
     to_corner + insert_in_view + undo + redo + "q" + write + open_100 + undo + "q" + write + undo +
         write,
     inserted + inserted + as_read},
    {"a delete undone in the function view, redone from the section view",
     to_corner + delete_in_view + undo + "q" + write + redo + write, as_read + deleted},
    {"the function view reaches only the steps of its visit",
     move_first_pair + open_100 + undo + "q" + write + undo + write, moved + as_read},
    {"a visit cannot redo a step undone before it",
     move_first_pair + undo + open_100 + redo + "q" + write + redo + write, as_read + moved},
    {"the section view reaches every step of the pass, in order",
     move_first_pair + insert_in_view + "q" + write + undo + write + undo + write + undo + write +
         redo + write + redo + write + redo + write,
     moved_inserted + moved + as_read + as_read + moved + moved_inserted + moved_inserted},
    {"a new edit after an undo drops the steps that could be redone",
     move_first_pair + undo + delete_in_view + "q" + redo + write + undo + write,
     deleted + as_read},
    {"several function view steps are undone one by one",
     to_corner + insert_in_view + times(60, 'H') + "=" + "q" + write + undo + write + undo + write,
     inserted_deleted + inserted + as_read},
    {"F3 over an empty spot is no step: undo takes back the insert",
     to_corner + insert_in_view + times(10, 'R') + "=" + undo + "q" + write, as_read},
    {"a pair put down where it was is no step",
     move_first_pair + times(45, 'D') + times(10, 'P') + ">W" + undo + write, as_read},
    {"F4 with no pair near the cursor is no step",
     move_first_pair + times(20, 'D') + ">" + undo + write, as_read},
    {"undo lives within a pass: the next pass reads the file again",
     move_first_pair + write + "q" + "\n\n\n\n\n\n\n" + undo + redo + write, moved + as_read},
};

class undo_session : public ::testing::TestWithParam<const char*> {};

TEST_P(undo_session, each_state_reaches_the_output_file) {
  for (const undo_case& c : cases) {
    const std::string folder = make_work_folder();
    ASSERT_FALSE(folder.empty());
    { std::ofstream(folder + "/line.vel", std::ios::binary) << source; }
    const program_run run = run_program(GetParam(), folder, open_file + c.keys + "q" + leave_all);
    EXPECT_TRUE(run.finished) << c.name;
    EXPECT_EQ(run.exit_status, 0) << c.name;
    EXPECT_EQ(read_file(folder + "/out.iso"), c.written) << c.name;
  }
}

INSTANTIATE_TEST_SUITE_P(programs, undo_session, ::testing::Values(TARNWICK_BIN, TARNWICK186_BIN));

}  // namespace
