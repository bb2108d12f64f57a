// The mouse in a real window: a virtual X display (Xvfb), the dialogs on a
// pseudo-terminal, clicks, double clicks and drags given with xdotool in
// both views at two window sizes. Where the cursor lands is read from the
// window title and, through F4 (insert in the function view, point move in
// the section view) and F6, from the output file.
//
// VGA, CDPs 100 to 290, times 0 to 4000 ms: the plot viewport starts at
// screen pixel (49, 40); location columns 8 to 567, time rows 9 to 416
// (relative to it), the same columns for the velocity in the function view.
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "program/acceptance_support.h"
#include "program/window_driver.h"
#include "virtual_display.h"

namespace {

using namespace acceptance;
using namespace window_driver;

// The window at a known size and place, and its picture's placement: the
// picture (640 x 480) at a whole scale, centred.
class pointer_window {
 public:
  pointer_window(std::string display, std::string id)
      : display_(std::move(display)), id_(std::move(id)) {}

  bool resize(int w, int h, int scale) {
    scale_ = scale;
    x0_ = (w - 640 * scale) / 2;
    y0_ = (h - 480 * scale) / 2;
    return xdotool("windowmove " + id_ + " 0 0 windowsize " + id_ + " " + std::to_string(w) + " " +
                   std::to_string(h) + " sleep 0.3");
  }
  // The window pixel at the centre of screen pixel (x, y).
  std::string at(int x, int y) const {
    return "mousemove --window " + id_ + " " + std::to_string(x0_ + x * scale_ + scale_ / 2) + " " +
           std::to_string(y0_ + y * scale_ + scale_ / 2);
  }
  std::string at_window(int wx, int wy) const {
    return "mousemove --window " + id_ + " " + std::to_string(wx) + " " + std::to_string(wy);
  }
  bool click(int x, int y) { return xdotool(at(x, y) + " click 1"); }
  // After a pause longer than the window system's double-click time, so that
  // an earlier click does not count as its first press.
  bool double_click(int x, int y) {
    return xdotool("sleep 0.7 " + at(x, y) + " click --repeat 2 --delay 80 1");
  }
  // Presses at the first place, moves through the others, lets go.
  bool drag(int x, int y, int x1, int y1, int x2, int y2) {
    return xdotool(at(x, y) + " mousedown 1 " + at(x1, y1) + " sleep 0.1 " + at(x2, y2) +
                   " sleep 0.1 mouseup 1");
  }
  bool keys(const std::string& keys) { return xdotool("key --delay 30 " + keys); }
  // A notch of the wheel over screen pixel (x, y): button 4 turns it up
  // (away from the user), 5 down.
  bool wheel(int x, int y, int button) {
    return xdotool(at(x, y) + " click " + std::to_string(button));
  }
  bool xdotool(const std::string& commands) {
    return std::system(("DISPLAY=" + display_ + " xdotool " + commands).c_str()) == 0;
  }
  std::string title() const {
    std::string name = command_output("DISPLAY=" + display_ + " xdotool getwindowname " + id_);
    while (!name.empty() && (name.back() == '\n' || name.back() == '\r')) name.pop_back();
    return name;
  }
  // Waits until the title reads "Tarnwick - 640 x 480 VGA - <detail>";
  // false (with the last title in last) when it does not within the limit.
  bool shows(const std::string& detail, std::string& last, bool whole = true) const {
    const std::string want = "Tarnwick - 640 x 480 VGA - " + detail;
    const auto deadline = steady_clock::now() + wait_limit;
    for (;;) {
      last = title();
      if (whole ? last == want : last.rfind(want, 0) == 0) return true;
      if (steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }

 private:
  std::string display_, id_;
  int scale_ = 1, x0_ = 0, y0_ = 0;
};

#define EXPECT_TITLE(window, detail)                               \
  do {                                                             \
    std::string last_title;                                        \
    EXPECT_TRUE((window).shows(detail, last_title)) << last_title; \
  } while (0)

// The title begins with "Tarnwick - 640 x 480 VGA - " and start.
#define EXPECT_TITLE_START(window, start)                                \
  do {                                                                   \
    std::string last_title;                                              \
    EXPECT_TRUE((window).shows(start, last_title, false)) << last_title; \
  } while (0)

// The block of one function in an iso listing: its label line to the blank line.
std::string iso_block(const std::string& listing, const std::string& label) {
  const std::size_t at = listing.find(label + "\n");
  if (at == std::string::npos) return "";
  const std::size_t end = listing.find("\n\n", at);
  return listing.substr(at, end == std::string::npos ? std::string::npos : end + 1 - at);
}

using pointer_window_session = window_session_test;

TEST_F(pointer_window_session, clicks_and_drags_place_the_cursor_and_move_points_in_both_views) {
  terminal_program program(TARNWICK_BIN, folder(), display());
  ASSERT_TRUE(program.started());
  ASSERT_TRUE(program.wait_for("Source file [exit]: ")) << program.screen();
  for (const char* answer : {"line1.vel", "out", "i", "100", "290", "0", "4000", "", "", ""}) {
    program.type(answer);
  }
  const std::string id = window_id(display());
  ASSERT_FALSE(id.empty()) << "no window appeared\n" << program.screen();
  pointer_window window(display(), id);

  // 1400 x 1000: scale 2, the picture at (60, 20).
  ASSERT_TRUE(window.resize(1400, 1000, 2));
  // CDP 200 lies on column 302 (screen 351); row 212 (screen 252) is 1995 ms.
  ASSERT_TRUE(window.click(351, 252));
  EXPECT_TITLE(window, "CDP 200 - 1995 ms");
  // Beyond the plot's limits: the nearest limit, column 8 and row 9.
  ASSERT_TRUE(window.click(3, 3));
  EXPECT_TITLE(window, "CDP 100 - 0 ms");
  // A click in the black border is passed over: R then moves from column 8.
  ASSERT_TRUE(window.xdotool(window.at_window(10, 500) + " click 1"));
  ASSERT_TRUE(window.keys("R"));
  EXPECT_TITLE(window, "CDP 103 - 0 ms");

  // Point move: CDP 200's pair at 1990 ms (row 211) between 1700 ms (row
  // 181) and 2280 ms (row 240) may go from row 185 to row 236. A drag up past
  // the upper limit stops there: 1730 ms.
  ASSERT_TRUE(window.click(351, 251));
  ASSERT_TRUE(window.keys("F4"));
  EXPECT_TITLE(window, "CDP 200 - 1990 ms - velocity 2992 (moving)");
  ASSERT_TRUE(window.drag(351, 251, 351, 265, 351, 140));
  EXPECT_TITLE(window, "CDP 200 - 1730 ms - velocity 2992 (moving)");
  ASSERT_TRUE(window.keys("W"));
  EXPECT_TITLE(window, "CDP 200 - 1730 ms");

  // A double click on CDP 150 (column 155, screen 204) opens its function;
  // the function view's cursor starts at (50, 50).
  ASSERT_TRUE(window.double_click(204, 140));
  EXPECT_TITLE(window, "CDP 150 - 403 ms - velocity 1712 - interval velocity 2254");
  // (300, 250) in the plot: 2369 ms, 3095, in the layer from 2320 to 2660 ms.
  ASSERT_TRUE(window.click(349, 290));
  EXPECT_TITLE(window, "CDP 150 - 2369 ms - velocity 3095 - interval velocity 5006");
  ASSERT_TRUE(window.keys("F4"));
  // Beyond the limits: the last column and row (4000 ms, 4572).
  ASSERT_TRUE(window.click(636, 476));
  EXPECT_TITLE(window, "CDP 150 - 4000 ms - velocity 4572 - interval velocity 6479");
  ASSERT_TRUE(window.keys("q"));
  EXPECT_TITLE(window, "CDP 150 - 894 ms");  // the section cursor where the double click put it

  // 800 x 560: scale 1, the picture at (80, 40).
  ASSERT_TRUE(window.resize(800, 560, 1));
  ASSERT_TRUE(window.click(351, 140));
  EXPECT_TITLE(window, "CDP 200 - 894 ms");
  // CDP 250 (column 449, screen 498): its pair at 2040 ms (row 216) may go
  // from row 181 to row 242. A click at row 200 moves it there; one at row
  // 300 stops at row 242, 2290 ms.
  ASSERT_TRUE(window.click(498, 256));
  ASSERT_TRUE(window.keys("F4"));
  EXPECT_TITLE(window, "CDP 250 - 2040 ms - velocity 3290 (moving)");
  ASSERT_TRUE(window.click(498, 240));
  EXPECT_TITLE(window, "CDP 250 - 1877 ms - velocity 3290 (moving)");
  ASSERT_TRUE(window.click(300, 340));
  EXPECT_TITLE(window, "CDP 250 - 2290 ms - velocity 3290 (moving)");
  ASSERT_TRUE(window.keys("shift+F4"));
  EXPECT_TITLE(window, "CDP 250 - 2290 ms");

  // CDP 180 (column 243, screen 292); in its function view a drag from
  // (100, 100) to (400, 350): 3351 ms, 3673, inserted with F4.
  ASSERT_TRUE(window.double_click(292, 340));
  EXPECT_TITLE(window, "CDP 180 - 403 ms - velocity 1715 - interval velocity 2311");
  ASSERT_TRUE(window.drag(149, 140, 300, 300, 449, 390));
  EXPECT_TITLE(window, "CDP 180 - 3351 ms - velocity 3673 - interval velocity 5872");
  ASSERT_TRUE(window.keys("F4 q F6 q"));
  ASSERT_TRUE(program.wait_for("First CDP to display [100]: ")) << program.screen();
  program.type("quit");
  ASSERT_TRUE(program.wait_for("Source file [line1.vel]: ")) << program.screen();
  program.type("exit");
  EXPECT_EQ(program.wait_end(), 0);

  const std::string listing = read_file(folder() + "/out.iso");
  const std::string block_150 = iso_block(listing, "150");
  EXPECT_NE(block_150.find("2320   3454\n2369   3095\n2660   3689\n"), std::string::npos)
      << block_150;
  const std::string block_180 = iso_block(listing, "180");
  EXPECT_NE(block_180.find("3030   3966\n3351   3673\n3420   4227\n"), std::string::npos)
      << block_180;
  const std::string block_200 = iso_block(listing, "200");
  EXPECT_NE(block_200.find("1700   3030\n1730   2992\n2280   3202\n"), std::string::npos)
      << block_200;
  const std::string block_250 = iso_block(listing, "250");
  EXPECT_NE(block_250.find("1660   3006\n2290   3290\n2330   3500\n"), std::string::npos)
      << block_250;
}

// In the function view the wheel and Ctrl+Right / Ctrl+Left walk along the
// line's columns (every function of line1.vel runs from 0 to 4000 ms, so
// the cursor's row 50 is 403 ms in each); Q leaves the section cursor on
// the column of the function shown last, where F7 opens it again.
TEST_F(pointer_window_session, the_wheel_and_ctrl_arrows_walk_from_function_to_function) {
  terminal_program program(TARNWICK_BIN, folder(), display());
  ASSERT_TRUE(program.started());
  ASSERT_TRUE(program.wait_for("Source file [exit]: ")) << program.screen();
  for (const char* answer : {"line1.vel", "none", "100", "290", "0", "4000", "", "", ""}) {
    program.type(answer);
  }
  const std::string id = window_id(display());
  ASSERT_FALSE(id.empty()) << "no window appeared\n" << program.screen();
  pointer_window window(display(), id);
  ASSERT_TRUE(window.resize(1400, 1000, 2));

  ASSERT_TRUE(window.double_click(204, 140));  // CDP 150
  EXPECT_TITLE(window, "CDP 150 - 403 ms - velocity 1712 - interval velocity 2254");
  ASSERT_TRUE(window.wheel(300, 300, 5));
  EXPECT_TITLE_START(window, "CDP 160 - 403 ms - velocity ");
  ASSERT_TRUE(window.wheel(300, 300, 4));
  EXPECT_TITLE(window, "CDP 150 - 403 ms - velocity 1712 - interval velocity 2254");
  ASSERT_TRUE(window.wheel(300, 300, 4));
  EXPECT_TITLE_START(window, "CDP 140 - 403 ms - velocity ");
  ASSERT_TRUE(window.keys("ctrl+Right ctrl+Right"));
  EXPECT_TITLE_START(window, "CDP 160 - 403 ms - velocity ");
  ASSERT_TRUE(window.keys("ctrl+Left"));
  EXPECT_TITLE(window, "CDP 150 - 403 ms - velocity 1712 - interval velocity 2254");
  ASSERT_TRUE(window.keys("ctrl+Right q"));
  EXPECT_TITLE_START(window, "CDP 160 - 894 ms");
  ASSERT_TRUE(window.keys("F7"));
  EXPECT_TITLE_START(window, "CDP 160 - 403 ms - velocity ");
  ASSERT_TRUE(window.keys("q q"));
  ASSERT_TRUE(program.wait_for("First CDP to display [100]: ")) << program.screen();
  program.type("quit");
  ASSERT_TRUE(program.wait_for("Source file [line1.vel]: ")) << program.screen();
  program.type("exit");
  EXPECT_EQ(program.wait_end(), 0);
}

}  // namespace
