#pragma once
// Driving the built program in a window: the program on a pseudo-terminal
// with a display, its first pass's questions answered, its window found and
// typed into with xdotool.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "program/acceptance_support.h"
#include "virtual_display.h"

namespace window_driver {

using std::chrono::steady_clock;

constexpr auto wait_limit = std::chrono::seconds(30);  // per step; the sanitizer build is slow

// The program on a pseudo-terminal, as started from a terminal emulator.
class terminal_program {
 public:
  terminal_program(const char* program, const std::string& folder, const std::string& display) {
    pid_ = forkpty(&master_, nullptr, nullptr, nullptr);
    if (pid_ == 0) {
      if (chdir(folder.c_str()) != 0) _exit(127);
      setenv("DISPLAY", display.c_str(), 1);
      setenv("TERM", "xterm", 1);
      unsetenv("TARNWICK_VIDEO");
      // In the sanitizer build: the window's and the line editor's libraries
      // keep some memory to the end of the process (SDL's D-Bus connection,
      // libedit's copies of the names of added functions); leaks are looked
      // for in the scripted runs, which use neither.
      const char* asan = std::getenv("ASAN_OPTIONS");
      setenv("ASAN_OPTIONS", (std::string(asan ? asan : "") + ":detect_leaks=0").c_str(), 1);
      execl(program, program, static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  ~terminal_program() {
    if (pid_ > 0 && !ended_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) close(master_);
  }
  terminal_program(const terminal_program&) = delete;
  terminal_program& operator=(const terminal_program&) = delete;

  bool started() const { return pid_ > 0; }

  // Reads the terminal until text has shown after what was already
  // waited for; the search then goes on behind it.
  bool wait_for(const std::string& text) { return shows_within(text, wait_limit); }
  // As wait_for, but waits only up to limit.
  bool shows_within(const std::string& text, steady_clock::duration limit) {
    const auto deadline = steady_clock::now() + limit;
    for (;;) {
      const std::size_t at = screen_.find(text, seen_);
      if (at != std::string::npos) {
        seen_ = at + text.size();
        return true;
      }
      if (steady_clock::now() > deadline || !read_some()) return false;
    }
  }
  // Reads the terminal for a moment and passes over all that has shown:
  // later waits look only at what comes after.
  void pass_over_shown() {
    shows_within(std::string(1, '\0'), std::chrono::milliseconds(300));
    seen_ = screen_.size();
  }
  void type(const std::string& line) {
    const std::string with_enter = line + "\r";
    if (write(master_, with_enter.data(), with_enter.size()) < 0) ADD_FAILURE() << "pty write";
  }
  // Waits for the program to end; its exit status, or -1.
  int wait_end() {
    const auto deadline = steady_clock::now() + wait_limit;
    while (steady_clock::now() < deadline) {
      read_some();
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        ended_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      }
    }
    return -1;
  }
  const std::string& screen() const { return screen_; }

 private:
  bool read_some() {
    struct pollfd fd {
      master_, POLLIN, 0
    };
    if (poll(&fd, 1, 100) <= 0) return true;
    char chunk[4096];
    const ssize_t n = read(master_, chunk, sizeof chunk);
    if (n <= 0) return false;
    screen_.append(chunk, static_cast<std::size_t>(n));
    return true;
  }

  pid_t pid_ = -1;
  int master_ = -1;
  bool ended_ = false;
  std::string screen_;
  std::size_t seen_ = 0;
};

// Answers the first pass's questions, each once it shows: the example
// line1.vel, the output file out in format d, then the display setup's seven
// at their defaults. On failure: the question that did not show, and the screen.
inline ::testing::AssertionResult answer_first_pass(terminal_program& program) {
  if (!program.started()) return ::testing::AssertionFailure() << "the program did not start";
  auto missing = [&program](const char* question) {
    return ::testing::AssertionFailure() << "no \"" << question << "\"\n" << program.screen();
  };
  const char* const dialog[][2] = {
      {"Source file [exit]: ", "line1.vel"}, {"[exit]: ", "out"}, {"[i]: ", "d"}};
  for (const auto& [question, answer] : dialog) {
    if (!program.wait_for(question)) return missing(question);
    program.type(answer);
  }
  if (!program.wait_for("First CDP to display [1]: ")) return missing("First CDP to display [1]: ");
  for (int i = 0; i < 7; ++i) program.type("");
  return ::testing::AssertionSuccess();
}

inline std::string command_output(const std::string& command) {
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char chunk[256];
    while (std::fgets(chunk, sizeof chunk, pipe) != nullptr) out += chunk;
    pclose(pipe);
  }
  return out;
}

// The program's window, once it is mapped.
inline std::string window_id(const std::string& display) {
  const auto deadline = steady_clock::now() + wait_limit;
  while (steady_clock::now() < deadline) {
    std::string id =
        command_output("DISPLAY=" + display + " xdotool search --onlyvisible --name '^Tarnwick'");
    if (!id.empty()) return id.substr(0, id.find('\n'));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return "";
}

inline bool send_keys(const std::string& display, const std::string& id, const std::string& keys) {
  return std::system(("DISPLAY=" + display + " xdotool mousemove --window " + id +
                      " 20 20 sleep 0.3 key --delay 20 " + keys)
                         .c_str()) == 0;
}

// A session of the program in a window: a virtual display and a work folder
// holding the example line1.vel; skipped without Xvfb or xdotool.
class window_session_test : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!acceptance::installed("/usr/bin/Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
    if (!acceptance::installed("/usr/bin/xdotool")) GTEST_SKIP() << "xdotool is not installed";
    display_ = std::make_unique<virtual_display>();
    ASSERT_FALSE(display_->name().empty()) << "Xvfb did not start";
    folder_ = make_work_folder();
    cleanup_.path = folder_;
    copy_into(std::string(TARNWICK_SOURCE_DIR) + "/examples/line1.vel", folder_, "line1.vel");
  }
  const std::string& display() const { return display_->name(); }
  const std::string& folder() const { return folder_; }

 private:
  std::unique_ptr<virtual_display> display_;
  std::string folder_;
  acceptance::folder_cleanup cleanup_;
};

}  // namespace window_driver
