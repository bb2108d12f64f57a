// Cost of F3 (iso-velocity lines) on a full table, beside a full redraw of
// the section screen (frame and points) in the same run, on the off-screen
// VGA screen.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "pc/graphics.h"
#include "pc/test_machine.h"
#include "section/iso_levels.h"
#include "section/iso_lines.h"
#include "section/plot/plot_frame.h"
#include "section/section_points.h"
#include "section_scene.h"

namespace {

struct section_scene {
  run_settings settings{};
  function_table table{};
  plot_layout layout{};
  section_plot_area area{};
  readout_box box{};
  text_field<iso_legend_capacity> legend{};
};

// The full table; iso step 10 gives 265 levels, cut to 199.
section_scene& scene() {
  static section_scene s = [] {
    section_scene n;
    start_full_section(n.settings, n.table);
    n.settings.iso_increment = 10;
    layout_section_view(n.settings, n.table, n.layout, n.area, n.box);
    return n;
  }();
  return s;
}

void iso_lines_over_points(benchmark::State& state) {
  section_scene& s = scene();
  for (auto _ : state) {
    draw_iso_lines(s.layout, s.area, s.settings, s.table, s.legend);
    benchmark::ClobberMemory();
  }
  state.counters["levels"] = iso_level_range_of(s.settings).count;
}
BENCHMARK(iso_lines_over_points);

// The arithmetic alone: the walk of every function, without drawing.
void iso_walk_only(benchmark::State& state) {
  section_scene& s = scene();
  const iso_level_range range = iso_level_range_of(s.settings);
  const iso_window window = iso_window_of(s.settings, s.area);
  level_rows rows{};
  for (auto _ : state) {
    for (int i = 0; i < s.settings.function_count; ++i) {
      benchmark::DoNotOptimize(fill_level_rows(s.table[i], range, window, rows));
    }
    benchmark::ClobberMemory();
  }
}
BENCHMARK(iso_walk_only);

void full_section_redraw(benchmark::State& state) {
  section_scene& s = scene();
  for (auto _ : state) {
    draw_plot_frame(s.layout);
    draw_section_points(s.area, s.settings, s.table);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(full_section_redraw);

}  // namespace

BENCHMARK_MAIN();
