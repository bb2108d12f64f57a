#pragma once
// A child process on a new pseudo-terminal, for tests of the console on a
// real terminal: the test holds both ends, types keys, reads what the
// child writes and the lines it reports, and looks at the terminal's modes.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "pc/test_hooks.h"

namespace terminal_test {

constexpr auto patience = std::chrono::seconds(20);  // only to keep a fault from hanging the suite

// A child process whose standard input, output and error are a new
// pseudo-terminal; the test holds both ends and reads the child's reports.
struct terminal_child {
  int master = -1, slave = -1, reports = -1;
  pid_t pid = -1;
  std::string screen;  // what the child wrote to the terminal

  ~terminal_child() {
    if (pid > 0) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
    for (int fd : {master, slave, reports})
      if (fd >= 0) close(fd);
  }

  // body runs in the child with the terminal as its console and a report
  // descriptor; as_group_member runs it in a process group of its own
  // under a session leader, as a shell runs a job (so that it can stop).
  bool start(const std::function<void(int)>& body, bool as_group_member = false) {
    struct winsize size {
      24, 80, 0, 0
    };
    int report_pipe[2];
    if (openpty(&master, &slave, nullptr, nullptr, &size) != 0 || pipe(report_pipe) != 0)
      return false;
    pid = fork();
    if (pid == 0) {
      close(master);
      close(report_pipe[0]);
      setsid();
      ioctl(slave, TIOCSCTTY, 0);
      for (int fd = 0; fd < 3; ++fd) dup2(slave, fd);
      setenv("TERM", "xterm", 1);
      if (as_group_member) run_as_job(body, report_pipe[1]);
      console_use_standard_io();
      body(report_pipe[1]);
      _exit(0);
    }
    close(report_pipe[1]);
    reports = report_pipe[0];
    return pid > 0;
  }

  [[noreturn]] static void run_as_job(const std::function<void(int)>& body, int report) {
    int go[2];
    if (pipe(go) != 0) _exit(2);
    pid_t job = fork();
    if (job == 0) {
      setpgid(0, 0);
      char c = 0;
      if (read(go[0], &c, 1) != 1) _exit(2);
      console_use_standard_io();
      body(report);
      _exit(0);
    }
    setpgid(job, job);
    signal(SIGTTOU, SIG_IGN);
    tcsetpgrp(STDIN_FILENO, job);
    std::string line = std::to_string(job) + "\n";
    if (write(report, line.data(), line.size()) < 0 || write(go[1], "g", 1) != 1) _exit(2);
    int status = 0;
    while (waitpid(job, &status, 0) < 0) {
    }
    _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 3);
  }

  void drain_screen() {
    char chunk[1024];
    struct pollfd fd {
      master, POLLIN, 0
    };
    while (poll(&fd, 1, 0) > 0) {
      ssize_t n = read(master, chunk, sizeof chunk);
      if (n <= 0) break;
      screen.append(chunk, static_cast<std::size_t>(n));
    }
  }

  // Waits until condition holds, taking what the child writes meanwhile.
  bool wait_for(const std::function<bool()>& condition) {
    auto deadline = std::chrono::steady_clock::now() + patience;
    while (!condition()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      drain_screen();
      usleep(5000);
    }
    drain_screen();
    return true;
  }

  // The next line the child reported.
  std::string next_report() {
    std::string line;
    char c = 0;
    bool ok = wait_for([&] {
      struct pollfd fd {
        reports, POLLIN, 0
      };
      while (poll(&fd, 1, 0) > 0) {
        if (read(reports, &c, 1) != 1) return true;
        if (c == '\n') return true;
        line += c;
      }
      return false;
    });
    return ok ? line : "<no report>";
  }

  // The job's process id, the first line a child started as a group member
  // reports; 0 when none came.
  pid_t reported_job() { return static_cast<pid_t>(std::atoi(next_report().c_str())); }

  bool raw() const {
    struct termios t {};
    return tcgetattr(slave, &t) == 0 && (t.c_lflag & (ICANON | ECHO)) == 0;
  }
  bool cooked() const {
    struct termios t {};
    return tcgetattr(slave, &t) == 0 && (t.c_lflag & ICANON) && (t.c_lflag & ECHO) &&
           (t.c_iflag & ICRNL);
  }
  void type(const std::string& text) const {
    ASSERT_EQ(write(master, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  }
};

inline void report(int fd, const std::string& text) {
  std::string line = text + "\n";
  if (write(fd, line.data(), line.size()) < 0) _exit(4);
}

// Whether process pid is stopped (state T in /proc/<pid>/stat).
inline bool stopped(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  std::size_t close = text.rfind(')');
  return close != std::string::npos && close + 2 < text.size() && text[close + 2] == 'T';
}

}  // namespace terminal_test
