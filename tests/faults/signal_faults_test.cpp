// Faults of signals that arrive while a table or a backup is being written,
// each delivered under the test's control: the program writes into a FIFO
// the test reads no further, and is signalled while its write waits; or a
// file-size limit raises SIGXFSZ (left at its default action, which ends
// the program) part way through a write. What is on disk (or what the
// reader got), which files are left, and how the program ended.
//
// | Fault                                           | Cases                               |
// |-------------------------------------------------|-------------------------------------|
// | a signal during F6 leaves a cut-off table       | a_signal_during_f6_*                |
// | a signal during the backup copy leaves its temp | a_signal_during_the_backup_copy_*   |
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "program/acceptance_support.h"

namespace {

using namespace acceptance;

const std::string keep_display = "\n\n\n\n\n\n\n";

// 20 functions of 50 pairs, as the iso writer writes them: a table of about
// 12 kB, written in several system calls.
std::string large_table() {
  std::string text;
  for (int f = 1; f <= 20; ++f) {
    text += std::to_string(f) + "\n";
    for (int k = 0; k < 50; ++k)
      text += std::to_string(80 * k) + "   " + std::to_string(1500 + 40 * k + f) + "\n";
    text += "\n";
  }
  return text;
}

const std::string source = large_table();

// The program started in folder with script on its standard input (a
// pipe), its output streams discarded; files may grow to limit at most,
// and SIGXFSZ keeps its default action.
pid_t start_program(const std::string& folder, const std::string& script,
                    rlim_t limit = RLIM_INFINITY) {
  int input[2];
  if (pipe(input) != 0) return -1;
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(input[0], STDIN_FILENO);
    close(input[0]);
    close(input[1]);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    if (chdir(folder.c_str()) != 0) _exit(127);
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    signal(SIGXFSZ, SIG_DFL);
    signal(SIGTERM, SIG_DFL);
    struct rlimit no_core {
      0, 0
    };
    setrlimit(RLIMIT_CORE, &no_core);
    struct rlimit size {};
    getrlimit(RLIMIT_FSIZE, &size);
    size.rlim_cur = limit;
    setrlimit(RLIMIT_FSIZE, &size);
    execl(TARNWICK_BIN, TARNWICK_BIN, static_cast<char*>(nullptr));
    _exit(127);
  }
  close(input[0]);
  if (write(input[1], script.data(), script.size()) != static_cast<ssize_t>(script.size()))
    ADD_FAILURE() << "script not written";
  close(input[1]);
  return pid;
}

// The wait status of pid, within a minute; -1 when it did not end.
int ending_of(pid_t pid) {
  for (int i = 0; i < 6000; ++i) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return status;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  return -1;
}

bool ended_by(int status, int sig) {
  return status != -1 && WIFSIGNALED(status) && WTERMSIG(status) == sig;
}

