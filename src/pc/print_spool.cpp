// Starting lpstat and lp with posix_spawnp (no shell), and saving pages
// under names that never replace an existing file.
#include "pc/print_spool.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "sys/descriptor.h"

extern char** environ;

namespace {

constexpr int max_print_files = 99999;

// The environment of the child: ours, with messages in plain English so
// that lpstat's answer can be read.
std::vector<char*> child_environment() {
  static char plain_messages[] = "LC_ALL=C";
  std::vector<char*> env{plain_messages};
  for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry)
    if (std::strncmp(*entry, "LC_ALL=", 7) != 0) env.push_back(*entry);
  env.push_back(nullptr);
  return env;
}

// Runs argv with standard input from input_fd and standard output to
// output_fd; returns the exit status, or -1 when it could not be run.
int run_program(const std::vector<const char*>& argv, int input_fd, int output_fd) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input_fd, STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, output_fd, STDOUT_FILENO);
  std::vector<char*> args;
  for (const char* arg : argv) args.push_back(const_cast<char*>(arg));
  args.push_back(nullptr);
  std::vector<char*> env = child_environment();
  pid_t pid = 0;
  int started = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), env.data());
  posix_spawn_file_actions_destroy(&actions);
  if (started != 0) return -1;
  int status = 0;
  while (waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Reads fd from its start to its end.
std::string read_all(int fd) {
  std::string text;
  std::array<char, 512> chunk{};
  lseek(fd, 0, SEEK_SET);
  for (;;) {
    ssize_t n = read(fd, chunk.data(), chunk.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    text.append(chunk.data(), static_cast<std::size_t>(n));
  }
  return text;
}

// An unnamed temporary file (removed as soon as it is closed), closed on
// exec: lpstat and lp get it only as the standard stream it is handed as.
std::FILE* close_on_exec(std::FILE* file) {
  if (file != nullptr && fcntl(fileno(file), F_SETFD, FD_CLOEXEC) != 0) {
    std::fclose(file);
    return nullptr;
  }
  return file;
}

struct temp_file {
  std::FILE* file = close_on_exec(std::tmpfile());
  ~temp_file() {
    if (file != nullptr) std::fclose(file);
  }
  int fd() const { return fileno(file); }
};

}  // namespace

bool system_printer_set_up() {
  temp_file answer;
  int nothing = open("/dev/null", O_RDONLY | O_CLOEXEC);
  if (answer.file == nullptr || nothing < 0) {
    if (nothing >= 0) close(nothing);
    return false;
  }
  int status = run_program({"lpstat", "-d"}, nothing, answer.fd());
  close(nothing);
  if (status != 0) return false;
  const std::string text = read_all(answer.fd());
  constexpr std::string_view named = "system default destination: ";
  std::size_t at = text.find(named);
  return at != std::string::npos && at + named.size() < text.size() &&
         text[at + named.size()] != '\n';
}

bool send_to_system_printer(std::string_view document) {
  temp_file input;
  if (input.file == nullptr || !write_all(input.fd(), document)) return false;
  lseek(input.fd(), 0, SEEK_SET);
  return run_program({"lp", "-t", "Tarnwick screen copy"}, input.fd(), STDERR_FILENO) == 0;
}

bool working_directory_writable() {
  // An unnamed file in the directory shows it for certain, and leaves no
  // trace; where the file system cannot make one, ask for the permission.
  int probe = open(".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (probe >= 0) {
    close(probe);
    return true;
  }
  if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return false;
  return access(".", W_OK | X_OK) == 0;
}

bool save_print_file(std::string_view document, std::string& name) {
  std::array<char, 32> candidate{};
  for (int number = 1; number <= max_print_files; ++number) {
    std::snprintf(candidate.data(), candidate.size(), "tarnwick-print-%03d.pdf", number);
    int fd = open(candidate.data(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) return false;
    bool written = write_all(fd, document);
    written = (close(fd) == 0) && written;
    if (!written) {
      unlink(candidate.data());
      return false;
    }
    name = candidate.data();
    return true;
  }
  return false;
}
