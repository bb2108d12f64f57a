// F5's printed page: the time to render one page (the section view of a
// full table on CGA and on VGA) and
// the peak resident size of a whole scripted CGA session of the program
// that prints once, against the same session without F5.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "pc/graphics.h"
#include "pc/print_page.h"
#include "pc/test_machine.h"
#include "section/plot/plot_frame.h"
#include "section/plot/plot_layout.h"
#include "section/section_layout.h"
#include "section/section_points.h"
#include "section_scene.h"

namespace {

// The section view of the full table (20 functions of 50 pairs) on the
// adapter, as F5 would print it.
frame_view section_screen(int16_t driver) {
  run_settings settings{};
  function_table table{};
  start_full_section(settings, table);
  test_install_machine("", driver);
  int16_t detected = detect, mode = 0;
  initgraph(&detected, &mode, "");
  plot_layout layout{};
  section_plot_area area{};
  readout_box box{};
  set_text(layout.footer.text, "Current output file: out.iso");
  layout_section_view(settings, table, layout, area, box);
  draw_plot_frame(layout);
  draw_section_points(area, settings, table);
  return current_frame();
}

void render_page(benchmark::State& state, int16_t driver) {
  const frame_view frame = section_screen(driver);
  const std::string header(80, '\xCD');
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string pdf = render_print_page(header + "\nDATA FILE:  line1.vel\n", frame);
    bytes = pdf.size();
    benchmark::DoNotOptimize(pdf);
  }
  state.counters["pdf_kB"] = static_cast<double>(bytes) / 1024;
}

void page_cga(benchmark::State& state) {
  render_page(state, driver_cga);
}
void page_vga(benchmark::State& state) {
  render_page(state, driver_egavga);
}
BENCHMARK(page_cga)->Unit(benchmark::kMillisecond);
BENCHMARK(page_vga)->Unit(benchmark::kMillisecond);

// Runs the program on CGA in a fresh folder with no printer on the search
// path (the page is saved there) and gives its peak resident size in kB,
// or -1.
long session_peak_kB(const std::string& keys) {
  char folder[] = "/tmp/tarnwick-bench-XXXXXX";
  if (mkdtemp(folder) == nullptr) return -1;
  const std::string dir = folder;
  std::ifstream source(std::string(TARNWICK_SOURCE_DIR) + "/examples/line1.vel", std::ios::binary);
  std::ofstream(dir + "/line1.vel", std::ios::binary) << source.rdbuf();
  std::ofstream(dir + "/script") << "line1.vel\nnone\n"
                                 << std::string(7, '\n') << keys << "q\nquit\nexit\n";
  const pid_t child = fork();
  if (child == 0) {
    const int in = open((dir + "/script").c_str(), O_RDONLY);
    const int quiet = open("/dev/null", O_WRONLY);
    if (in < 0 || quiet < 0 || chdir(dir.c_str()) != 0) _exit(127);
    dup2(in, STDIN_FILENO);
    dup2(quiet, STDOUT_FILENO);
    dup2(quiet, STDERR_FILENO);
    setenv("TARNWICK_VIDEO", "cga", 1);
    setenv("PATH", dir.c_str(), 1);  // no lp: the page is saved in the folder
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    execl(TARNWICK_BIN, TARNWICK_BIN, static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  struct rusage usage {};
  const bool ended = child > 0 && wait4(child, &status, 0, &usage) == child;
  std::filesystem::remove_all(dir);
  if (!ended || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return usage.ru_maxrss;
}

void session_resident(benchmark::State& state, const std::string& keys) {
  long peak = 0;
  for (auto _ : state) {
    peak = session_peak_kB(keys);
    if (peak < 0) {
      state.SkipWithError("the session did not end normally");
      return;
    }
  }
  state.counters["peak_resident_MB"] = static_cast<double>(peak) / 1024;
}

void session_printing_once(benchmark::State& state) {
  session_resident(state, std::string(1, '\0') + "?");  // F5 in the section view
}
void session_without_printing(benchmark::State& state) {
  session_resident(state, "");
}
BENCHMARK(session_printing_once)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(session_without_printing)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
