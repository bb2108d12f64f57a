// The function view's redraw (F2) of a function of 50 pairs, without and
// with the interval velocity curve (F8) over it, and the curve's layout
// alone: what the curve adds to every redraw while it is on.
#include <benchmark/benchmark.h>

#include "funcedit/function_view.h"
#include "funcedit/interval_curve.h"
#include "pc/graphics.h"
#include "pc/test_hooks.h"
#include "section/plot/plot_frame.h"

namespace {

// 50 pairs from 0 to 4900 ms, velocities rising with a wobble, so that
// layers fall inside the axis, beyond it and (the drops) unstable.
velocity_function fifty_pairs() {
  velocity_function f;
  for (int i = 0; i < max_pairs; ++i) {
    const velocity_pair p{100.0f * static_cast<float>(i), 1500.0f + 50.0f * static_cast<float>(i) +
                                                              ((i % 7 == 3) ? -400.0f : 0.0f)};
    f.pairs[static_cast<std::size_t>(f.pair_count++)] = p;
    widen_extremes(f, p);
  }
  return f;
}

struct opened_view {
  velocity_function function = fifty_pairs();
  plot_layout layout{};
  function_plot_area area{};
  opened_view() {
    graphics_install_off_screen(driver_egavga);
    int16_t driver = detect, mode = 0;
    initgraph(&driver, &mode, "");
    set_text(layout.footer.text, " ");
    layout_function_view(function, layout, area);
    draw_plot_frame(layout);
  }
  ~opened_view() { closegraph(); }
};

void redraw(benchmark::State& state) {
  opened_view v;
  const bool with_curve = state.range(0) != 0;
  for (auto _ : state) {
    draw_function_curve(v.layout, v.area, v.function);
    if (with_curve) draw_interval_curve(v.area, v.function);
    benchmark::DoNotOptimize(current_frame().pixels[0]);
  }
}
BENCHMARK(redraw)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void curve_layout_only(benchmark::State& state) {
  opened_view v;
  for (auto _ : state) {
    interval_curve_layout curve = lay_out_interval_curve(v.function, v.area);
    benchmark::DoNotOptimize(curve.count);
  }
}
BENCHMARK(curve_layout_only)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
