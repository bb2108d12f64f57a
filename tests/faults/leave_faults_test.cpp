// Leaving the section view with edits that no F6 wrote, in a real window on
// a virtual X display: Q, PgDn or closing the window asks first in the
// footer; F6 writes and leaves, Q (or the close again) leaves without the
// edits, any other key stays. Without edits, after F6, or undone back to
// the written state, the view is left at once. What the user sees (the
// display setup coming back or not), what the output holds, the exit
// status. Scripted runs leave at once (files_faults and the program tests).
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "faults/window_close_request.h"
#include "program/acceptance_support.h"
#include "program/window_driver.h"

namespace {

using namespace acceptance;
using namespace window_driver;

std::string keys(const char* key, int times) {
  std::string list;
  for (int i = 0; i < times; ++i) list += std::string(key) + " ";
  return list;
}

// A pair inserted in the function view of the function near the cursor:
// an edit that no F6 has written.
const std::string an_edit = keys("r", 15) + "Left F7 " + keys("d", 5) + "F4 q";

class leave_faults : public window_session_test {
 protected:
  // Answers the display setup's seven questions at their defaults and
  // gives the new pass's window.
  std::string next_pass(terminal_program& program) {
    if (!program.wait_for("First CDP to display [")) return "";
    for (int i = 0; i < 7; ++i) program.type("");
    return window_of(program);
  }
  // The pass's window, once the dialog's last lines have shown.
  std::string window_of(terminal_program& program) {
    std::string id = window_id(display());
    program.pass_over_shown();
    return id;
  }
  // Sends keys to the window; false when that failed.
  bool press(const std::string& id, const std::string& list) {
    return send_keys(display(), id, list);
  }
  // True when the display setup did not come back within a second: the
  // view stayed.
  static bool stays(terminal_program& program) {
    return !program.shows_within("First CDP to display [", std::chrono::milliseconds(1200));
  }
};

TEST_F(leave_faults, leaving_with_edits_not_written_asks_first) {
  terminal_program program(TARNWICK_BIN, folder(), display());
  ASSERT_TRUE(answer_first_pass(program));  // line1.vel, out in format d
  std::string id = window_of(program);
  ASSERT_FALSE(id.empty()) << program.screen();

  // Q asks; another key stays; Q at the question leaves without the edit.
  ASSERT_TRUE(press(id, an_edit + " q"));
  EXPECT_TRUE(stays(program)) << "left without asking";
  ASSERT_TRUE(press(id, "x"));
  EXPECT_TRUE(stays(program)) << "another key left";
  ASSERT_TRUE(press(id, "Next q"));  // PgDn asks too, Q leaves
  id = next_pass(program);
  ASSERT_FALSE(id.empty()) << "Q at the question did not leave\n" << program.screen();
  EXPECT_EQ(read_file(folder() + "/out.def"), "");

  // F6 at the question writes, then leaves.
  ASSERT_TRUE(press(id, an_edit + " q"));
  EXPECT_TRUE(stays(program));
  ASSERT_TRUE(press(id, "F6"));
  id = next_pass(program);
  ASSERT_FALSE(id.empty()) << "F6 at the question did not leave\n" << program.screen();
  const std::string written = read_file(folder() + "/out.def");
  EXPECT_EQ(written.rfind("HANDVEL 100\n", 0), 0u) << written;

  // Undone back to the state read: Q leaves at once; so it does after F6.
  ASSERT_TRUE(press(id, an_edit + " ctrl+z q"));
  id = next_pass(program);
  ASSERT_FALSE(id.empty()) << "asked with nothing to write\n" << program.screen();
  ASSERT_TRUE(press(id, an_edit + " F6 q"));
  id = next_pass(program);
  ASSERT_FALSE(id.empty()) << "asked after F6\n" << program.screen();
  EXPECT_EQ(read_file(folder() + "/out.def"), written + written);

  // Closing the window asks; a key stays in the window; closing twice leaves.
  ASSERT_TRUE(press(id, an_edit));
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  ASSERT_TRUE(request_window_close(display(), id));
  EXPECT_TRUE(stays(program)) << "the close left without asking";
  ASSERT_TRUE(press(id, "x"));
  EXPECT_TRUE(stays(program));
  ASSERT_TRUE(request_window_close(display(), id));
  EXPECT_TRUE(stays(program));
  ASSERT_TRUE(request_window_close(display(), id));
  id = next_pass(program);
  ASSERT_FALSE(id.empty()) << "the second close did not leave\n" << program.screen();

  // Closed from the function view, both views are left after the question.
  ASSERT_TRUE(press(id, keys("r", 15) + "Left F7 " + keys("d", 5) + "F4"));
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  ASSERT_TRUE(request_window_close(display(), id));
  EXPECT_TRUE(stays(program));
  ASSERT_TRUE(press(id, "q"));
  id = next_pass(program);
  ASSERT_FALSE(id.empty()) << program.screen();
  EXPECT_EQ(read_file(folder() + "/out.def"), written + written);

  ASSERT_TRUE(press(id, "q"));
  ASSERT_TRUE(program.wait_for("First CDP to display [")) << program.screen();
  program.type("exit");
  EXPECT_EQ(program.wait_end(), 0);
}

// With the output "none" F6 cannot write: at the question it stays.
TEST_F(leave_faults, with_no_output_f6_at_the_question_stays) {
  terminal_program program(TARNWICK_BIN, folder(), display());
  ASSERT_TRUE(program.wait_for("Source file [exit]: "));
  program.type("line1.vel");
  ASSERT_TRUE(program.wait_for("[exit]: "));
  program.type("none");
  const std::string id = next_pass(program);
  ASSERT_FALSE(id.empty()) << program.screen();
  ASSERT_TRUE(press(id, an_edit + " q"));
  EXPECT_TRUE(stays(program));
  ASSERT_TRUE(press(id, "F6"));
  EXPECT_TRUE(stays(program)) << "F6 left with nothing written";
  ASSERT_TRUE(press(id, "q q"));
  ASSERT_TRUE(program.wait_for("First CDP to display [")) << program.screen();
  program.type("exit");
  EXPECT_EQ(program.wait_end(), 0);
  EXPECT_EQ(folder_names(folder()), std::vector<std::string>{"line1.vel"});
}

}  // namespace
