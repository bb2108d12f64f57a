// Whole-program runs of the section view: the typical first session on the
// example line written in both formats, the written cards read back as a
// source, the display setup dialog coming back after Q, graphics that
// cannot start, and an output that cannot take the data.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "program/run_program.h"

namespace {

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string example_path() {
  return std::string(TARNWICK_SOURCE_DIR) + "/examples/line1.vel";
}

// The example's blocks: label line, pair lines "time   velocity", empty line.
std::vector<std::vector<std::string>> example_blocks(std::size_t count) {
  std::istringstream in(read_file(example_path()));
  std::vector<std::vector<std::string>> blocks(1);
  for (std::string line; std::getline(in, line);) {
    if (line.empty()) {
      if (blocks.size() == count) break;
      blocks.emplace_back();
    } else {
      blocks.back().push_back(line);
    }
  }
  return blocks;
}

// The example's first 20 functions as the iso writer lays them out: the
// example itself is written in that layout.
std::string first_twenty_iso() {
  std::string text;
  for (const auto& block : example_blocks(20)) {
    for (const std::string& line : block) text += line + "\n";
    text += "\n";
  }
  return text;
}

// The same functions as HANDVEL cards: four pairs a line, tab-separated.
std::string first_twenty_define() {
  std::string text;
  for (const auto& block : example_blocks(20)) {
    text += "HANDVEL " + block[0];
    for (std::size_t i = 1; i < block.size(); ++i) {
      std::string pair = block[i];
      pair.replace(pair.find("   "), 3, "\t");
      text += ((i - 1) % 4 == 0 ? "\n" : "\t") + pair;
    }
    text += "\n";
  }
  return text;
}

std::size_t occurrences(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
    ++n;
  }
  return n;
}

const std::string accept_display = "\n\n\n\n\n\n\n";

class section_view_program : public ::testing::TestWithParam<const char*> {};

TEST_P(section_view_program, typical_session_writes_the_loaded_functions) {
  const struct {
    const char* format;
    const char* output;
    std::string expected;
  } cases[] = {
      {"d", "out.def", first_twenty_define()},
      {"i", "out.iso", first_twenty_iso()},
  };
  for (const auto& c : cases) {
    const std::string folder = make_work_folder();
    ASSERT_FALSE(folder.empty());
    copy_into(example_path(), folder, "line1.vel");
    // Contours over the points, write, quit the view, quit the file, exit.
    const std::string script = std::string("line1.vel\nout\n") + c.format + "\n" + accept_display +
                               "=@q" + "\nquit\nexit\n";
    const program_run run = run_program(GetParam(), folder, script);
    EXPECT_TRUE(run.finished);
    EXPECT_EQ(run.exit_status, 0);
    EXPECT_EQ(read_file(folder + "/" + c.output), c.expected) << c.format;
    // Q led back to the display setup dialog, whose defaults now hold the
    // twentieth function's label.
    EXPECT_EQ(occurrences(run.out, "First CDP to display [1]: "), 2u);
    EXPECT_EQ(occurrences(run.out, "Last CDP to display [290]: "), 1u) << run.out;
  }
}

// The cards written from the example are the next file's source; written
// again as a listing they give the example's listing.
TEST_P(section_view_program, written_cards_read_back_as_the_source) {
  const std::string folder = make_work_folder();
  ASSERT_FALSE(folder.empty());
  copy_into(example_path(), folder, "line1.vel");
  const std::string script = "line1.vel\nout\nd\n" + accept_display + "@q" + "quit\n" +
                             "out.def\nback\ni\n" + accept_display + "@q" + "quit\nexit\n";
  const program_run run = run_program(GetParam(), folder, script);
  EXPECT_TRUE(run.finished);
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(read_file(folder + "/out.def"), first_twenty_define());
  EXPECT_EQ(read_file(folder + "/back.iso"), first_twenty_iso());
}

TEST_P(section_view_program, graphics_that_cannot_start_lead_back_to_the_dialog) {
  const std::string folder = make_work_folder();
  ASSERT_FALSE(folder.empty());
  copy_into(example_path(), folder, "line1.vel");
  setenv("TARNWICK_VIDEO", "none-such", 1);
  const program_run run = run_program(
      GetParam(), folder, "line1.vel\nout\ni\n" + accept_display + "k" + "quit\nexit\n");
  unsetenv("TARNWICK_VIDEO");
  EXPECT_TRUE(run.finished);
  EXPECT_EQ(run.exit_status, 0);
  const std::size_t message = run.out.find("GRAPHICS CANNOT BE STARTED: ");
  ASSERT_NE(message, std::string::npos) << run.out;
  const std::size_t key = run.out.find("Press any key to continue...", message);
  ASSERT_NE(key, std::string::npos);
  EXPECT_NE(run.out.find("First CDP to display [1]: ", key), std::string::npos);
  EXPECT_EQ(access((folder + "/out.iso").c_str(), F_OK), 0);
  EXPECT_EQ(read_file(folder + "/out.iso"), "");
}

TEST_P(section_view_program, output_that_cannot_take_the_data_is_reported) {
  const std::string folder = make_work_folder();
  ASSERT_FALSE(folder.empty());
  copy_into(example_path(), folder, "line1.vel");
  ASSERT_EQ(symlink("/dev/full", (folder + "/out.iso").c_str()), 0);
  const program_run run = run_program(
      GetParam(), folder, "line1.vel\nout\ni\n" + accept_display + "@q" + "quit\n\nexit\n");
  EXPECT_TRUE(run.finished);
  EXPECT_EQ(run.exit_status, 3) << "an output that could not be written";
  EXPECT_NE(run.out.find("ERROR WRITING OUTPUT FILE out.iso"), std::string::npos) << run.out;
}

INSTANTIATE_TEST_SUITE_P(programs, section_view_program,
                         ::testing::Values(TARNWICK_BIN, TARNWICK186_BIN));

}  // namespace
