// Fork, redirect, exec and collect for the converter's tests.
#include "convert/run_convert.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

// Runs the converter as a child process and offers the file helpers the tests share. run_convert
// stores the input in a file, points the child's three standard streams at files in a new folder,
// waits, then reads the results back. Files, unlike pipes, cannot fill up and block either
// process.
std::string format_fixture(const std::string& name) {
  return std::string(TARNWICK_SOURCE_DIR) + "/tests/fixtures/formats/" + name;
}

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string read_whole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void write_whole(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

std::string new_folder() {
  // mkdtemp replaces the six X characters in place, so the pattern must be a writable string.
  std::string pattern = "/tmp/tarnwick-convert-test-XXXXXX";
  char* made = mkdtemp(pattern.data());
  return made != nullptr ? std::string(made) : std::string();
}

scratch_folder::~scratch_folder() {
  // With an error code, a failed removal is not thrown out of the destructor.
  std::error_code ignored;
  if (!path.empty()) std::filesystem::remove_all(path, ignored);
}

convert_run run_convert(const std::vector<std::string>& args, const std::string& input,
                        const std::string& folder) {
  convert_run run;
  const std::string base = new_folder();
  const std::string in = base + "/in", out = base + "/out", err = base + "/err";
  write_whole(in, input);
  const pid_t child = fork();
  if (child == 0) {
    const int in_fd = open(in.c_str(), O_RDONLY);
    const int out_fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err_fd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // _exit skips the exit handlers and buffered output copied from the test process.
    if (in_fd < 0 || out_fd < 0 || err_fd < 0 || chdir(folder.c_str()) != 0) _exit(127);
    dup2(in_fd, STDIN_FILENO);
    dup2(out_fd, STDOUT_FILENO);
    dup2(err_fd, STDERR_FILENO);
    std::vector<char*> argv;
    static std::string program = TARNWICK_CONVERT_BIN;
    argv.push_back(program.data());
    // All copies exist before their addresses are taken, so the pointers in argv stay valid.
    std::vector<std::string> copies = args;
    for (std::string& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);
    // The pending alarm survives execv.
    alarm(60);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFEXITED(status)) run.exit_status = WEXITSTATUS(status);
  run.out = read_whole(out);
  run.err = read_whole(err);
  unlink(in.c_str());
  unlink(out.c_str());
  unlink(err.c_str());
  rmdir(base.c_str());
  return run;
}
