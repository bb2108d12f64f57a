// Whole-program runs: fork, redirect, exec, collect.
#include "program/run_program.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

// Runs one program per call in a forked child and gathers what it leaves behind. The script goes
// to a file that becomes the child's standard input, standard error goes to a second file, and
// standard output comes through a pipe that the parent drains. Since the pipe is the only stream
// read while the child runs, much error output cannot block it. The error file is read after the
// child is reaped.
extern char** environ;

namespace {

constexpr int deadline_seconds = 120;  // only to keep a hung program from hanging the suite

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened reads as an empty string, the same as an empty file.
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void write_file(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

// The child's environment: the test's, without any display.
void drop_display() {
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
}

void change_environment(const std::vector<std::string>& environment) {
  for (const std::string& entry : environment) {
    std::size_t equals = entry.find('=');
    // The first equals sign splits the entry: "A=b=c" sets A to "b=c", and "A=" sets it to an
    // empty value.
    if (equals == std::string::npos)
      unsetenv(entry.c_str());
    else
      setenv(entry.substr(0, equals).c_str(), entry.c_str() + equals + 1, 1);
  }
}

[[noreturn]] void exec_child(const std::vector<std::string>& command, const std::string& folder,
                             const std::string& input, const std::string& errors, int out_fd,
                             const std::vector<std::string>& environment) {
  // Both files are opened before chdir, so a relative folder still resolves from the test's own
  // directory.
  int in_fd = open(input.c_str(), O_RDONLY);
  int err_fd = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (in_fd < 0 || err_fd < 0 || chdir(folder.c_str()) != 0) _exit(127);
  dup2(in_fd, STDIN_FILENO);
  dup2(out_fd, STDOUT_FILENO);
  dup2(err_fd, STDERR_FILENO);
  drop_display();
  // Runs after drop_display, so an entry can put DISPLAY back.
  change_environment(environment);
  std::vector<char*> argv;
  for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  // No PATH search happens, and a relative program path is resolved from the work folder. execve
  // returns only on failure, reported as status 127.
  execve(command[0].c_str(), argv.data(), environ);
  _exit(127);
}

}  // namespace

std::string make_work_folder() {
  std::string pattern = "/tmp/tarnwick-run-XXXXXX";
  // mkdtemp overwrites the six X's in place, so it needs a writable buffer.
  char* made = mkdtemp(pattern.data());
  return made != nullptr ? std::string(made) : std::string();
}

void copy_into(const std::string& from, const std::string& folder, const std::string& name) {
  write_file(folder + "/" + name, read_file(from));
}

program_run run_program(const std::string& program, const std::string& folder,
                        const std::string& script) {
  return run_program(std::vector<std::string>{program}, folder, script);
}

program_run run_program(const std::vector<std::string>& command, const std::string& folder,
                        const std::string& script, const std::vector<std::string>& environment) {
  program_run run;
  if (command.empty()) return run;
  std::string input = folder + "/.script", errors = folder + "/.stderr";
  write_file(input, script);
  int pipe_fds[2];
  if (pipe(pipe_fds) != 0) return run;
  pid_t child = fork();
  if (child == 0) {
    close(pipe_fds[0]);
    exec_child(command, folder, input, errors, pipe_fds[1], environment);
  }
  // While the parent held this write end, read would never report end of file.
  close(pipe_fds[1]);
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(deadline_seconds);
  char chunk[4096];
  for (;;) {
    struct pollfd fd {
      pipe_fds[0], POLLIN, 0
    };
    // A hangup also wakes poll; read then returns 0 and ends the loop.
    if (poll(&fd, 1, 1000) > 0) {
      ssize_t n = read(pipe_fds[0], chunk, sizeof chunk);
      if (n <= 0) break;
      run.out.append(chunk, static_cast<std::size_t>(n));
    } else if (std::chrono::steady_clock::now() > deadline) {
      kill(child, SIGKILL);
      break;
    }
  }
  close(pipe_fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  run.finished = WIFEXITED(status);
  if (WIFEXITED(status)) run.exit_status = WEXITSTATUS(status);
  run.err = read_file(errors);
  unlink(input.c_str());
  unlink(errors.c_str());
  return run;
}
