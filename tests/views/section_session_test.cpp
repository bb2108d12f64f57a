// Whole edits through the section editor with a scripted console: the
// display setup dialog, the read, the section view's keys and the output
// file, pass after pass.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "section/section_editor.h"
#include "section_screen.h"

namespace {

// Label 600 lies past the last CDP of 500 that the default answers give, so a write that ignored
// the range would show up as a third function in the output.
const char* const line_file =
    "100\n0   1500\n1000   2000\n2000   2600\n\n"
    "250\n0 1600\n1500 2400\n\n"
    "600\n0   1700\n\n";

// Accepts every default of the display setup dialog.
const std::string accept_display = "\n\n\n\n\n\n\n";

// GoogleTest builds a new fixture for each test, so no settings or files carry over between tests.
// Within one test, settings is shared by successive edit calls.
class SectionSession : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/tarnwick_session_XXXXXX";
    // mkdtemp replaces the X's in place, which is why pattern is a writable array and dir is
    // copied from it only afterwards.
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
    source = dir + "/line1.vel";
    // The temporary stream closes at the end of this statement, so the whole file is on disk
    // before the editor opens it.
    std::ofstream(source) << line_file;
    set_text(settings.source_file, source);
  }
  void TearDown() override {
    // rmdir removes only an empty directory, so a test that writes under a new name must add it
    // here. Removing a name that was not created just fails, and the result is ignored.
    for (const char* name : {"/line1.vel", "/out.iso", "/out.def", "/NONE"}) {
      std::remove((dir + name).c_str());
    }
    rmdir(dir.c_str());
  }
  status_code edit(const std::string& output_name, char format, const std::string& script) {
    set_text(settings.output_file, dir + "/" + output_name);
    settings.output_format = format;
    test_install_machine(script, driver_egavga);
    return section_editor(settings);
  }
  std::string read(const std::string& name) {
    // A file that cannot be opened also reads as an empty string, so an empty result alone does
    // not show that the file exists.
    std::ifstream in(dir + "/" + name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  bool exists(const std::string& name) { return access((dir + "/" + name).c_str(), F_OK) == 0; }

  std::string dir, source;
  run_settings settings;
};

// The functions of line_file inside 1 to 500, as the iso writer puts them.
const std::string iso_table =
    "100\n0   1500\n1000   2000\n2000   2600\n\n250\n0   1600\n1500   2400\n\n";
const std::string define_table =
    "HANDVEL 100\n0\t1500\t1000\t2000\t2000\t2600\nHANDVEL 250\n0\t1600\t1500\t2400\n";

TEST_F(SectionSession, F6WritesTheTableInEitherFormat) {
  EXPECT_EQ(edit("out.iso", 'i', accept_display + "@q" + "quit\n"), status_go_on);
  EXPECT_EQ(read("out.iso"), iso_table);
  EXPECT_EQ(edit("out.def", 'd', accept_display + "@q" + "quit\n"), status_go_on);
  EXPECT_EQ(read("out.def"), define_table);
}

TEST_F(SectionSession, TwiceInAPassAndAgainInALaterPassAppends) {
  // Two writes in the first pass and one in the second give three copies, so neither a repeated
  // key nor a new pass truncates the file.
  const std::string script = accept_display + "@@q" + accept_display + "@q" + "quit\n";
  EXPECT_EQ(edit("out.iso", 'i', script), status_go_on);
  EXPECT_EQ(read("out.iso"), iso_table + iso_table + iso_table);
}

TEST_F(SectionSession, QuitWithoutWritingLeavesTheOutputEmpty) {
  EXPECT_EQ(edit("out.iso", 'i', accept_display + "q" + "quit\n"), status_go_on);
  EXPECT_TRUE(exists("out.iso"));
  EXPECT_EQ(read("out.iso"), "");
}

TEST_F(SectionSession, NoneInAnyCaseWritesNothing) {
  // Set directly because edit would put the directory in front of the name.
  set_text(settings.output_file, "NONE");
  settings.output_format = 'i';
  test_install_machine(accept_display + "@q" + "quit\n", driver_egavga);
  EXPECT_EQ(section_editor(settings), status_go_on);
  EXPECT_FALSE(exists("NONE"));
  EXPECT_EQ(access("NONE", F_OK), -1);
}

TEST_F(SectionSession, QReturnsToTheDisplayDialogWithTheAnswersAsDefaults) {
  // Two typed answers and five empty ones make up the same seven lines as accept_display.
  const std::string script =
      "100\n300\n\n\n\n\n\n"
      "q" +
      accept_display + "@q" + "quit\n";
  EXPECT_EQ(edit("out.iso", 'i', script), status_go_on);
  const std::string console = test_console_output();
  const std::size_t second_pass = console.find("First CDP to display [100]: ");
  ASSERT_NE(second_pass, std::string::npos) << console;
  // Searching from second_pass onward keeps text of the first pass from satisfying this check.
  EXPECT_NE(console.find("Last CDP to display [300]: ", second_pass), std::string::npos);
  // The second pass read the file again with the range 100 to 300.
  EXPECT_EQ(read("out.iso"), iso_table);
}

TEST_F(SectionSession, EndOfInputInTheViewQuitsAndTheEditEnds) {
  EXPECT_EQ(edit("out.iso", 'i', accept_display + "@"), status_exit);
  EXPECT_EQ(read("out.iso"), iso_table);
}

}  // namespace
