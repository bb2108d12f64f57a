#pragma once
// A virtual X server (Xvfb) on a free display for as long as the object
// lives, its screen as given (width x height x depth); name() is empty when
// no server could be started.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

class virtual_display {
 public:
  explicit virtual_display(const std::string& screen = "1600x1200x24") {
    if (access("/usr/bin/Xvfb", X_OK) != 0) return;
    int fds[2];
    if (pipe(fds) != 0) return;
    const std::string fd = std::to_string(fds[1]);
    pid_ = fork();
    if (pid_ == 0) {
      const int quiet =
          open("/dev/null", O_WRONLY);  // the server's notices would clutter the output
      dup2(quiet, STDERR_FILENO);
      close(fds[0]);
      execl("/usr/bin/Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(),
            "-nolisten", "tcp", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    std::string number;
    char c = 0;
    struct pollfd wait_fd {
      fds[0], POLLIN, 0
    };
    while (pid_ > 0 && poll(&wait_fd, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') {
      number += c;
    }
    close(fds[0]);
    if (!number.empty()) name_ = ":" + number;
  }
  // The server can miss a SIGTERM that arrives just as it goes to sleep (it
  // then sleeps for minutes), so the signal is repeated and, at last,
  // replaced by SIGKILL.
  ~virtual_display() {
    if (pid_ <= 0) return;
    for (int tenth = 0; tenth < 50; ++tenth) {
      if (tenth % 10 == 0) kill(pid_, SIGTERM);
      if (waitpid(pid_, nullptr, WNOHANG) == pid_) return;
      usleep(100000);
    }
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  // Ends the server at once, as a crash would: its clients' connections
  // break without a goodbye.
  void crash() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }
  virtual_display(const virtual_display&) = delete;
  virtual_display& operator=(const virtual_display&) = delete;
  const std::string& name() const { return name_; }

 private:
  pid_t pid_ = -1;
  std::string name_;
};
