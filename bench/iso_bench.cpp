// Cost of F3 (iso-velocity lines) on a full table, beside a full redraw of
// the section screen (frame and points) in the same run, on the off-screen
// VGA screen.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "pc/graphics.h"
#include "pc/pc_test.h"
#include "section/iso_levels.h"
#include "section/iso_lines.h"
#include "section/plot_frame.h"
#include "section/section_points.h"

namespace {

struct section_scene {
  run_settings settings{};
  function_table table{};
  plot_layout layout{};
  section_plot_area area{};
  readout_box box{};
  text_field<iso_legend_capacity> legend{};
};

// 20 functions labelled 1 to 20 of 50 pairs each, 0 to 4900 ms, velocities
// rising from 1500 with a small drop every seventh pair; iso step 10 gives
// 265 levels, cut to 199.
section_scene& scene() {
  static section_scene s = [] {
    section_scene n;
    test_install_machine("", driver_egavga);
    int16_t driver = detect;
    int16_t mode = 0;
    initgraph(&driver, &mode, "");
    set_text(n.settings.last_cdp, "20");
    n.settings.iso_increment = 10;
    n.settings.window_time_start = 0.0f;
    n.settings.window_time_end = 4900.0f;
    n.settings.window_velocity_min = 99999.0f;
    n.settings.window_velocity_max = 0.0f;
    n.settings.function_count = max_functions;
    for (int i = 0; i < max_functions; ++i) {
      velocity_function& f = n.table[i];
      std::snprintf(f.label.data(), f.label.size(), "%d", i + 1);
      for (int j = 0; j < max_pairs; ++j) {
        const float drop = j % 7 == 6 ? 80.0f : 0.0f;
        const velocity_pair p{
            100.0f * static_cast<float>(j),
            1500.0f + 50.0f * static_cast<float>(j) + 10.0f * static_cast<float>(i) - drop};
        f.pairs[f.pair_count++] = p;
        widen_extremes(f, p);
        if (p.velocity < n.settings.window_velocity_min)
          n.settings.window_velocity_min = p.velocity;
        if (p.velocity > n.settings.window_velocity_max)
          n.settings.window_velocity_max = p.velocity;
      }
    }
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
