// The frame of one edit: which output file is opened, what is refused and
// said, and which status goes back to the file loop.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "data/text_field.h"
#include "pc/console.h"
#include "pc/graphics.h"
#include "pc/test_machine.h"
#include "section/section_editor.h"

namespace {

// Two functions, 100 with two pairs and 200 with one, each closed by a blank line. An edit that
// only writes the data out gives back the same bytes.
const char* const source_text = "100\n0   1500\n1000   2000\n\n200\n0   1600\n\n";
const std::string accept_display = "\n\n\n\n\n\n\n";  // keeps all seven defaults
const std::string first_prompt = "First CDP to display [";

// Gives each test its own directory with a source file in it and makes that the working directory,
// so relative output names land there and can be listed.
class EditFrame : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X's in place, so the pattern must be a writable array and not a pointer
    // to a literal.
    char pattern[] = "/tmp/tarnwick_frame_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
    source = dir + "/line1.vel";
    // The unnamed stream is destroyed at the end of the statement, which closes the file before an
    // edit reads it.
    std::ofstream(source, std::ios::binary) << source_text;
    set_text(settings.source_file, source);
    ASSERT_NE(getcwd(old_cwd, sizeof old_cwd), nullptr);
    ASSERT_EQ(chdir(dir.c_str()), 0);
  }
  void TearDown() override {
    // The directory is left before it is deleted, and the next test starts from the original
    // place.
    ASSERT_EQ(chdir(old_cwd), 0);
    std::string command = "rm -rf '" + dir + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
  }
  // Installs a new machine on every call, so script and console output start afresh and a test can
  // run several edits in a loop. The settings are shared by those edits; only the output name is
  // replaced.
  status_code edit(const std::string& output, const std::string& script) {
    set_text(settings.output_file, output);
    test_install_machine(script, driver_egavga);
    return section_editor(settings);
  }
  std::string contents(const std::string& path) {
    // A file that cannot be opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // The names in the working directory, sorted, joined by blanks.
  std::string directory_listing() {
    // Each newline becomes a blank, the last one too, so a directory with just the source lists as
    // "line1.vel " with a blank at the end.
    std::string command = "ls -A '" + dir + "' | tr '\\n' ' '";
    std::FILE* pipe = popen(command.c_str(), "r");
    std::string names;
    // The character is kept in an int, so that EOF stays distinct from a byte of 0xFF.
    for (int c = std::fgetc(pipe); c != EOF; c = std::fgetc(pipe)) names += static_cast<char>(c);
    pclose(pipe);
    return names;
  }
  // The rest of the script that the edit did not read.
  std::string unread_line() {
    console_line line;
    // The marker text keeps an exhausted script apart from an empty line. A successful call
    // consumes the line it returns.
    if (!console_read_line(line, line_completion::none)) return "<end of input>";
    return line.text.data();
  }

  std::string dir, source;
  char old_cwd[4096] = {};
  run_settings settings;
};

TEST_F(EditFrame, NoneInAnyCaseOpensNothing) {
  for (const char* none : {"none", "NONE", "None", "nOnE"}) {
    // After the seven defaults '@' asks for the output to be written and 'q' leaves the view;
    // "quit" then answers the dialog of the next pass. Even the write command must leave no file
    // behind.
    EXPECT_EQ(edit(none, accept_display + "@q" + "quit\n"), status_go_on) << none;
    EXPECT_EQ(directory_listing(), "line1.vel ") << none;
    EXPECT_EQ(test_console_output().find("ERROR"), std::string::npos) << none;
  }
}

TEST_F(EditFrame, NamesLikeNoneAreFiles) {
  for (const char* name : {"none.iso", "nonee", "non"}) {
    // The dialog is quit at its first question and the file exists all the same, so the output is
    // opened before the dialog.
    EXPECT_EQ(edit(name, "quit\n"), status_go_on) << name;
    EXPECT_EQ(access(name, F_OK), 0) << name;
  }
}

// The line after the error gives the system's reason.
TEST_F(EditFrame, UnopenableOutputIsReportedWithItsReasonAndTheEditEnds) {
  // Opening a FIFO for writing normally blocks until a reader comes, which would hang the test. A
  // non-blocking open fails at once with the reason listed below.
  ASSERT_EQ(mkfifo("reader_less", 0600), 0);
  const struct {
    std::string name;
    const char* reason;
  } cases[] = {
      {dir + "/no_such_dir/out.iso", "No such file or directory"},
      {dir, "Is a directory"},
      {"", "No such file or directory"},
      {"reader_less", "No such device or address"},  // a FIFO nobody reads: no wait
  };
  for (const auto& c : cases) {
    // 'k' answers the wait for a key. "quit" must stay in the script, which shows that no dialog
    // came to read it.
    EXPECT_EQ(edit(c.name, "kquit\n"), status_go_on) << c.name;
    EXPECT_EQ(test_console_output(), "\n\nERROR OPENING OUTPUT FILE " + c.name + "\n" + c.reason +
                                         "\nPress any key to continue...");
    EXPECT_EQ(unread_line(), "quit") << "one key only, and no dialog: " << c.name;
  }
}

