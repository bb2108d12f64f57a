// The real window on a virtual X display: a known picture drawn by the
// graphics functions must reach the window pixel for pixel at the window's
// scale (rows doubled on CGA), and keys typed into the window must arrive
// as PC key codes until the window is closed. Needs Xvfb; xwd takes the
// screenshot, xdotool types.
#include <SDL.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "graphics_support.h"
#include "pc/adapters.h"
#include "pc/child_report.h"
#include "pc/keyboard.h"
#include "pc/screen.h"
#include "pc/test_hooks.h"
#include "pc/window.h"
#include "pc/window_events.h"
#include "virtual_display.h"

extern char** environ;

namespace {

bool installed(const char* path) {
  return access(path, X_OK) == 0;
}

int run(const std::string& command) {
  return std::system(command.c_str());
}

// A screenshot of one window read from xwd's format (big-endian header).
struct screenshot {
  int width = 0, height = 0;
  std::vector<uint32_t> rgb;
  uint32_t at(int x, int y) const { return rgb[static_cast<std::size_t>(y) * width + x]; }
};

uint32_t field(const std::string& data, std::size_t index) {
  const auto* p = reinterpret_cast<const unsigned char*>(data.data()) + 4 * index;
  return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
}

int shift_of(uint32_t mask) {
  int shift = 0;
  while (mask != 0 && (mask & 1u) == 0) mask >>= 1, ++shift;
  return shift;
}

bool read_xwd(const std::string& path, screenshot& shot) {
  std::ifstream file(path, std::ios::binary);
  const std::string data((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (data.size() < 100 || field(data, 11) != 32) return false;  // 32 bits per pixel
  const uint32_t header = field(data, 0), ncolours = field(data, 19);
  const uint32_t masks[3] = {field(data, 14), field(data, 15), field(data, 16)};
  shot.width = static_cast<int>(field(data, 4));
  shot.height = static_cast<int>(field(data, 5));
  const bool msb_first = field(data, 7) == 1;
  const std::size_t line = field(data, 12), start = header + 12u * ncolours;
  if (data.size() < start + line * shot.height) return false;
  shot.rgb.resize(static_cast<std::size_t>(shot.width) * shot.height);
  for (int y = 0; y < shot.height; ++y) {
    for (int x = 0; x < shot.width; ++x) {
      const auto* p =
          reinterpret_cast<const unsigned char*>(data.data()) + start + y * line + 4 * x;
      const uint32_t v = msb_first ? (uint32_t{p[0]} << 24 | p[1] << 16 | p[2] << 8 | p[3])
                                   : (uint32_t{p[3]} << 24 | p[2] << 16 | p[1] << 8 | p[0]);
      uint32_t rgb = 0;
      for (uint32_t mask : masks) rgb = rgb << 8 | ((v & mask) >> shift_of(mask));
      shot.rgb[static_cast<std::size_t>(y) * shot.width + x] = rgb;
    }
  }
  return true;
}

// A picture with every feature the views use: frame, lines in several
// colours, dotted and thick lines, circles and text both ways.
void draw_known_picture() {
  rectangle(0, 0, getmaxx(), getmaxy());
  for (int16_t i = 0; i <= getmaxcolor(); ++i) {
    setcolor(i);
    line(10, static_cast<int16_t>(10 + 3 * i), 200, static_cast<int16_t>(40 + 5 * i));
  }
  setcolor(getmaxcolor());
  setlinestyle(dotted_line, 0, norm_width);
  line(20, 150, 300, 120);
  setlinestyle(solid_line, 0, thick_width);
  circle(400, 100, 30);
  setlinestyle(solid_line, 0, norm_width);
  circle(450, 60, 7);
  settextstyle(small_font, horiz_dir, 0);
  settextjustify(center_text, center_text);
  outtextxy(320, 20, "3 5 1991 * Tarnwick V0.2 * 14:07:09.33");
  settextstyle(small_font, vert_dir, 0);
  settextjustify(left_text, center_text);
  outtextxy(30, 100, "Time (ms)");
}

// Counts the window pixels that differ from the framebuffer at the scale.
long mismatches(const screenshot& shot, const window_geometry& g, const frame_view& frame) {
  long wrong = 0;
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      const uint32_t want = adapter_rgb(frame.max_colour, frame.pixels[y * frame.width + x]);
      for (int j = 0; j < g.pixel_h; ++j) {
        for (int i = 0; i < g.pixel_w; ++i) {
          const int wx = g.x + x * g.pixel_w + i, wy = g.y + y * g.pixel_h + j;
          const bool inside = wx < shot.width && wy < shot.height;
          if (!inside || shot.at(wx, wy) != want) ++wrong;
        }
      }
    }
  }
  return wrong;
}

struct window_case {
  int16_t driver;
  int pixel_w, pixel_h;  // on a 1600 x 1200 desktop
};

class window_xvfb : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!installed("/usr/bin/Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
    if (!installed("/usr/bin/xwd")) GTEST_SKIP() << "xwd (x11-apps) is not installed";
    display_ = std::make_unique<virtual_display>();
    ASSERT_FALSE(display_->name().empty()) << "Xvfb did not start";
    const char* old = std::getenv("DISPLAY");
    old_display_ = old ? old : "";
    setenv("DISPLAY", display_->name().c_str(), 1);
  }
  void TearDown() override {
    closegraph();
    graphics_install_off_screen(driver_egavga);
    if (old_display_.empty()) {
      unsetenv("DISPLAY");
    } else {
      setenv("DISPLAY", old_display_.c_str(), 1);
    }
    display_.reset();
  }
  void open_window(int16_t driver) {
    graphics_install_off_screen(driver);
    screen_install_automatic();
    int16_t d = detect, m = 0;
    initgraph(&d, &m, "");
    ASSERT_EQ(graphresult(), gr_ok);
    ASSERT_TRUE(screen_is_window()) << "no window on " << display_->name();
  }
  std::string xwd_of_window() const {
    const std::string path = ::testing::TempDir() + "window_" + std::to_string(getpid()) + ".xwd";
    char title[80];
    std::snprintf(title, sizeof title, "Tarnwick - %s", getmodename(getgraphmode()));
    run("xwd -silent -display " + display_->name() + " -name '" + title + "' -out " + path);
    return path;
  }

