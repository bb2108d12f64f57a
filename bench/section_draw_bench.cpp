// The section screen drawn whole (frame and 20 functions of 50 pairs)
// beside one cursor step over it, in the same run, on the off-screen VGA
// screen; the ratio of the two is printed after the table.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "pc/graphics.h"
#include "pc/test_machine.h"
#include "section/plot/axis_mapping.h"
#include "section/plot/cursor.h"
#include "section/plot/plot_frame.h"
#include "section/plot/plot_layout.h"
#include "section/section_layout.h"
#include "section/section_points.h"
#include "section_scene.h"

namespace {

struct section_scene {
  run_settings settings{};
  function_table table{};
  plot_layout layout{};
  section_plot_area area{};
  readout_box box{};
  cursor_state cursor{};
};

// The full table, drawn once so that the cursor steps over a picture.
section_scene& scene() {
  static section_scene s = [] {
    section_scene n;
    start_full_section(n.settings, n.table);
    set_text(n.layout.footer.text, "Current output file: out.iso");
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
