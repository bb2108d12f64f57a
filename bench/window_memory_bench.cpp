// Memory of a run that opens and closes the window at every pass, on a
// virtual X display: the heap in use (glibc's count) and the resident size
// after 100 and after 1,000 passes, and the growth per pass between them.
// Flat means a growth near 0 bytes per pass. Skipped without Xvfb.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdio>
#include <cstdlib>

#include "pc/graphics.h"
#include "pc/screen.h"
#include "pc/test_hooks.h"
#include "pc/window.h"
#include "virtual_display.h"

namespace {

double heap_in_use() {
  return static_cast<double>(mallinfo2().uordblks);
}

double resident_bytes() {
  long pages = 0, resident = 0;
  if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return static_cast<double>(resident) * 4096.0;
}

void window_pass_memory(benchmark::State& state) {
  const virtual_display display;
  if (display.name().empty()) {
    state.SkipWithError("Xvfb did not start");
    return;
  }
  setenv("DISPLAY", display.name().c_str(), 1);
  graphics_install_off_screen(driver_egavga);
  constexpr int early = 100;
  int pass = 0;
  double heap_early = 0, resident_early = 0;
  for (auto _ : state) {
    screen_install_automatic();
    int16_t driver = detect, mode = 0;
    initgraph(&driver, &mode, "");
    if (!screen_is_window()) {
      state.SkipWithError("no window on the virtual display");
      break;
    }
    window_present(current_frame());
    closegraph();
    if (++pass == early) {
      heap_early = heap_in_use();
      resident_early = resident_bytes();
    }
  }
  const double heap_late = heap_in_use(), resident_late = resident_bytes();
  graphics_install_off_screen(driver_egavga);
  unsetenv("DISPLAY");
  state.counters["passes"] = pass;
  state.counters["heap_at_100_kB"] = heap_early / 1024;
  state.counters["heap_at_end_kB"] = heap_late / 1024;
  state.counters["resident_at_100_kB"] = resident_early / 1024;
  state.counters["resident_at_end_kB"] = resident_late / 1024;
  if (pass > early) {
    state.counters["heap_growth_B_per_pass"] = (heap_late - heap_early) / (pass - early);
    state.counters["resident_growth_B_per_pass"] =
        (resident_late - resident_early) / (pass - early);
  }
}
BENCHMARK(window_pass_memory)->Iterations(1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
