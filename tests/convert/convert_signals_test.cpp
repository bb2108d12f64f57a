// A conversion to a named output ended by a signal, delivered under the
// test's control while the new file is being written: the input comes
// through a pipe the test holds open, so the converter waits for more with
// part of its output written. Whatever the signal (SIGKILL too), the folder
// holds afterwards the older output as it was and nothing else.
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "convert/run_convert.h"

namespace {

// A listing of count functions of 8 pairs: its cards fill several of the
// converter's output blocks.
std::string listing(int count) {
  std::string text;
  for (int f = 1; f <= count; ++f) {
    text += std::to_string(f) + "\n";
    for (int k = 0; k < 8; ++k) {
      text += std::to_string(400 * k) + "   " + std::to_string(1500 + 250 * k + f % 89) + "\n";
    }
    text += "\n";
  }
  return text;
}

// The converter started in folder writing cards to out.def, reading the
// pipe whose writing end is returned in input.
pid_t start_converter(const std::string& folder, int& input) {
  int ends[2];
  if (pipe(ends) != 0) return -1;
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(ends[0], STDIN_FILENO);
    close(ends[0]);
    close(ends[1]);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    if (chdir(folder.c_str()) != 0) _exit(126);
    execl(TARNWICK_CONVERT_BIN, TARNWICK_CONVERT_BIN, "--to", "define", "-o", "out.def", "-",
          static_cast<char*>(nullptr));
    _exit(127);
  }
  close(ends[0]);
  input = ends[1];
  return pid;
}

bool write_all_to(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// True once one of the process's open files is a regular file on the
// folder's file system with bytes in it (the new output, named or not).
bool writes_a_file(pid_t pid, const std::string& folder) {
  struct stat place {};
  if (stat(folder.c_str(), &place) != 0) return false;
  const std::string fds = "/proc/" + std::to_string(pid) + "/fd";
  DIR* dir = opendir(fds.c_str());
  if (dir == nullptr) return false;
  bool found = false;
  while (const dirent* entry = readdir(dir)) {
    struct stat info {};
    const std::string path = fds + "/" + entry->d_name;
    if (entry->d_name[0] != '.' && stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
        info.st_dev == place.st_dev && info.st_size > 0) {
      found = true;
    }
  }
  closedir(dir);
  return found;
}

std::vector<std::string> names_in(const std::string& folder) {
  std::vector<std::string> names;
  DIR* dir = opendir(folder.c_str());
  while (const dirent* entry = dir != nullptr ? readdir(dir) : nullptr) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  if (dir != nullptr) closedir(dir);
  return names;
}

TEST(ConvertSignals, AnEndingSignalDuringTheWriteLeavesNoFile) {
  const std::string input_text = listing(6000);
  for (int sig : {SIGTERM, SIGINT, SIGHUP, SIGKILL}) {
    scratch_folder folder;
    write_whole(folder.path + "/out.def", "older output\n");
    int input = -1;
    const pid_t pid = start_converter(folder.path, input);
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(write_all_to(input, input_text)) << sig;
    bool writing = false;
    for (int i = 0; i < 1000 && !(writing = writes_a_file(pid, folder.path)); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(writing) << sig;
    kill(pid, sig);
    int status = 0;
    waitpid(pid, &status, 0);
    close(input);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << sig;
    EXPECT_EQ(names_in(folder.path), std::vector<std::string>{"out.def"}) << sig;
    EXPECT_EQ(read_whole(folder.path + "/out.def"), "older output\n") << sig;
  }
}

TEST(ConvertSignals, TheWholeOutputTakesTheName) {
  scratch_folder folder;
  write_whole(folder.path + "/out.def", "older output\n");
  int input = -1;
  const pid_t pid = start_converter(folder.path, input);
  ASSERT_GT(pid, 0);
  const std::string input_text = listing(6000);
  ASSERT_TRUE(write_all_to(input, input_text));
  close(input);
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(names_in(folder.path), std::vector<std::string>{"out.def"});
  write_whole(folder.path + "/in.vel", input_text);
  EXPECT_EQ(read_whole(folder.path + "/out.def"),
            run_convert({"--to", "define", folder.path + "/in.vel"}).out);
}

}  // namespace
