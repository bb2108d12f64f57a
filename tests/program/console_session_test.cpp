// Whole-program sessions in the console dialogs: the built programs run
// with a scripted standard input, their standard output compared byte for
// byte with the screens and prompts the dialogs must show.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "program/run_program.h"

namespace {

const std::string file_screen = "\x1b[2J" + std::string(32, ' ') + "Tarnwick Pgm V0.2\n\n\n";

std::string source_prompt(const std::string& current) {
  return "\nSource file [" + current + "]: ";
}
std::string output_prompt(const std::string& current) {
  return "\nOutput file (\"none\" for no output) [" + current + "]: ";
}
std::string format_prompt(char current) {
  return std::string("\nOutput file format: i(so) or d(isco define) [") + current + "]: ";
}

std::string display_screen(const std::string& source, const std::string& output) {
  return "\x1b[2J" + std::string(23, ' ') + "Tarnwick Pgm V0.2\n\ninput file in use:  " + source +
         "\noutput file in use: " + output + "\n\n";
}

const std::vector<std::string> display_defaults = {"1", "500", "-1", "-1", "0", "20000", "1000"};

// The first count display prompts with the given current values.
std::string display_prompts(const std::vector<std::string>& current, std::size_t count) {
  const char* texts[] = {"First CDP to display [",           "Last CDP to display [",
                         "Starting time value to display [", "Ending time value to display[",
                         "Starting iso-line velocity [",     "Ending iso-line velocity [",
                         "Iso-line velocity increment ["};
  std::string text;
  for (std::size_t i = 0; i < count; ++i) text += std::string("\n") + texts[i] + current[i] + "]: ";
  return text;
}

// The file setup screen up to the output prompt of a first cycle in which
// line1.vel was typed as the source.
const std::string first_files = file_screen + source_prompt("exit") + output_prompt("exit");

bool file_exists(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0;
}

class session : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    folder = make_work_folder();
    ASSERT_FALSE(folder.empty());
    copy_into(std::string(TARNWICK_SOURCE_DIR) + "/examples/line1.vel", folder, "line1.vel");
  }

  // Runs the script and requires a normal, silent end with the given exit
  // status (0 unless a malformed number ends the run).
  std::string run(const std::string& script, int status = 0) {
    program_run result = run_program(GetParam(), folder, script);
    EXPECT_TRUE(result.finished);
    EXPECT_EQ(result.exit_status, status);
    EXPECT_EQ(result.err, "");
    return result.out;
  }

  std::string folder;
};

TEST_P(session, first_enter_ends_the_program) {
  EXPECT_EQ(run("\n"), file_screen + source_prompt("exit"));
}

TEST_P(session, stop_words_and_end_of_input_at_the_file_prompts) {
  const std::string at_source = file_screen + source_prompt("exit");
  EXPECT_EQ(run(""), at_source);
  EXPECT_EQ(run("quit\n"), at_source);
  EXPECT_EQ(run("  EXIT\n"), at_source);
  EXPECT_EQ(run("line1.vel\nquit\n"), first_files);
  EXPECT_EQ(run("line1.vel\nExit\n"), first_files);
  EXPECT_EQ(run("line1.vel\n\n"), first_files);  // the default output name is "exit"
  EXPECT_EQ(run("line1.vel\n"), first_files);
  // End of input at the format question: nothing is created.
  EXPECT_EQ(run("line1.vel\nout\n"), first_files + format_prompt('i'));
  EXPECT_FALSE(file_exists(folder + "/out"));
  EXPECT_FALSE(file_exists(folder + "/out.iso"));
}

// quit at each display question goes back to the file setup dialog, which
// shows the names in use; exit there ends the program.
TEST_P(session, quit_at_each_display_question_returns_to_file_setup) {
  for (std::size_t question = 0; question < 7; ++question) {
    SCOPED_TRACE("question " + std::to_string(question + 1));
    std::string script = "line1.vel\nnone\n" + std::string(question, '\n') + "quit\nexit\n";
    EXPECT_EQ(run(script), first_files + display_screen("line1.vel", "none") +
                               display_prompts(display_defaults, question + 1) + file_screen +
                               source_prompt("line1.vel"));
  }
}

struct ending_answer {
  const char* typed;  // "" for end of input
  std::size_t first_question;
  int exit_status;  // 2: ended by a malformed number
};

TEST_P(session, exit_malformed_number_and_end_of_input_at_each_display_question_end_it) {
  const ending_answer endings[] = {
      {"EXIT\n", 0, 0}, {"", 0, 0}, {"1e3\n", 2, 2}, {"1 2.5\n", 4, 2}};
  for (const ending_answer& ending : endings) {
    for (std::size_t question = ending.first_question; question < 7; ++question) {
      SCOPED_TRACE("question " + std::to_string(question + 1) + " answer " + ending.typed);
      std::string script = "line1.vel\nnone\n" + std::string(question, '\n') + ending.typed;
      if (*ending.typed != '\0') script += "\n\n\n\n\n\n\nexit\n";  // must not be read
      EXPECT_EQ(run(script, ending.exit_status),
                first_files + display_screen("line1.vel", "none") +
                    display_prompts(display_defaults, question + 1));
    }
  }
}

TEST_P(session, answers_are_the_defaults_of_the_next_file) {
  std::string script =
      "line1.vel\nout\nD\n"                      // first file: out becomes out.def
      "150\n180\n100\n2500\n1500\n4000\nquit\n"  // quit at the last display question
      "\n\n"                                     // same files again
      "quit\n"                                   // back at once
      "exit\n";
  std::string expected = first_files + format_prompt('i') + display_screen("line1.vel", "out.def") +
                         display_prompts(display_defaults, 7) + file_screen +
                         source_prompt("line1.vel") + output_prompt("out.def") +
                         display_screen("line1.vel", "out.def") +
                         display_prompts({"150", "180", "100", "2500", "1500", "4000", "1000"}, 1) +
                         file_screen + source_prompt("line1.vel");
  EXPECT_EQ(run(script), expected);
  EXPECT_TRUE(file_exists(folder + "/out.def"));  // opened for the edit, nothing written
}

INSTANTIATE_TEST_SUITE_P(programs, session, ::testing::Values(TARNWICK_BIN, TARNWICK186_BIN));

}  // namespace
