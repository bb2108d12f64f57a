// Costs of the graphics platform: a full redraw of a busy screen, one cursor
// step, one present of the framebuffer to a window, and the CPU an idle
// program takes while it waits for a key in the window (aim: under 1 %).
// The window cases run on a virtual X display (Xvfb) and are skipped
// without one.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "pc/graphics.h"
#include "pc/screen.h"
#include "pc/test_hooks.h"
#include "pc/window.h"
#include "virtual_display.h"

extern char** environ;

namespace {

void start(bool window) {
  graphics_install_off_screen(driver_egavga);
  if (window) screen_install_automatic();
  int16_t driver = detect, mode = 0;
  initgraph(&driver, &mode, "");
}

// Deterministic coordinates spread over the screen.
int16_t spread(int i, int range) {
  return static_cast<int16_t>((i * 7919 + 13) % range);
}

void busy_screen() {
  setviewport(0, 0, getmaxx(), getmaxy(), 1);
  clearviewport();
  for (int i = 0; i < 2000; ++i) {
    line(spread(i, 640), spread(i + 1, 480), spread(i + 2, 640), spread(i + 3, 480));
  }
  for (int i = 0; i < 1000; ++i) circle(spread(i, 640), spread(i + 5, 480), 7);
  settextstyle(small_font, horiz_dir, 0);
  settextjustify(center_text, center_text);
  for (int i = 0; i < 100; ++i) outtextxy(spread(i, 640), spread(i + 9, 480), "VELOCITY: 2500");
}

void full_redraw(benchmark::State& state) {
  start(false);
  for (auto _ : state) {
    busy_screen();
    benchmark::DoNotOptimize(current_frame().pixels[0]);
  }
  closegraph();
}
BENCHMARK(full_redraw)->Unit(benchmark::kMillisecond);

void cursor_step(benchmark::State& state) {
  start(false);
  busy_screen();
  const int16_t r = 7;
  std::vector<uint8_t> image(imagesize(0, 0, 2 * r + 2, 2 * r + 2));
  int16_t x = 50, y = 50;
  getimage(x - r - 1, y - r - 1, x + r + 1, y + r + 1, image.data());
  circle(x, y, r);
  for (auto _ : state) {
    putimage(x - r - 1, y - r - 1, image.data(), and_put);
    x = static_cast<int16_t>(x < 600 ? x + 1 : 50);
    getimage(x - r - 1, y - r - 1, x + r + 1, y + r + 1, image.data());
    circle(x, y, r);
  }
  closegraph();
}
BENCHMARK(cursor_step)->Unit(benchmark::kMicrosecond);

void present(benchmark::State& state) {
  virtual_display display;
  if (display.name().empty()) {
    state.SkipWithError("no Xvfb");
    return;
  }
  setenv("DISPLAY", display.name().c_str(), 1);
  start(true);
  if (!screen_is_window()) {
    state.SkipWithError("no window");
    return;
  }
  busy_screen();
  for (auto _ : state) window_present(current_frame());
  closegraph();
  unsetenv("DISPLAY");
}
BENCHMARK(present)->Unit(benchmark::kMillisecond);

// User and system CPU ticks of a process.
long cpu_ticks(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  const std::size_t close_paren = text.rfind(')');
  if (close_paren == std::string::npos) return -1;
  long utime = 0, stime = 0;
  // Fields after the name: state is field 3; utime and stime are 14 and 15.
  const char* rest = text.c_str() + close_paren + 2;
  if (std::sscanf(rest, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %ld %ld", &utime, &stime) !=
      2) {
    return -1;
  }
  return utime + stime;
}

// A child opens the window and blocks in the key wait; its CPU time over a
// few seconds is the idle cost.
void idle_wait_for_key(benchmark::State& state) {
  virtual_display display;
  if (display.name().empty()) {
    state.SkipWithError("no Xvfb");
    return;
  }
  const double seconds = 3.0;
  for (auto _ : state) {
    const pid_t child = fork();
    if (child == 0) {
      setenv("DISPLAY", display.name().c_str(), 1);
      start(true);
      busy_screen();
      key_codes key;
      window_wait_key(current_frame(), key);
      _exit(0);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const long before = cpu_ticks(child);
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    const long after = cpu_ticks(child);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    const double ticks_per_second = static_cast<double>(sysconf(_SC_CLK_TCK));
    state.counters["idle_cpu_percent"] =
        100.0 * static_cast<double>(after - before) / ticks_per_second / seconds;
  }
}
BENCHMARK(idle_wait_for_key)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
