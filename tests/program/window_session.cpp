// The typical session in a real window: a virtual X display (Xvfb), the
// dialogs answered on a pseudo-terminal, the keys of both views typed into
// the window with xdotool. The window's picture after F5 in the function
// view must be the printed page's picture pixel for pixel at the window's
// scale, and the output file the one of the scripted session
// (fixtures/acceptance/out_vga.def, derived there).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>

#include "program/acceptance_support.h"
#include "program/window_driver.h"
#include "virtual_display.h"

namespace {

using namespace acceptance;
using namespace window_driver;

// An RGB screenshot read from the X window dump format (big-endian header).
struct screenshot {
  int width = 0, height = 0;
  std::vector<uint32_t> rgb;
  uint32_t at(int x, int y) const { return rgb[static_cast<std::size_t>(y) * width + x]; }
};

uint32_t be32(const std::string& data, std::size_t offset) {
  const auto* p = reinterpret_cast<const unsigned char*>(data.data()) + offset;
  return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
}

bool read_xwd(const std::string& data, screenshot& shot) {
  if (data.size() < 100 || be32(data, 4 * 11) != 32) return false;  // 32 bits a pixel
  const uint32_t header = be32(data, 0), colours = be32(data, 4 * 19), line = be32(data, 4 * 12);
  shot.width = static_cast<int>(be32(data, 4 * 4));
  shot.height = static_cast<int>(be32(data, 4 * 5));
  const bool big_endian = be32(data, 4 * 7) == 1;
  const std::size_t start = header + 12u * colours;
  if (data.size() < start + static_cast<std::size_t>(line) * shot.height) return false;
  shot.rgb.resize(static_cast<std::size_t>(shot.width) * shot.height);
  for (int y = 0; y < shot.height; ++y) {
    for (int x = 0; x < shot.width; ++x) {
      const std::size_t at = start + static_cast<std::size_t>(y) * line + 4u * x;
      const auto* p = reinterpret_cast<const unsigned char*>(data.data()) + at;
      const uint32_t v =
          big_endian ? be32(data, at)
                     : (uint32_t{p[3]} << 24 | uint32_t{p[2]} << 16 | uint32_t{p[1]} << 8 | p[0]);
      shot.rgb[static_cast<std::size_t>(y) * shot.width + x] = v & 0xffffffu;
    }
  }
  return true;
}

bool take_screenshot(const std::string& display, const std::string& id, const std::string& path,
                     screenshot& shot) {
  const std::string command =
      installed("/usr/bin/xwd") ? "xwd -silent -display " + display + " -id " + id + " -out " + path
                                : "import -display " + display + " -window " + id + " xwd:" + path;
  const bool taken = std::system(command.c_str()) == 0 && read_xwd(read_file(path), shot);
  unlink(path.c_str());
  return taken;
}

// Window pixels that disagree with the page picture: the screen is
// width x height framebuffer pixels, each a block of the window (centred,
// whole scale) and a block of the page; black is the window's background.
long window_mismatches(const screenshot& shot, const bitmap& page, int width, int height) {
  const int pw = shot.width / width, ph = shot.height / height;
  const int sx = page.width / width, sy = page.height / height;
  if (pw < 1 || ph < 1 || sx < 1 || sy < 1) return -1;
  const int ox = (shot.width - width * pw) / 2, oy = (shot.height - height * ph) / 2;
  long wrong = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const bool ink = page.at(x * sx + sx / 2, y * sy + sy / 2);
      for (int j = 0; j < ph; ++j) {
        for (int i = 0; i < pw; ++i) {
          if ((shot.at(ox + x * pw + i, oy + y * ph + j) != 0) != ink) ++wrong;
        }
      }
    }
  }
  return wrong;
}

std::string key_list(const char* key, int times) {
  std::string keys;
  for (int i = 0; i < times; ++i) keys += std::string(key) + " ";
  return keys;
}

using window_session = window_session_test;

