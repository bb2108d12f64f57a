// Faults of the terminal side, each shown on a real (pseudo-)terminal: what
// the user sees, the terminal's modes afterwards, and how the program ends.
//
// | Fault                                          | Cases                                 |
// |------------------------------------------------|---------------------------------------|
// | Up offers an answer given to another question  | history_*                             |
// | a signal or an exit leaves the terminal raw    | a_signal_*, an_exit_*, suspending_*   |
// | a file name sends control codes to the screen  | completion_of_hostile_names.*         |
// | a pass that loads nothing says nothing         | a_pass_that_loads_nothing_*           |
// | fg after Ctrl+Z at a question shows nothing    | resuming_at_a_question_*              |
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "pc/console.h"
#include "pc/terminal_child.h"

namespace {

using terminal_test::report;
using terminal_test::stopped;
using terminal_test::terminal_child;

bool shows(terminal_child& child, const std::string& text) {
  return child.wait_for([&] { return child.screen.find(text) != std::string::npos; });
}

// Waits for the child to end; its wait status.
int ending_of(terminal_child& child) {
  int status = 0;
  pid_t ended = -1;
  child.wait_for([&] { return (ended = waitpid(child.pid, &status, WNOHANG)) == child.pid; });
  if (ended != child.pid) return -1;
  child.pid = -1;
  return status;
}

// Core files of the signals that dump one would be left in the test's folder.
void no_core_files() {
  struct rlimit none {
    0, 0
  };
  setrlimit(RLIMIT_CORE, &none);
}

// The built program on the terminal, in folder, without a display.
std::function<void(int)> run_tarnwick(const std::string& folder) {
  return [folder](int) {
    if (chdir(folder.c_str()) != 0) _exit(127);
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    // The line editor keeps a little memory to the end of the process.
    const char* asan = std::getenv("ASAN_OPTIONS");
    setenv("ASAN_OPTIONS", (std::string(asan ? asan : "") + ":detect_leaks=0").c_str(), 1);
    no_core_files();
    execl(TARNWICK_BIN, TARNWICK_BIN, static_cast<char*>(nullptr));
    _exit(127);
  };
}

// A new folder under the system's temporary folder, removed at the end.
struct work_folder {
  std::string path;
  work_folder() {
    std::string pattern = "/tmp/tarnwick-faults-XXXXXX";
    if (mkdtemp(pattern.data()) != nullptr) path = pattern;
  }
  ~work_folder() {
    if (!path.empty() && std::system(("rm -rf '" + path + "'").c_str()) != 0) ADD_FAILURE();
  }
  work_folder(const work_folder&) = delete;
  work_folder& operator=(const work_folder&) = delete;
};

// A folder holding the example file line1.vel.
struct folder_with_line1 : work_folder {
  folder_with_line1() {
    std::ifstream from(std::string(TARNWICK_SOURCE_DIR) + "/examples/line1.vel", std::ios::binary);
    std::ofstream(path + "/line1.vel", std::ios::binary) << from.rdbuf();
  }
};

// Starts the program in folder and answers its first questions (line1.vel,
// no output file) up to the display setup's first; on failure the question
// that did not show.
::testing::AssertionResult start_at_display_setup(terminal_child& child,
                                                  const std::string& folder) {
  if (!child.start(run_tarnwick(folder))) return ::testing::AssertionFailure() << "no child";
  const char* const dialog[][2] = {{"Source file [exit]: ", "line1.vel\r"}, {"[exit]: ", "none\r"}};
  for (const auto& [question, answer] : dialog) {
    if (!shows(child, question)) return ::testing::AssertionFailure() << "no " << question;
    child.type(answer);
  }
  if (!shows(child, "First CDP to display [1]: "))
    return ::testing::AssertionFailure() << "no First CDP to display [1]: ";
  return ::testing::AssertionSuccess();
}

// ---- Per-question history ----

constexpr const char* up = "\x1b[A";

struct history_step {
  const char* prompt;  // written before the line is read
  std::string typed;   // keys, Enter included
  const char* read;    // the line the program gets
};

// One run of questions in order: Up offers only what was answered to the
// same question before, newest first, and nothing at a question not yet
// answered.
TEST(terminal_faults, history_keeps_the_answers_of_each_question_apart) {
  const std::vector<history_step> steps = {
      {"Source file [exit]: ", "line1.vel\r", "line1.vel"},
      {"Output file (\"none\" for no output) [exit]: ", "none\r", "none"},
      {"Starting time value to display [-1]: ", std::string(up) + "\r", ""},
      {"Starting time value to display [-1]: ", "400\r", "400"},
      {"Source file [line1.vel]: ", "other.vel\r", "other.vel"},
      {"Source file [other.vel]: ", std::string(up) + up + "\r", "line1.vel"},
      {"Output file (\"none\" for no output) [none]: ", std::string(up) + up + "\r", "none"},
      {"Ending time value to display[-1]: ", std::string(up) + "\r", ""},
      {"Starting time value to display [400]: ", std::string(up) + "\r", "400"},
  };
  terminal_child child;
  ASSERT_TRUE(child.start([&](int fd) {
    for (const history_step& step : steps) {
      console_write("\n");
      console_write(step.prompt);
      console_line line;
      bool ok = console_read_line(line, line_completion::none);
      report(fd, std::string(ok ? "line " : "end ") + line.text.data());
    }
  }));
  for (const history_step& step : steps) {
    SCOPED_TRACE(step.prompt);
    ASSERT_TRUE(child.wait_for([&] { return child.raw(); }));  // the editor waits
    child.type(step.typed);
    EXPECT_EQ(child.next_report(), std::string("line ") + step.read);
  }
}

// More questions than histories are kept (32): the questions asked least
// recently lose their answers, and no question is ever offered another's.
// Asked 0 to 39, then 39 down to 0: 39 to 8 recall their answers, 7 to 0
// (forgotten) nothing.
TEST(terminal_faults, history_of_many_questions_never_mixes_them) {
  constexpr int questions = 40, kept = 32;
  std::vector<int> order;
  for (int q = 0; q < questions; ++q) order.push_back(q);
  for (int q = questions - 1; q >= 0; --q) order.push_back(q);
  terminal_child child;
  ASSERT_TRUE(child.start([&](int fd) {
    for (int q : order) {
      console_write("\nQuestion " + std::to_string(q) + " [x]: ");
      console_line line;
      console_read_line(line, line_completion::none);
      report(fd, std::string("line ") + line.text.data());
    }
  }));
  for (std::size_t i = 0; i < order.size(); ++i) {
    const std::string q = std::to_string(order[i]);
    ASSERT_TRUE(child.wait_for([&] { return child.raw(); }));
    if (i < questions) {
      child.type(std::string(up) + "answer " + q + "\r");
      ASSERT_EQ(child.next_report(), "line answer " + q);
    } else {
      child.type(std::string(up) + "\r");
      EXPECT_EQ(child.next_report(), order[i] >= questions - kept ? "line answer " + q : "line ")
          << q;
    }
  }
}

// The program itself: before, Up at the time question offered "none" and
// Enter ended the run as a malformed number (exit status 2).
TEST(terminal_faults, history_of_other_questions_cannot_end_the_program) {
  folder_with_line1 folder;
  terminal_child child;
  ASSERT_TRUE(start_at_display_setup(child, folder.path));
  child.type("\r");
  ASSERT_TRUE(shows(child, "Last CDP to display [500]: "));
  child.type("\r");
  ASSERT_TRUE(shows(child, "Starting time value to display [-1]: "));
  child.type(std::string(up) + "\r");
  EXPECT_TRUE(shows(child, "Ending time value to display[-1]: ")) << child.screen;
  child.type("exit\r");
  int status = ending_of(child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_TRUE(child.cooked());
}

// ---- The terminal after a signal ----

// What the signal does to a program without handlers: it ends it by that
// signal. The sanitizer runtime has its own handlers for the fault signals
// and ends the program with a report and a failure status instead.
void expect_ended_by(int status, int sig) {
#if defined(__SANITIZE_ADDRESS__)
  if (sig == SIGSEGV || sig == SIGBUS || sig == SIGFPE) {
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << status;
    return;
  }
#endif
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << status;
}

const std::vector<int>& ending_signals() {
  static const std::vector<int> signals = {
      SIGHUP,  SIGQUIT, SIGINT,    SIGTERM, SIGPIPE,      SIGALRM, SIGUSR1, SIGUSR2, SIGXCPU,
      SIGXFSZ, SIGPROF, SIGVTALRM, SIGABRT, SIGRTMIN + 2, SIGSEGV, SIGBUS,  SIGFPE};
  return signals;
}

enum class waiting_in { key_read, line_editor };

void wait_in(waiting_in where) {
  no_core_files();
  if (where == waiting_in::key_read) {
    console_read_key('Q');
  } else {
    console_write("\nSource file [exit]: ");
    console_line line;
    console_read_line(line, line_completion::file_names);
  }
}

TEST(terminal_faults, a_signal_that_ends_the_program_first_restores_the_terminal) {
  for (waiting_in where : {waiting_in::key_read, waiting_in::line_editor}) {
    for (int sig : ending_signals()) {
      SCOPED_TRACE(std::string(where == waiting_in::key_read ? "key read, " : "line editor, ") +
                   strsignal(sig));
      terminal_child child;
      ASSERT_TRUE(child.start([where](int fd) {
        wait_in(where);
        report(fd, "read returned");
      }));
      ASSERT_TRUE(child.wait_for([&] { return child.raw(); }));
      kill(child.pid, sig);
      int status = ending_of(child);
      expect_ended_by(status, sig);
      EXPECT_TRUE(child.cooked());
    }
  }
}

TEST(terminal_faults, a_signal_the_program_ignores_leaves_the_read_going_on) {
  terminal_child child;
  ASSERT_TRUE(child.start([](int fd) {
    signal(SIGHUP, SIG_IGN);  // as nohup starts a program
    report(fd, std::to_string(console_read_key('Q')));
  }));
  ASSERT_TRUE(child.wait_for([&] { return child.raw(); }));
  kill(child.pid, SIGHUP);
  child.type("k");
  EXPECT_EQ(child.next_report(), "107");
  int status = ending_of(child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_TRUE(child.cooked());
}

void exit_seven(int) {
  std::exit(7);
}

// A handler that was there before the read still runs, and the terminal is
// restored when it ends the program with exit.
TEST(terminal_faults, an_exit_from_the_programs_own_handler_leaves_the_terminal_restored) {
  for (waiting_in where : {waiting_in::key_read, waiting_in::line_editor}) {
    terminal_child child;
    ASSERT_TRUE(child.start([where](int) {
      signal(SIGUSR1, exit_seven);
      wait_in(where);
    }));
    ASSERT_TRUE(child.wait_for([&] { return child.raw(); }));
    kill(child.pid, SIGUSR1);
    int status = ending_of(child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 7) << status;
    EXPECT_TRUE(child.cooked());
  }
}

// Starts a child, in a job of its own, that asks "Name [x]: " and reports
// the line read; "ab" is typed and shown. job is the child's job.
void ask_with_text_typed(terminal_child& child, pid_t& job) {
  ASSERT_TRUE(child.start(
      [](int fd) {
        console_write("\nName [x]: ");
        console_line line;
        bool ok = console_read_line(line, line_completion::none);
        report(fd, std::string(ok ? "line " : "end ") + line.text.data());
      },
      true));
  job = child.reported_job();
  ASSERT_GT(job, 0);
  ASSERT_TRUE(child.wait_for([&] { return child.raw(); }));
  child.type("ab");
  ASSERT_TRUE(shows(child, "ab"));
}

// Twice, since the line editor handles only the first stop of a line itself.
TEST(terminal_faults, suspending_the_line_editor_restores_the_terminal_and_resuming_edits_on) {
  terminal_child child;
  pid_t job = 0;
  ASSERT_NO_FATAL_FAILURE(ask_with_text_typed(child, job));
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    kill(job, SIGTSTP);
    EXPECT_TRUE(child.wait_for([&] { return stopped(job); }));
    EXPECT_TRUE(child.cooked());
    kill(job, SIGCONT);
    ASSERT_TRUE(child.wait_for([&] { return child.raw(); }));
  }
  child.type("c\r");
  EXPECT_EQ(child.next_report(), "line abc");
  EXPECT_TRUE(child.wait_for([&] { return child.cooked(); }));
}

// Ctrl+Z at a question, then fg: the prompt and the text typed so far show
// again (the shell's job messages took the line), and typing goes on.
TEST(terminal_faults, resuming_at_a_question_shows_the_prompt_and_the_typed_text_again) {
  terminal_child child;
  pid_t job = 0;
  ASSERT_NO_FATAL_FAILURE(ask_with_text_typed(child, job));
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    kill(job, SIGTSTP);
    ASSERT_TRUE(child.wait_for([&] { return stopped(job); }));
    child.drain_screen();
    const std::size_t before = child.screen.size();
    kill(job, SIGCONT);
    EXPECT_TRUE(child.wait_for([&] {
      return child.screen.find("Name [x]: ab", before) != std::string::npos;
    })) << testing::PrintToString(child.screen.substr(before));
    ASSERT_TRUE(child.wait_for([&] { return child.raw(); }));
  }
  child.type("c\r");
  EXPECT_EQ(child.next_report(), "line abc");
}

// A hang-up or terminate sent to the program alone ends the program alone:
// its parent in the same process group (a shell script, say) gets nothing.
TEST(terminal_faults, a_signal_sent_to_the_program_reaches_no_other_process_of_its_group) {
  work_folder folder;
  for (int sig : {SIGHUP, SIGTERM}) {
    SCOPED_TRACE(sig);
    terminal_child child;
    ASSERT_TRUE(child.start([&folder](int fd) {
      static int report_fd = -1;
      report_fd = fd;
      struct sigaction note {};
      note.sa_handler = [](int got) {
        const char text[] = "group got a signal\n";
        if (write(report_fd, text, sizeof text - 1) < 0) _exit(3);
        (void)got;
      };
      sigaction(SIGHUP, &note, nullptr);
      sigaction(SIGTERM, &note, nullptr);
      const pid_t program = fork();
      if (program == 0) run_tarnwick(folder.path)(fd);
      report(fd, std::to_string(program));
      int status = 0;
      while (waitpid(program, &status, 0) < 0 && errno == EINTR) {
      }
      report(fd, WIFSIGNALED(status) ? "ended by " + std::to_string(WTERMSIG(status)) : "exited");
    }));
    const pid_t program = child.reported_job();
    ASSERT_GT(program, 0);
    ASSERT_TRUE(shows(child, "Source file [exit]: "));
    ASSERT_TRUE(child.wait_for([&] { return child.raw(); }));
    kill(program, sig);
    EXPECT_EQ(child.next_report(), "ended by " + std::to_string(sig));
    EXPECT_TRUE(child.cooked());
  }
}

// The program: a hang-up at a question, a quit at "Press any key".
TEST(terminal_faults, a_signal_that_ends_the_program_at_a_question_or_a_key_restores_the_terminal) {
  folder_with_line1 folder;
  {
    terminal_child child;
    ASSERT_TRUE(child.start(run_tarnwick(folder.path)));
    ASSERT_TRUE(shows(child, "Source file [exit]: "));
    ASSERT_TRUE(child.wait_for([&] { return child.raw(); }));
    kill(child.pid, SIGHUP);
    int status = ending_of(child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGHUP) << status;
    EXPECT_TRUE(child.cooked());
  }
  {
    terminal_child child;
    ASSERT_TRUE(start_at_display_setup(child, folder.path));
    child.type("\r\r\r\r\r\r\r");
    ASSERT_TRUE(shows(child, "Press any key to continue...")) << child.screen;
    ASSERT_TRUE(child.wait_for([&] { return child.raw(); }));
    kill(child.pid, SIGQUIT);
    int status = ending_of(child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGQUIT) << status;
    EXPECT_TRUE(child.cooked());
  }
}

// ---- A pass that loads nothing ----

std::size_t count_of(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// A CDP range beside the file's labels: the line says why, and the file
// setup dialog comes back only after a key.
TEST(terminal_faults, a_pass_that_loads_nothing_says_why_and_waits_for_a_key) {
  folder_with_line1 folder;
  terminal_child child;
  ASSERT_TRUE(start_at_display_setup(child, folder.path));
  const std::size_t titles = count_of(child.screen, "Tarnwick Pgm");
  child.type("600\r700\r\r\r\r\r\r");
  ASSERT_TRUE(shows(child,
                    "Nothing was loaded from line1.vel: no function lies in the CDP range 600 to "
                    "700; its labels run from 100 to 390."))
      << child.screen;
  ASSERT_TRUE(shows(child, "Press any key to continue..."));
  ASSERT_TRUE(child.wait_for([&] { return child.raw(); }));
  usleep(200000);
  child.drain_screen();
  // The file setup dialog clears the screen and shows the title first.
  EXPECT_EQ(count_of(child.screen, "Tarnwick Pgm"), titles)
      << "the dialog came back before the key";
  child.type("x");
  ASSERT_TRUE(child.wait_for([&] { return count_of(child.screen, "Tarnwick Pgm") == titles + 1; }));
  ASSERT_TRUE(shows(child, "Source file [line1.vel]: "));
  child.type("exit\r");
  const int status = ending_of(child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

// A source that is no velocity file at all: what it looks like and why,
// then the file setup dialog only after a key.
TEST(terminal_faults, a_refused_source_is_told_and_waits_for_a_key) {
  folder_with_line1 folder;
  std::ofstream(folder.path + "/line1.vel", std::ios::binary) << std::string("\0\1\2\n", 4);
  terminal_child child;
  ASSERT_TRUE(start_at_display_setup(child, folder.path));
  const std::size_t titles = count_of(child.screen, "Tarnwick Pgm");
  child.type("\r\r\r\r\r\r\r");
  ASSERT_TRUE(shows(child, "***NOT A VELOCITY FILE: line1.vel***")) << child.screen;
  ASSERT_TRUE(shows(child, "It looks like a binary file: line 1 holds a NUL byte."));
  ASSERT_TRUE(shows(child, "press any key to continue..."));
  ASSERT_TRUE(child.wait_for([&] { return child.raw(); }));
  child.type("x");
  ASSERT_TRUE(child.wait_for([&] { return count_of(child.screen, "Tarnwick Pgm") == titles + 1; }));
  ASSERT_TRUE(shows(child, "Source file [line1.vel]: "));
  child.type("exit\r");
  const int status = ending_of(child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

// ---- File names with control characters ----

class completion_of_hostile_names : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const std::string& name : names) std::ofstream(folder.path + "/" + name) << "100\n";
  }

  // Reads one line at a file prompt in folder, after typed, and reports it
  // and whether that exact name opens.
  void read_name(terminal_child& child, const std::string& typed) {
    std::string where = folder.path;
    ASSERT_TRUE(child.start([where](int fd) {
      if (chdir(where.c_str()) != 0) _exit(5);
      console_write("\nSource file [exit]: ");
      console_line line;
      console_read_line(line, line_completion::file_names);
      int opened = open(line.text.data(), O_RDONLY);
      report(fd, std::string(opened >= 0 ? "opened " : "missing ") + line.text.data());
    }));
    ASSERT_TRUE(child.wait_for([&] { return child.raw(); }));
    child.type(typed);
  }

  work_folder folder;
  const std::vector<std::string> names = {"evil\x1b]0;PWNED\x07x.vel", "evil\x1b[2Jy.vel",
                                          "cr\rfake.vel"};
};

// Raw control codes that the names would send: a new window title, a
// cleared screen, a line overwritten from its start.
void expect_no_raw_name_codes(const std::string& screen) {
  for (std::string code : {"\x1b]0;PWNED", "\x1b[2J", "PWNED\x07", "\rfake"})
    EXPECT_EQ(screen.find(code), std::string::npos) << testing::PrintToString(code);
}

TEST_F(completion_of_hostile_names, a_listing_shows_control_characters_escaped) {
  terminal_child child;
  read_name(child, "e\t\t");
  EXPECT_TRUE(shows(child, "evil\\033]0;PWNED\\ax.vel")) << testing::PrintToString(child.screen);
  EXPECT_TRUE(shows(child, "evil\\033[2Jy.vel"));
  child.type("]\t\r");  // the rest of the title name
  EXPECT_EQ(child.next_report(), "opened " + names[0]);
  expect_no_raw_name_codes(child.screen);
}

TEST_F(completion_of_hostile_names, a_completed_name_is_echoed_safely_and_opened_as_it_is) {
  terminal_child child;
  read_name(child, "c\t\r");
  EXPECT_EQ(child.next_report(), "opened " + names[2]);
  EXPECT_NE(child.screen.find("r^Mfake.vel"), std::string::npos)
      << testing::PrintToString(child.screen);
  expect_no_raw_name_codes(child.screen);
}

}  // namespace
