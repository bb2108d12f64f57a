#pragma once
// A piece of a test run in a child process whose standard input, output and
// error are a new pseudo-terminal (the window takes keys only while standard
// input is a terminal; without a display the start must see one): the text
// it returns comes back to the test through a pipe.
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace child_test {

// What body returned in the child; alarm_seconds (0: none) ends a child that
// waits for what never comes. "<no child>" when none could be started.
inline std::string report_of_child(const std::function<std::string()>& body,
                                   unsigned alarm_seconds) {
  int pipe_fds[2];
  if (pipe(pipe_fds) != 0) {
    ADD_FAILURE() << "no pipe for the child's report";
    return "<no child>";
  }
  int terminal = -1;
  const pid_t child = forkpty(&terminal, nullptr, nullptr, nullptr);
  if (child < 0) {
    ADD_FAILURE() << "no child on a pseudo-terminal";
    close(pipe_fds[0]);
    close(pipe_fds[1]);
    return "<no child>";
  }
  if (child == 0) {
    close(pipe_fds[0]);
    alarm(alarm_seconds);
    const std::string report = body();
    if (write(pipe_fds[1], report.data(), report.size()) < 0) _exit(2);
    _exit(0);
  }
  close(pipe_fds[1]);
  std::string report;
  char buffer[256];
  ssize_t n = 0;
  while ((n = read(pipe_fds[0], buffer, sizeof buffer)) > 0)
    report.append(buffer, static_cast<std::size_t>(n));
  close(pipe_fds[0]);
  waitpid(child, nullptr, 0);
  close(terminal);
  return report;
}

}  // namespace child_test
