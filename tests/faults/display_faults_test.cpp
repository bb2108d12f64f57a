// Faults of the window's display: what the user sees, what is on disk, the
// exit status (on a virtual X server; skipped without Xvfb).
//
// | fault                          | console                  | disk       | status |
// |--------------------------------|--------------------------|------------|--------|
// | X server gone, view waits      | DISPLAY WAS LOST, a key, | F6's cards | 4      |
// |                                | display setup again      |            |        |
// | connection breaks in an X call | DISPLAY WAS LOST, end    | all held   | 4      |
// | a window at every pass         | nothing                  | nothing    | heap   |
// |                                |                          |            | flat   |
#include <SDL.h>
#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/exit_status.h"
#include "data/run_settings.h"
#include "data/velocity_reader.h"
#include "data/velocity_writer.h"
#include "pc/graphics.h"
#include "pc/screen.h"
#include "pc/test_hooks.h"
#include "pc/window.h"
#include "program/acceptance_support.h"
#include "program/window_driver.h"
#include "section/velocity_file.h"
#include "virtual_display.h"

#if defined(__SANITIZE_ADDRESS__)
#define TARNWICK_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TARNWICK_SANITIZED 1
#endif
#endif

namespace {

using namespace acceptance;
using namespace window_driver;

const std::string example = std::string(TARNWICK_SOURCE_DIR) + "/examples/line1.vel";

// The define cards that F6 writes for the first pass of example with the
// display setup's defaults, by the library's own reader and writer.
std::string define_cards_of_example() {
  run_settings settings;
  std::snprintf(settings.source_file.data(), settings.source_file.size(), "%s", example.c_str());
  function_table table{};
  if (read_velocity_file(settings, table) != 1) return "";
  std::FILE* out = std::tmpfile();
  if (out == nullptr) return "";
  write_define(out, table, settings.function_count);
  std::string cards(static_cast<std::size_t>(std::ftell(out)), '\0');
  std::rewind(out);
  const std::size_t got = std::fread(cards.data(), 1, cards.size(), out);
  std::fclose(out);
  cards.resize(got);
  return cards;
}

bool file_becomes(const std::string& path, const std::string& bytes) {
  const auto deadline = steady_clock::now() + wait_limit;
  while (read_file(path) != bytes) {
    if (steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

class display_faults : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!installed("/usr/bin/Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
    display_ = std::make_unique<virtual_display>();
    ASSERT_FALSE(display_->name().empty()) << "Xvfb did not start";
  }
  std::unique_ptr<virtual_display> display_;
};

TEST_F(display_faults, display_lost_while_the_view_waits_ends_the_view_and_the_run_with_status_4) {
  if (!installed("/usr/bin/xdotool")) GTEST_SKIP() << "xdotool is not installed";
  const std::string cards = define_cards_of_example();
  ASSERT_FALSE(cards.empty());
  char made[] = "/tmp/tarnwick-fault-XXXXXX";
  ASSERT_NE(mkdtemp(made), nullptr);
  const std::string folder = made;
  const folder_cleanup cleanup{folder};
  write_file(folder + "/line1.vel", read_file(example));
  terminal_program program(TARNWICK_BIN, folder, display_->name());
  ASSERT_TRUE(answer_first_pass(program));
  const std::string id = window_id(display_->name());
  ASSERT_FALSE(id.empty()) << "no window appeared\n" << program.screen();
  ASSERT_TRUE(send_keys(display_->name(), id, "F6"));
  ASSERT_TRUE(file_becomes(folder + "/out.def", cards)) << "F6 wrote no cards";

  display_->crash();
  ASSERT_TRUE(program.wait_for("THE DISPLAY WAS LOST: the graphics window on " + display_->name() +
                               " is gone.\r\n"))
      << program.screen();
  ASSERT_TRUE(program.wait_for("it will end with exit status 4.\r\nPress any key to continue..."))
      << program.screen();
  program.type("");
  // Back at the display setup, as after closing the window; another pass
  // cannot start graphics.
  ASSERT_TRUE(program.wait_for("First CDP to display [1]: ")) << program.screen();
  for (int i = 0; i < 7; ++i) program.type("");
  ASSERT_TRUE(
      program.wait_for("GRAPHICS CANNOT BE STARTED: No display to open the graphics window "
                       "on: the display was lost earlier in this run"))
      << program.screen();
  program.type("");
  ASSERT_TRUE(program.wait_for("First CDP to display [1]: ")) << program.screen();
  program.type("exit");
  EXPECT_EQ(program.wait_end(), exit_display_lost) << program.screen();
  EXPECT_EQ(read_file(folder + "/out.def"), cards);
}

const char* const held_cards = "HANDVEL 100\n 0\t1500\n";

// A child that opens the window, waits for the server to be gone, then
// makes SDL read the connection (as any window call may): Xlib finds the
// break inside its call. An output file holds cards not yet flushed.
[[noreturn]] void break_inside_an_x_call(const std::string& display, const std::string& output,
                                         int ready_fd, int go_fd) {
  std::FILE* out = std::fopen(output.c_str(), "w");
  if (out == nullptr || std::fputs(held_cards, out) < 0) _exit(97);
  setenv("DISPLAY", display.c_str(), 1);
  console_use_standard_io();
  graphics_install_off_screen(driver_egavga);
  screen_install_automatic();
  int16_t driver = detect, mode = 0;
  initgraph(&driver, &mode, "");
  const char ready = screen_is_window() ? 'w' : 'n';
  if (write(ready_fd, &ready, 1) != 1 || ready != 'w') _exit(99);
  char go = 0;
  if (read(go_fd, &go, 1) != 1) _exit(98);
  SDL_PumpEvents();
  _exit(0);  // not reached when the break is seen
}

TEST_F(display_faults, connection_broken_inside_an_x_call_ends_the_program_in_its_own_words) {
  char made[] = "/tmp/tarnwick-fault-XXXXXX";
  ASSERT_NE(mkdtemp(made), nullptr);
  const std::string folder = made;
  const folder_cleanup cleanup{folder};
  const std::string output = folder + "/out.def";
  int ready[2], go[2], out[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(go), 0);
  ASSERT_EQ(pipe(out), 0);
  std::fflush(stdout);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    alarm(60);
    break_inside_an_x_call(display_->name(), output, ready[1], go[0]);
  }
  close(out[1]);
  char state = 0;
  ASSERT_EQ(read(ready[0], &state, 1), 1);
  ASSERT_EQ(state, 'w') << "no window on " << display_->name();
  display_->crash();
  ASSERT_EQ(write(go[1], "g", 1), 1);
  std::string said;
  char chunk[256];
  ssize_t n = 0;
  while ((n = read(out[0], chunk, sizeof chunk)) > 0)
    said.append(chunk, static_cast<std::size_t>(n));
  int status = 0;
  waitpid(child, &status, 0);
  for (int fd : {ready[0], ready[1], go[0], go[1], out[0]}) close(fd);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), exit_display_lost);
  EXPECT_NE(said.find("THE DISPLAY WAS LOST: the connection to the X server " + display_->name() +
                      " broke.\nThe program ends with exit status 4"),
            std::string::npos)
      << said;
  EXPECT_EQ(read_file(output), held_cards) << "the program's files were not flushed at its end";
}

