// The console on a real terminal (a pseudo-terminal): raw mode only for one
// key read and always undone, also on signals; whole escape sequences; the
// line editor with its limits and file-name completion; clear and home.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

#include "pc/console.h"
#include "pc/terminal_child.h"
#include "pc/test_hooks.h"

namespace {

using terminal_test::report;
using terminal_test::stopped;
using terminal_test::terminal_child;

// The outcome as one string, since the child can only report text: "line abc", the same with "
// [too long]" for a cut line, or "end " when input is over.
std::string read_line_report(line_completion completion) {
  console_line line;
  bool ok = console_read_line(line, completion);
  return std::string(ok ? "line " : "end ") + line.text.data() +
         (line.too_long ? " [too long]" : "");
}

// A function or arrow key takes two reads, 0 and then its scan code. The line read that follows
// shows whether bytes of the sequence were left behind.
void read_two_keys_then_a_line(int fd, line_completion completion) {
  int first = console_read_key('Q');
  int second = console_read_key('Q');
  report(fd, std::to_string(first) + " " + std::to_string(second));
  report(fd, read_line_report(completion));
}

TEST(console_terminal, an_escape_sequence_is_one_key_and_nothing_of_it_reaches_the_next_line) {
  terminal_child child;
  ASSERT_TRUE(child.start([](int fd) { read_two_keys_then_a_line(fd, line_completion::none); }));
  // Typing waits for raw mode: before that the terminal would hold the bytes back until a line
  // end.
  ASSERT_TRUE(child.wait_for([&] { return child.raw(); }));
  child.type("\x1b[15~");                  // F5
  EXPECT_EQ(child.next_report(), "0 63");  // 0x3F
  child.type("hello\r");
  EXPECT_EQ(child.next_report(), "line hello");
}

TEST(console_terminal, a_line_read_drops_the_second_code_of_an_extended_key) {
  terminal_child child;
  ASSERT_TRUE(child.start([](int fd) {
    int first = console_read_key('Q');
    report(fd, std::to_string(first));
    report(fd, read_line_report(line_completion::none));
    report(fd, std::to_string(console_read_key('Q')));
  }));
  ASSERT_TRUE(child.wait_for([&] { return child.raw(); }));
  // Were the unread 0x50, the letter P, not dropped, the line would come back as "Ptyped".
  child.type("\x1b[B");  // down arrow: 0, then 0x50 left unread
  EXPECT_EQ(child.next_report(), "0");
  child.type("typed\r");
  EXPECT_EQ(child.next_report(), "line typed");
  ASSERT_TRUE(child.wait_for([&] { return child.raw(); }));
  child.type("z");
  EXPECT_EQ(child.next_report(), "122");
}

TEST(console_terminal, typed_ahead_text_is_dropped_and_later_text_is_read) {
  terminal_child child;
  ASSERT_TRUE(child.start([](int fd) {
    struct pollfd typed {
      STDIN_FILENO, POLLIN, 0
    };
    // The reports set the order: the test types only after this one, and the child drops only
    // after poll has seen the input. Otherwise the drop could run first and "stray" would be read
    // as the line.
    report(fd, "waiting");
    if (poll(&typed, 1, 20000) != 1) _exit(3);  // the stray line has arrived
    console_drop_typed_ahead();
    report(fd, "dropped");
    report(fd, read_line_report(line_completion::none));
  }));
  EXPECT_EQ(child.next_report(), "waiting");
  child.type("stray\r");
  EXPECT_EQ(child.next_report(), "dropped");
  child.type("wanted\r");
  EXPECT_EQ(child.next_report(), "line wanted");
}

TEST(console_terminal, without_the_line_editor_lines_come_from_the_terminal_itself) {
  terminal_child child;
  ASSERT_TRUE(child.start([](int fd) {
    // Reports go through fd, so they still arrive with standard output sent elsewhere.
    int null = open("/dev/null", O_WRONLY);  // output not a terminal: no line editor
    dup2(null, STDOUT_FILENO);
    read_two_keys_then_a_line(fd, line_completion::none);
  }));
  ASSERT_TRUE(child.wait_for([&] { return child.raw(); }));
  child.type("\x1b[A");                    // up arrow
  EXPECT_EQ(child.next_report(), "0 72");  // 0x48
  // The terminal now has to collect the line itself and turn the carriage return into a line end,
  // so typing waits until raw mode is over.
  ASSERT_TRUE(child.wait_for([&] { return child.cooked(); }));
  child.type("typed line\r");
  EXPECT_EQ(child.next_report(), "line typed line");
}

TEST(console_terminal, raw_mode_lasts_for_the_key_read_only) {
  terminal_child child;
  ASSERT_TRUE(child.start([](int fd) {
    int key = console_read_key('Q');
    report(fd, std::to_string(key));
    // Keeps the child alive, so the restored mode comes from the key read ending and not from the
    // program ending.
    pause();
  }));
  ASSERT_TRUE(child.wait_for([&] { return child.raw(); }));
  child.type("\r");
  EXPECT_EQ(child.next_report(), "13");  // Enter as the PC gives it
  EXPECT_TRUE(child.wait_for([&] { return child.cooked(); }));
}

TEST(console_terminal, interrupt_and_terminate_restore_the_terminal_and_end_the_program) {
  for (int sig : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(sig);
    terminal_child child;
    ASSERT_TRUE(child.start([](int fd) {
      console_read_key('Q');
      report(fd, "key read returned");
    }));
    ASSERT_TRUE(child.wait_for([&] { return child.raw(); }));
    kill(child.pid, sig);
    int status = 0;
    ASSERT_EQ(waitpid(child.pid, &status, 0), child.pid);
    // The child has been waited for and its number may be used again, so the object must not keep
    // it.
    child.pid = -1;
    // The program must die of the signal itself, not exit with a code, so that its parent sees the
    // real cause.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig);
    EXPECT_TRUE(child.cooked());
  }
}

TEST(console_terminal, suspending_restores_the_terminal_and_resuming_reads_on) {
  terminal_child child;
  ASSERT_TRUE(child.start(
      [](int fd) {
        int key = console_read_key('Q');
        report(fd, std::to_string(key));
      },
      true));
  // The signals below go to this process, the one that reads the key, and not to child.pid.
  const pid_t job = child.reported_job();
  ASSERT_GT(job, 0);
  ASSERT_TRUE(child.wait_for([&] { return child.raw(); }));
  // SIGTSTP can be caught, unlike SIGSTOP, which leaves the program a chance to restore the
  // terminal before it stops.
  kill(job, SIGTSTP);
  EXPECT_TRUE(child.wait_for([&] { return stopped(job); }));
  EXPECT_TRUE(child.cooked());
  kill(job, SIGCONT);
  // The interrupted key read has to set raw mode again by itself; it has not returned, and the "k"
  // (107) is its first key.
  ASSERT_TRUE(child.wait_for([&] { return child.raw(); }));
  child.type("k");
  EXPECT_EQ(child.next_report(), "107");
  EXPECT_TRUE(child.wait_for([&] { return child.cooked(); }));
}

TEST(console_terminal, the_line_editor_cuts_a_long_line_and_keeps_tabs_at_text_prompts) {
  terminal_child child;
  ASSERT_TRUE(child.start([](int fd) {
    console_write("\nName [x]: ");
    report(fd, read_line_report(line_completion::none));
    report(fd, read_line_report(line_completion::none));
    report(fd, read_line_report(line_completion::none));
  }));
  ASSERT_TRUE(child.wait_for([&] { return child.raw(); }));  // the editor is waiting
  // Of the 200 characters 131 are kept. The other 69 must go with this line, or the next report
  // would begin with them instead of "ab".
  child.type(std::string(200, 'x') + "\r");
  EXPECT_EQ(child.next_report(), "line " + std::string(131, 'x') + " [too long]");
  ASSERT_TRUE(child.wait_for([&] { return child.raw(); }));
  // Without completion a tab is a character like others and stays in the text.
  child.type("ab\tc\r");
  EXPECT_EQ(child.next_report(), "line ab\tc");
  ASSERT_TRUE(child.wait_for([&] { return child.raw(); }));
  child.type("\x04");  // Ctrl+D on an empty line: end of input
  EXPECT_EQ(child.next_report(), "end ");
}

TEST(console_terminal, tab_completes_a_file_name_at_a_file_prompt) {
  std::string pattern = "/tmp/tarnwick-tab-XXXXXX";
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  std::ofstream(pattern + "/velocity_sample.vel") << "100\n";
  std::ofstream(pattern + "/other.txt") << "x";
  terminal_child child;
  ASSERT_TRUE(child.start([&](int fd) {
    // Only the child changes folder, so a bare name can be completed there while the test process
    // stays where it was.
    if (chdir(pattern.c_str()) != 0) _exit(5);
    console_write("\nSource file [exit]: ");
    report(fd, read_line_report(line_completion::file_names));
  }));
  ASSERT_TRUE(child.wait_for([&] { return child.raw(); }));
  // One file begins with "velo", so the tab adds "city_sample.vel" and the carriage return ends
  // the line.
  child.type("velo\t\r");
  EXPECT_EQ(child.next_report(), "line velocity_sample.vel");
}

TEST(console_terminal, clearing_the_screen_of_a_terminal_also_homes_the_cursor) {
  terminal_child child;
  ASSERT_TRUE(child.start([](int fd) {
    console_write("\x1b[2Jtitle");
    // The text has no line end and the report takes another way, so without the flush "title"
    // could still be in the buffer when the test looks.
    std::fflush(stdout);
    report(fd, "written");
  }));
  EXPECT_EQ(child.next_report(), "written");
  // The report may overtake the screen output, so the test waits for the title before it checks
  // what stands in front of it.
  child.wait_for([&] { return child.screen.find("title") != std::string::npos; });
  EXPECT_NE(child.screen.find("\x1b[2J\x1b[Htitle"), std::string::npos);
}

}  // namespace
