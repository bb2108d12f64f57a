// Both programs started with arguments: each option with its stream and
// exit status, a source file as the first question's default, a "~/"
// answer, and tarnwick186 on a processor without x86-64-v2.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "program/run_program.h"

namespace {

// Cuts after the last slash: in "/b/prog" rfind gives 2, so the copy starts at 3 and yields
// "prog". With no slash rfind gives npos, and npos + 1 wraps to 0, so the whole name comes back.
std::string base_name(const std::string& path) {
  return path.substr(path.rfind('/') + 1);
}

class program_arguments : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    folder = make_work_folder();
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no program is started
    // without a work folder.
    ASSERT_FALSE(folder.empty());
    copy_into(std::string(TARNWICK_SOURCE_DIR) + "/examples/line1.vel", folder, "line1.vel");
  }
  // The program's path goes in front of the arguments, as the command's first word. EXPECT is used
  // because the fatal ASSERT macros can't stand in a function that returns a value; exit status
  // and streams are left to the caller.
  program_run run(const std::vector<std::string>& arguments, const std::string& script = "",
                  const std::vector<std::string>& environment = {}) {
    std::vector<std::string> command{GetParam()};
    command.insert(command.end(), arguments.begin(), arguments.end());
    program_run result = run_program(command, folder, script, environment);
    EXPECT_TRUE(result.finished);
    return result;
  }
  std::string name() const { return base_name(GetParam()); }
  std::string folder;
};

TEST_P(program_arguments, help_and_version_go_to_standard_output_with_status_0) {
  for (const char* option : {"--help", "-h"}) {
    // The script holds a valid answer to the source question, so a program that went on to its
    // dialogs would have input to read and would show its prompts in the output.
    program_run r = run({option}, "line1.vel\n");
    EXPECT_EQ(r.exit_status, 0) << option;
    // rfind with position 0 can match only at the very start, so this is a "starts with" check.
    EXPECT_EQ(r.out.rfind("Usage: " + name() + " [OPTION] [SOURCE]\n", 0), 0u) << r.out;
    EXPECT_NE(r.out.find("--version"), std::string::npos);
    EXPECT_NE(r.out.find("64 for a usage error"), std::string::npos);
    EXPECT_EQ(r.err, "");
  }
  for (const char* option : {"--version", "-V"}) {
    program_run r = run({option}, "line1.vel\n");
    EXPECT_EQ(r.exit_status, 0) << option;
    EXPECT_EQ(r.out.rfind(name() + " (Tarnwick) ", 0), 0u) << r.out;
    // The first line end must also be the last character. Empty output would pass here, since both
    // sides become npos; the prefix check above catches that case.
    EXPECT_EQ(r.out.find('\n'), r.out.size() - 1);  // one line
    EXPECT_EQ(r.err, "");
  }
}

TEST_P(program_arguments, a_usage_error_is_one_line_on_standard_error_with_status_64) {
  // The message is what follows the program's own name, so one table serves both programs.
  struct error_case {
    std::vector<std::string> arguments;
    std::string message;
  };
  // With two file names the message quotes the second, the first one too many. An empty argument
  // counts as an error, not as no argument.
  const std::vector<error_case> cases{
      {{"--frobnicate"}, ": unknown option '--frobnicate'; try '" + name() + " --help'\n"},
      {{"-x"}, ": unknown option '-x'; try '" + name() + " --help'\n"},
      {{"a.vel", "b.vel"}, ": too many arguments 'b.vel'; try '" + name() + " --help'\n"},
      {{""}, ": empty source file name; try '" + name() + " --help'\n"},
  };
  for (const error_case& c : cases) {
    program_run r = run(c.arguments, "line1.vel\n");
    EXPECT_EQ(r.exit_status, 64) << c.message;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, name() + c.message);
  }
}