TEST_F(window_session, window_shows_the_printed_screen_and_the_session_writes_its_file) {
  terminal_program program(TARNWICK_BIN, folder(), display());
  ASSERT_TRUE(answer_first_pass(program));

  const std::string id = window_id(display());
  ASSERT_FALSE(id.empty()) << "no window appeared\n" << program.screen();
  const std::string section_keys = "F3 " + key_list("r", 15) + "Left F7 ";
  const std::string function_keys = key_list("d", 5) + key_list("r", 13) + "F4 F5";
  ASSERT_TRUE(send_keys(display(), id, section_keys + function_keys));
  ASSERT_TRUE(program.wait_for("Screen copy saved as ")) << program.screen();
  const std::vector<std::string> pages = folder_names(folder());
  ASSERT_EQ(pages.size(), 3u);  // line1.vel, out.def and the page
  bitmap page;
  ASSERT_TRUE(page_picture(folder() + "/" + pages.back(), page)) << pages.back();

  // The window is shown when the program waits for the next key: look
  // again for a while until it shows the page's picture.
  long wrong = -1;
  screenshot shot;
  for (int attempt = 0; attempt < 50 && wrong != 0; ++attempt) {
    if (take_screenshot(display(), id, folder() + "/.window.xwd", shot)) {
      wrong = window_mismatches(shot, page, 640, 480);
    }
    if (wrong != 0) std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  EXPECT_EQ(shot.width % 640, 0);
  EXPECT_EQ(shot.height % 480, 0);
  EXPECT_EQ(wrong, 0) << "window pixels differing from the printed screen";
  // The comparison sees one framebuffer pixel that differs, (320, 240).
  bitmap changed = page;
  const int sx = page.width / 640, sy = page.height / 480;
  const std::size_t dot =
      static_cast<std::size_t>(240 * sy + sy / 2) * page.width + 320 * sx + sx / 2;
  changed.ink[dot] = !changed.ink[dot];
  if (wrong == 0) {
    EXPECT_EQ(window_mismatches(shot, changed, 640, 480), (shot.width / 640) * (shot.height / 480));
  }

  ASSERT_TRUE(send_keys(display(), id, "q F6 q"));
  ASSERT_TRUE(program.wait_for("First CDP to display [1]: ")) << program.screen();
  program.type("");
  ASSERT_TRUE(program.wait_for("Last CDP to display [290]: ")) << program.screen();
  program.type("quit");
  ASSERT_TRUE(program.wait_for("Source file [line1.vel]: ")) << program.screen();
  program.type("exit");
  EXPECT_EQ(program.wait_end(), 0) << program.screen().substr(program.screen().size() / 2);
  EXPECT_EQ(read_file(folder() + "/out.def"),
            read_file(std::string(TARNWICK_FIXTURES) + "/acceptance/out_vga.def"));
}

}  // namespace

namespace {

// The output file of the scripted session that types keys after the first
// pass's answers, leaves with Q and quits.
std::string scripted_output(const std::string& keys) {
  const std::string folder = make_work_folder();
  copy_into(std::string(TARNWICK_SOURCE_DIR) + "/examples/line1.vel", folder, "line1.vel");
  program_run run = run_program(
      TARNWICK_BIN, folder, "line1.vel\nout\nd\n" + std::string(7, '\n') + keys + "quit\nexit\n");
  EXPECT_EQ(run.exit_status, 0) << run.err;
  const std::string out = read_file(folder + "/out.def");
  folder_cleanup{folder};
  return out;
}

// Under a Russian layout every letter key types Cyrillic: R (к), Q (й),
// and Ctrl with the Z key (я) still act as on a US keyboard. R moves the
// cursor onto a function, F7 opens it, F4 inserts a pair, Ctrl+Z takes it
// back, Q goes back, F6 writes, Q leaves: the file is the one of the same
// session without the insert.
TEST_F(window_session, letter_commands_and_undo_work_under_a_russian_layout) {
  if (!installed("/usr/bin/setxkbmap")) GTEST_SKIP() << "setxkbmap is not installed";
  terminal_program program(TARNWICK_BIN, folder(), display());
  ASSERT_TRUE(answer_first_pass(program));
  const std::string id = window_id(display());
  ASSERT_FALSE(id.empty()) << "no window appeared\n" << program.screen();
  // Set while the program is connected: the virtual server goes back to its
  // first keymap whenever its last client leaves.
  ASSERT_EQ(std::system(("setxkbmap -display " + display() + " ru").c_str()), 0);
  ASSERT_NE(command_output("xkbcomp -w 0 " + display() + " - 2>/dev/null").find("Cyrillic_shorti"),
            std::string::npos)
      << "the virtual X server did not take the Russian layout";
  ASSERT_TRUE(send_keys(display(), id,
                        key_list("Cyrillic_ka", 15) +
                            "Left F7 F4 ctrl+Cyrillic_ya Cyrillic_shorti F6 Cyrillic_shorti"));
  // The display setup again, after the section view.
  ASSERT_TRUE(program.wait_for("output file in use: out.def")) << program.screen();
  ASSERT_TRUE(program.wait_for("First CDP to display [1]: ")) << program.screen();
  program.type("quit");
  ASSERT_TRUE(program.wait_for("Source file [line1.vel]: ")) << program.screen();
  program.type("exit");
  EXPECT_EQ(program.wait_end(), 0) << program.screen();
  const std::string written = read_file(folder() + "/out.def");
  const std::string to_a_function = std::string(15, 'r') + std::string(1, '\0') + "K";
  EXPECT_EQ(written, scripted_output(to_a_function + "Aq@q"));
  EXPECT_NE(written, scripted_output(to_a_function + "A>q@q"));  // the insert changes the file
}

}  // namespace