long heap_in_use() {
  return static_cast<long>(mallinfo2().uordblks);
}

void open_and_close_window(const std::string& display) {
  setenv("DISPLAY", display.c_str(), 1);
  screen_install_automatic();
  int16_t driver = detect, mode = 0;
  initgraph(&driver, &mode, "");
  ASSERT_TRUE(screen_is_window()) << "no window on " << display;
  window_present(current_frame());
  closegraph();
}

// Windows drawn through OpenGL grew the heap by about 2.9 kB a pass here
// (116 kB over the measured passes); the first passes fill caches of the
// libraries, which then stay (bench/window_memory_bench.cpp: 1,000 passes).
TEST_F(display_faults, a_window_at_every_pass_keeps_the_heap_flat) {
#ifdef TARNWICK_SANITIZED
  GTEST_SKIP() << "the sanitizer's allocator keeps no glibc heap figures";
#endif
  graphics_install_off_screen(driver_egavga);
  constexpr int warm_up = 30, measured = 40;
  for (int pass = 0; pass < warm_up; ++pass) open_and_close_window(display_->name());
  const long before = heap_in_use();
  for (int pass = 0; pass < measured; ++pass) open_and_close_window(display_->name());
  const long growth = heap_in_use() - before;
  graphics_install_off_screen(driver_egavga);
  unsetenv("DISPLAY");
  EXPECT_LT(growth, 32 * 1024) << "heap grew by " << growth << " bytes over " << measured
                               << " passes";
}

}  // namespace