// The whole table the program writes at one F6 in format (i or d): the
// bytes of an undisturbed run.
std::string written_table(char format) {
  const std::string folder = make_work_folder();
  const folder_cleanup cleanup{folder};
  write_file(folder + "/src.vel", source);
  const pid_t pid = start_program(
      folder, std::string("src.vel\nout\n") + format + "\n" + keep_display + "@q" + "quit\nexit\n");
  const int status = ending_of(pid);
  EXPECT_TRUE(status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  return read_file(folder + (format == 'd' ? "/out.def" : "/out.iso"));
}

// The state letter of process pid (R, S, T, ...).
char state_of(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  const std::size_t close = text.rfind(')');
  return close != std::string::npos && close + 2 < text.size() ? text[close + 2] : '?';
}

class signal_faults : public ::testing::TestWithParam<char> {};

// F6 into a FIFO of one page that the test stops reading: the program's
// second write waits; SIGTERM then (and SIGHUP, SIGINT, SIGQUIT) ends the
// program only once the reader has taken the whole table.
TEST_P(signal_faults, a_signal_during_f6_ends_the_program_after_the_whole_table) {
  const char format = GetParam();
  const std::string whole = written_table(format);
  ASSERT_GT(whole.size(), 8192u);
  for (int sig : {SIGTERM, SIGHUP, SIGINT, SIGQUIT}) {
    SCOPED_TRACE(sig);
    const std::string folder = make_work_folder();
    ASSERT_FALSE(folder.empty());
    const folder_cleanup cleanup{folder};
    write_file(folder + "/src.vel", source);
    const std::string fifo = folder + (format == 'd' ? "/out.def" : "/out.iso");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    const int page = static_cast<int>(sysconf(_SC_PAGESIZE));
    ASSERT_EQ(fcntl(reader, F_SETPIPE_SZ, page), page);

    const pid_t pid = start_program(folder, std::string("src.vel\nout\n") + format + "\n" +
                                                keep_display + "@q" + "quit\nexit\n");
    ASSERT_GT(pid, 0);
    // The pipe full and the program asleep: it waits inside a write of the table.
    int queued = 0;
    for (int i = 0; i < 2000 && !(queued == page && state_of(pid) == 'S'); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      ioctl(reader, FIONREAD, &queued);
    }
    ASSERT_EQ(queued, page);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    kill(pid, sig);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));

    std::string got;
    const int flags = fcntl(reader, F_GETFL);
    fcntl(reader, F_SETFL, flags & ~O_NONBLOCK);
    char chunk[4096];
    for (ssize_t n; (n = read(reader, chunk, sizeof chunk)) > 0;)
      got.append(chunk, static_cast<std::size_t>(n));
    close(reader);
    EXPECT_TRUE(ended_by(ending_of(pid), sig));
    EXPECT_EQ(got.size(), whole.size());
    EXPECT_EQ(got, whole) << "the reader got a cut-off table";
  }
}

// On disk: the second F6 crosses a file-size limit, whose SIGXFSZ ends the
// program; the file is cut back to the first table first.
TEST_P(signal_faults, a_signal_during_f6_leaves_the_file_as_before_that_f6) {
  const char format = GetParam();
  const std::string whole = written_table(format);
  const std::string folder = make_work_folder();
  ASSERT_FALSE(folder.empty());
  const folder_cleanup cleanup{folder};
  write_file(folder + "/src.vel", source);
  const std::string name = format == 'd' ? "out.def" : "out.iso";
  const pid_t pid = start_program(
      folder, std::string("src.vel\nout\n") + format + "\n" + keep_display + "@@q" + "quit\nexit\n",
      whole.size() + whole.size() / 2);
  EXPECT_TRUE(ended_by(ending_of(pid), SIGXFSZ));
  EXPECT_EQ(folder_names(folder), (std::vector<std::string>{name, "src.vel"}));
  EXPECT_EQ(read_file(folder + "/" + name), whole);
  EXPECT_EQ(read_file(folder + "/src.vel"), source);
}

// The backup copy of a 1 MB earlier output crosses a 300 kB file-size
// limit: SIGXFSZ ends the program part way through the copy. The earlier
// output is left as it was, and no temporary file is left beside it.
TEST_P(signal_faults, a_signal_during_the_backup_copy_leaves_no_temporary_file) {
  const char format = GetParam();
  const std::string folder = make_work_folder();
  ASSERT_FALSE(folder.empty());
  const folder_cleanup cleanup{folder};
  write_file(folder + "/src.vel", source);
  const std::string name = format == 'd' ? "out.def" : "out.iso";
  std::string earlier;
  while (earlier.size() < (1u << 20)) earlier += source;
  write_file(folder + "/" + name, earlier);
  const pid_t pid = start_program(
      folder, std::string("src.vel\nout\n") + format + "\n" + keep_display + "@q" + "quit\nexit\n",
      300 * 1024);
  EXPECT_TRUE(ended_by(ending_of(pid), SIGXFSZ));
  EXPECT_EQ(folder_names(folder), (std::vector<std::string>{name, "src.vel"}));
  EXPECT_EQ(read_file(folder + "/" + name), earlier);
}

INSTANTIATE_TEST_SUITE_P(formats, signal_faults, ::testing::Values('i', 'd'),
                         [](const auto& p) { return p.param == 'd' ? "define" : "iso"; });

}  // namespace