TEST_P(program_arguments, a_source_file_is_the_first_default_and_enter_opens_it) {
  // The empty line takes the default, "none" declines an output file and "exit" ends the run at
  // the first display question. Without the argument the default is "exit", and the same empty
  // line would end the program at once.
  program_run r = run({"line1.vel"}, "\nnone\nexit\n");
  EXPECT_EQ(r.exit_status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_NE(r.out.find("\nSource file [line1.vel]: "), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("input file in use:  line1.vel\n"), std::string::npos) << r.out;
  // "--" lets a name start with a dash.
  copy_into(folder + "/line1.vel", folder, "-dash.vel");
  r = run({"--", "-dash.vel"}, "\nnone\nexit\n");
  EXPECT_NE(r.out.find("input file in use:  -dash.vel\n"), std::string::npos) << r.out;
}

TEST_P(program_arguments, a_home_answer_opens_the_file_in_the_home_folder) {
  // HOME points at the work folder, so "~/line1.vel" finds the copy made in SetUp. The display
  // screen must show both names expanded, the output with the .iso that format i adds.
  program_run r = run({}, "~/line1.vel\n~/out\ni\nexit\n", {"HOME=" + folder});
  EXPECT_EQ(r.exit_status, 0);
  EXPECT_NE(r.out.find("input file in use:  " + folder +
                       "/line1.vel\noutput file in use: " + folder + "/out.iso\n"),
            std::string::npos)
      << r.out;
}

// The file names become the test name suffixes, which GoogleTest requires to be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(both_programs, program_arguments,
                         ::testing::Values(TARNWICK_BIN, TARNWICK186_BIN),
                         [](const auto& p) { return base_name(p.param); });

// qemu's user-mode emulator with the plain x86-64 processor model (no SSE4,
// no POPCNT): tarnwick runs, tarnwick186 refuses with a message naming
// tarnwick; with a processor model that has x86-64-v2 both run.
TEST(processor_check, tarnwick186_refuses_a_processor_without_x86_64_v2) {
#if !defined(__x86_64__)
  GTEST_SKIP() << "tarnwick186 is built for x86-64-v2 on x86-64 only";
#elif defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "qemu's user-mode emulator cannot map the address sanitizer's shadow memory";
#else
  const std::string emulator = "/usr/bin/qemu-x86_64";
  if (access(emulator.c_str(), X_OK) != 0)
    GTEST_SKIP() << "qemu-x86_64 (Debian package qemu-user) is not installed";
  const std::string folder = make_work_folder();
  // The control run: the same emulator and processor model must run tarnwick first, or a failure
  // below could come from the emulator instead of tarnwick186's own check.
  program_run plain =
      run_program({emulator, "-cpu", "qemu64", TARNWICK_BIN, "--version"}, folder, "");
  ASSERT_TRUE(plain.finished);
  ASSERT_EQ(plain.exit_status, 0) << "the emulator itself does not run the program: " << plain.err;
  program_run refused =
      run_program({emulator, "-cpu", "qemu64", TARNWICK186_BIN, "--version"}, folder, "");
  ASSERT_TRUE(refused.finished);
  EXPECT_EQ(refused.exit_status, 69);
  EXPECT_EQ(refused.out, "");  // nothing of the program ran
  EXPECT_NE(refused.err.find("x86-64-v2"), std::string::npos) << refused.err;
  // The comma matters: "use tarnwick186" would not match, so the advice has to name the other
  // program.
  EXPECT_NE(refused.err.find("use tarnwick,"), std::string::npos) << refused.err;
  // Only the processor model differs from the refused run, which ties the refusal to the processor
  // and not to the emulator or the arguments.
  program_run capable =
      run_program({emulator, "-cpu", "Nehalem", TARNWICK186_BIN, "--version"}, folder, "");
  EXPECT_EQ(capable.exit_status, 0) << capable.err;
  EXPECT_EQ(capable.out.rfind("tarnwick186 (Tarnwick) ", 0), 0u);
#endif
}

}  // namespace
