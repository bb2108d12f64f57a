// The program on a pseudo-terminal in a UTF-8 locale: an accented name
// typed in part and completed with Tab is opened whole; a "~/" name is
// completed in the home folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "program/acceptance_support.h"
#include "program/run_program.h"
#include "program/window_driver.h"

namespace {

using window_driver::terminal_program;

// Environment variables of the test process, which the program inherits,
// for the length of a test.
class environment_set {
 public:
  void set(const char* name, const std::string& value) {
    const char* old = std::getenv(name);
    saved_.push_back({name, old != nullptr, old != nullptr ? old : ""});
    setenv(name, value.c_str(), 1);
  }
  ~environment_set() {
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      if (it->had)
        setenv(it->name, it->value.c_str(), 1);
      else
        unsetenv(it->name);
    }
  }

 private:
  struct saved {
    const char* name;
    bool had;
    std::string value;
  };
  std::vector<saved> saved_;
};

class locale_terminal : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = make_work_folder();
    ASSERT_FALSE(folder.empty());
    cleanup.path = folder;
    environment.set("LC_ALL", "C.UTF-8");
    environment.set("HOME", folder);
  }
  std::string folder;
  acceptance::folder_cleanup cleanup;
  environment_set environment;
};

const std::string output_prompt = "Output file (\"none\" for no output) [exit]: ";
const std::string accented = "v\xC3\xA9locit\xC3\xA9.vel";  // vélocité.vel

TEST_F(locale_terminal, an_accented_name_is_typed_completed_and_opened) {
  copy_into(std::string(TARNWICK_SOURCE_DIR) + "/examples/line1.vel", folder, accented);
  copy_into(std::string(TARNWICK_SOURCE_DIR) + "/examples/line1.vel", folder, "vitesse.vel");
  terminal_program program(TARNWICK_BIN, folder, "");
  // The line editor shows the prompt again once it reads the terminal.
  ASSERT_TRUE(program.wait_for("\rSource file [exit]: ")) << program.screen();
  program.type("v\xC3\xA9\t");  // "vé" and Tab: one name fits
  ASSERT_TRUE(program.wait_for("\r" + output_prompt)) << program.screen();
  program.type("none");
  ASSERT_TRUE(program.wait_for("input file in use:  " + accented + "\r\n")) << program.screen();
  ASSERT_TRUE(program.wait_for("First CDP to display [1]: ")) << program.screen();
  program.type("quit");
  // The next cycle's question shows the accented name, and the line editor
  // shows it again as its own prompt.
  ASSERT_TRUE(program.wait_for("\rSource file [" + accented + "]: ")) << program.screen();
  program.type("exit");
  EXPECT_EQ(program.wait_end(), 0) << program.screen();
}

TEST_F(locale_terminal, a_home_name_is_completed_in_the_home_folder) {
  copy_into(std::string(TARNWICK_SOURCE_DIR) + "/examples/line1.vel", folder, "line1.vel");
  terminal_program program(TARNWICK_BIN, folder + "/..", "");
  // The line editor shows the prompt again once it reads the terminal.
  ASSERT_TRUE(program.wait_for("\rSource file [exit]: ")) << program.screen();
  program.type("~/li\t");
  ASSERT_TRUE(program.wait_for("\r" + output_prompt)) << program.screen();
  program.type("none");
  ASSERT_TRUE(program.wait_for("input file in use:  " + folder + "/line1.vel\r\n"))
      << program.screen();
  ASSERT_TRUE(program.wait_for("First CDP to display [1]: ")) << program.screen();
  program.type("exit");
  EXPECT_EQ(program.wait_end(), 0) << program.screen();
}

}  // namespace