  std::unique_ptr<virtual_display> display_;
  std::string old_display_;
};

TEST_F(window_xvfb, window_shows_the_framebuffer_at_its_scale_and_aspect) {
  const window_case cases[] = {{driver_cga, 2, 4}, {driver_egavga, 2, 2}, {driver_hercules, 2, 3}};
  for (const window_case& c : cases) {
    SCOPED_TRACE(c.driver);
    open_window(c.driver);
    draw_known_picture();
    long wrong = -1;
    window_geometry geometry;
    screenshot shot;
    for (int attempt = 0; attempt < 50 && wrong != 0; ++attempt) {
      window_present(current_frame());
      geometry = window_current_geometry();
      const std::string path = xwd_of_window();
      if (read_xwd(path, shot)) wrong = mismatches(shot, geometry, current_frame());
      unlink(path.c_str());
      if (wrong != 0) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_EQ(geometry.pixel_w, c.pixel_w);
    EXPECT_EQ(geometry.pixel_h, c.pixel_h);
    EXPECT_EQ(wrong, 0) << "window pixels differing from the framebuffer";
    // The comparison sees a change of one framebuffer pixel not yet shown.
    setcolor(getmaxcolor());
    line(5, 190, 5, 190);
    EXPECT_EQ(mismatches(shot, geometry, current_frame()),
              static_cast<long>(c.pixel_w) * c.pixel_h);
    closegraph();
  }
}

TEST_F(window_xvfb, keys_typed_into_the_window_arrive_as_pc_codes) {
  if (!installed("/usr/bin/xdotool")) GTEST_SKIP() << "xdotool is not installed";
  open_window(driver_egavga);
  window_present(current_frame());
  const std::string xdotool = "xdotool mousemove 600 500 sleep 0.3 key ";
  ASSERT_EQ(
      run("DISPLAY=" + display_->name() + " " + xdotool +
          "F7 q shift+F3 Down shift+a KP_Down shift+KP_Down Num_Lock KP_Down Num_Lock Return"),
      0);
  // A keypad key with Shift, or with Num Lock on, gives its digit once (the
  // text the window system may send after the key press is not a second key).
  const std::string expected[] = {std::string("\0\x41", 2),
                                  "q",
                                  std::string("\0\x56", 2),
                                  std::string("\0\x50", 2),
                                  "A",
                                  std::string("\0\x50", 2),
                                  "2",
                                  "2",
                                  "\r"};
  for (const std::string& want : expected) {
    key_codes key;
    ASSERT_TRUE(window_wait_key(current_frame(), key));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(key.codes), key.count), want);
  }
}

}  // namespace