TEST_F(EditFrame, OutputThatIsTheSourceIsRefusedUntouched) {
  ASSERT_EQ(symlink(source.c_str(), (dir + "/link.vel").c_str()), 0);
  // A hard link has a path of its own that resolves to nothing else, so comparing names or
  // resolved paths cannot find it; only the identity of the file can.
  ASSERT_EQ(link(source.c_str(), (dir + "/hard.vel").c_str()), 0);
  const std::string names[] = {
      source,     "line1.vel", "./line1.vel", dir + "/../" + dir.substr(5) + "/line1.vel",
      "link.vel", "hard.vel",
  };
  for (const std::string& name : names) {
    EXPECT_EQ(edit(name, "kquit\n"), status_go_on) << name;
    const std::string console = test_console_output();
    const std::string opening = "\n\nERROR OPENING OUTPUT FILE " + name + "\n";
    EXPECT_EQ(console.rfind(opening, 0), 0u) << console;
    // The prompt takes 28 characters and the newline before it one, so more than 30 leaves at
    // least two for the reason.
    EXPECT_GT(console.size(), opening.size() + 30) << "a line says why: " << console;
    EXPECT_EQ(console.substr(console.size() - 28), "Press any key to continue...");
    EXPECT_EQ(unread_line(), "quit") << name;
    // Opening for output usually truncates, so the refusal has to come before the source is opened
    // that way.
    EXPECT_EQ(contents(source), source_text) << name;
  }
}

// Written and closed: everything is on disk when the edit returns.
TEST_F(EditFrame, SourceNamedDifferentlyButOtherFileIsWritten) {
  // Same bytes but another file: equal contents alone must not lead to a refusal.
  std::ofstream("copy.vel", std::ios::binary) << source_text;
  EXPECT_EQ(edit("copy.vel", accept_display + "@q" + "quit\n"), status_go_on);
  EXPECT_EQ(contents("copy.vel"), "100\n0   1500\n1000   2000\n\n200\n0   1600\n\n");
  EXPECT_EQ(contents(source), source_text);
}

TEST_F(EditFrame, StatusHandedBackToTheFileLoop) {
  // One script and the status it must end with. In the malformed row two defaults are accepted, so
  // "12x" answers the third question.
  struct row {
    const char* name;
    std::string script;
    status_code status;
  };
  const row cases[] = {
      {"quit at the dialog", "quit\n", status_go_on},
      {"exit at the dialog", "exit\n", status_exit},
      {"malformed number", "\n\n12x\n", status_malformed},
      {"end of input at the dialog", "", status_exit},
      {"quit in the second pass", accept_display + "q" + "quit\n", status_go_on},
  };
  for (const row& c : cases) EXPECT_EQ(edit("out.iso", c.script), c.status) << c.name;
}

TEST_F(EditFrame, FailedReadEndsTheEditWithOne) {
  set_text(settings.source_file, dir + "/missing.vel");
  // The file is missed only after the dialog has been answered; 'k' then answers the wait for a
  // key and "quit" is left over.
  EXPECT_EQ(edit("out.iso", accept_display + "k" + "quit\n"), status_go_on);
  const std::string console = test_console_output();
  EXPECT_NE(console.find("\n***ERROR OPENING " + dir + "/missing.vel***\n"), std::string::npos);
  // The first and the last occurrence coincide when the prompt was not shown again.
  EXPECT_EQ(console.find(first_prompt), console.rfind(first_prompt)) << "one pass only";
  EXPECT_EQ(unread_line(), "quit");
}

TEST_F(EditFrame, DataThatDoesNotReachTheDiskIsReported) {
  // Writes to this device fail as if the disk were full, though opening it succeeds. Not every
  // system has it.
  if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
  // The final 'k' is for the report, which comes after the dialog has been quit.
  EXPECT_EQ(edit("/dev/full", accept_display + "@q" + "quit\n" + "k"), status_go_on);
  const std::string console = test_console_output();
  const std::string report =
      "\n\nERROR WRITING OUTPUT FILE /dev/full\nPress any key to continue...";
  // Without this check a shorter console text would wrap the unsigned subtraction below, and
  // substr would throw.
  ASSERT_GE(console.size(), report.size());
  EXPECT_EQ(console.substr(console.size() - report.size()), report);
  EXPECT_EQ(unread_line(), "<end of input>");
}

}  // namespace
