// The section screen drawn whole (frame and 20 functions of 50 pairs)
// beside one cursor step over it, in the same run, on the off-screen VGA
// screen; the ratio of the two is printed after the table.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "pc/graphics.h"
#include "pc/pc_test.h"
#include "section/cursor.h"
#include "section/plot_frame.h"
#include "section/plot_layout.h"
#include "section/section_points.h"

namespace {

struct section_scene {
  run_settings settings{};
  function_table table{};
  plot_layout layout{};
  section_plot_area area{};
  readout_box box{};
  cursor_state cursor{};
};

// 20 functions labelled 1 to 20 of 50 pairs each, 0 to 4900 ms, with a
// velocity drop every seventh pair so that both marker shapes are drawn.
section_scene& scene() {
  static section_scene s = [] {
    section_scene n;
    test_install_machine("", driver_egavga);
    int16_t driver = detect;
    int16_t mode = 0;
    initgraph(&driver, &mode, "");
    set_text(n.settings.last_cdp, "20");
    set_text(n.layout.footer.text, "Current output file: out.iso");
    n.settings.window_time_start = 0.0f;
    n.settings.window_time_end = 4900.0f;
    n.settings.function_count = max_functions;
    for (int i = 0; i < max_functions; ++i) {
      velocity_function& f = n.table[static_cast<std::size_t>(i)];
      std::snprintf(f.label.data(), f.label.size(), "%d", i + 1);
      for (int j = 0; j < max_pairs; ++j) {
        const float drop = j % 7 == 6 ? 80.0f : 0.0f;
        const velocity_pair p{100.0f * static_cast<float>(j),
                              1500.0f + 50.0f * static_cast<float>(j) - drop};
        f.pairs[static_cast<std::size_t>(f.pair_count++)] = p;
        widen_extremes(f, p);
      }
    }
    layout_section_view(n.settings, n.table, n.layout, n.area, n.box);
    draw_plot_frame(n.layout);
    draw_section_points(n.area, n.settings, n.table);
    place_cursor(n.cursor, n.area.char_width);
    return n;
  }();
  return s;
}

void section_screen_whole(benchmark::State& state) {
  section_scene& s = scene();
  for (auto _ : state) {
    draw_plot_frame(s.layout);
    draw_section_points(s.area, s.settings, s.table);
    benchmark::ClobberMemory();
  }
  save_cursor_square(s.cursor);  // the cursor step starts from this picture
}
BENCHMARK(section_screen_whole);

// One step of the cursor over the drawn section, to the right and back.
void cursor_step(benchmark::State& state) {
  section_scene& s = scene();
  cursor_state& c = s.cursor;
  bool right = true;
  for (auto _ : state) {
    move_cursor(right ? s.area.last_location_column : s.area.first_location_column, c.x, c.y,
                c.radius, c.image, right ? 'r' : 'l');
    right = !right;
    benchmark::ClobberMemory();
  }
}
BENCHMARK(cursor_step);

// Keeps the time per iteration of each benchmark for the ratio.
class ratio_reporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration)
        times[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  ratio_reporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const auto whole = reporter.times.find("section_screen_whole");
  const auto step = reporter.times.find("cursor_step");
  if (whole != reporter.times.end() && step != reporter.times.end() && step->second > 0.0) {
    std::printf("whole section screen / one cursor step: %.0f\n", whole->second / step->second);
  }
  benchmark::Shutdown();
  return 0;
}