namespace {

TEST_F(window_xvfb, resized_window_is_redrawn_at_the_scale_that_fits) {
  if (!installed("/usr/bin/xdotool")) GTEST_SKIP() << "xdotool is not installed";
  open_window(driver_egavga);
  draw_known_picture();
  window_present(current_frame());
  char title[80];
  std::snprintf(title, sizeof title, "Tarnwick - %s", getmodename(getgraphmode()));
  // Shrink the window below scale 2, then type a key so that the wait sees
  // the resize before the key.
  ASSERT_EQ(run("DISPLAY=" + display_->name() + " xdotool search --name '" + title +
                "' windowsize 700 500 sleep 0.5 mousemove 300 300 key x"),
            0);
  key_codes key;
  ASSERT_TRUE(window_wait_key(current_frame(), key));
  EXPECT_EQ(key.codes[0], 'x');
  long wrong = -1;
  window_geometry geometry;
  for (int attempt = 0; attempt < 50 && wrong != 0; ++attempt) {
    geometry = window_current_geometry();
    screenshot shot;
    const std::string path = xwd_of_window();
    if (read_xwd(path, shot)) wrong = mismatches(shot, geometry, current_frame());
    unlink(path.c_str());
    if (wrong != 0) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  EXPECT_EQ(geometry.pixel_w, 1);
  EXPECT_EQ(geometry.pixel_h, 1);
  EXPECT_EQ(geometry.x, (700 - 640) / 2);
  EXPECT_EQ(geometry.y, (500 - 480) / 2);
  EXPECT_EQ(wrong, 0);
}

}  // namespace

namespace {

// What the window system sends when the user clicks the window's close box.
void push_close() {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = SDL_WINDOWEVENT_CLOSE;
  SDL_PushEvent(&event);
}

// Keys read as the views read them: from the window while standard input
// is a terminal. Runs in a child on a pseudo-terminal; the codes read go
// back through a pipe.
std::string key_reads_around_a_close() {
  std::string codes;
  auto read_into = [&codes](uint8_t end_code) {
    codes += std::to_string(read_key(end_code)) + " ";
  };
  console_use_standard_io();
  screen_install_automatic();
  int16_t driver = driver_egavga, mode = mode_vga_hi;
  initgraph(&driver, &mode, "");
  if (!screen_is_window()) return "no window";
  push_key(SDL_SCANCODE_F1, SDLK_F1);
  read_into('Q'), read_into('Q');
  push_close();
  push_key(SDL_SCANCODE_F1, SDLK_F1);  // after the close: never read
  read_into('Q'), read_into('W');
  closegraph();
  initgraph(&driver, &mode, "");  // the next pass's window has keys again
  push_key(SDL_SCANCODE_F2, SDLK_F2);
  read_into('Q'), read_into('Q');
  closegraph();
  return codes;
}

TEST_F(window_xvfb, closing_the_window_ends_its_key_input_until_the_next_start) {
  // A read that waits although the window is closed ends the child.
  const std::string report = child_test::report_of_child(key_reads_around_a_close, 20);
  // F1 as 0 and 0x3B; after the close the callers' end codes Q and W at
  // once; F2 as 0 and 0x3C in the next window.
  EXPECT_EQ(report, "0 59 81 87 0 60 ");
}

}  // namespace

// In window_x11_error.cpp: sends a request that fails (BadWindow) on the
// open window's own X connection and waits for the answer; false when no X
// window is open.
bool provoke_x_error_on_window_connection();

TEST_F(window_xvfb, an_x_error_on_the_window_connection_does_not_end_the_program) {
  open_window(driver_egavga);
  // Xlib's default handler would answer the error by ending the process
  // (or hang in it); the alarm turns a hang into a failure.
  alarm(30);
  ASSERT_TRUE(provoke_x_error_on_window_connection());
  alarm(0);
  closegraph();
  SUCCEED() << "still running after the X error";
}
