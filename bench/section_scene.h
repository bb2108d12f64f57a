#pragma once
// The full table the section benchmarks draw, on the off-screen VGA screen.
#include <cstdio>

#include "data/run_settings.h"
#include "data/velocity_function.h"
#include "pc/graphics.h"
#include "pc/test_machine.h"

// Starts graphics off screen and fills 20 functions labelled 1 to 20 of 50
// pairs each, 0 to 4900 ms, velocities rising from 1500 (10 more for each
// later function) with a drop of 80 every seventh pair, so that both marker
// shapes are drawn; the window figures are set as the reader sets them.
inline void start_full_section(run_settings& settings, function_table& table) {
  test_install_machine("", driver_egavga);
  int16_t driver = detect;
  int16_t mode = 0;
  initgraph(&driver, &mode, "");
  set_text(settings.last_cdp, "20");
  settings.window_time_start = 0.0f;
  settings.window_time_end = 4900.0f;
  settings.window_velocity_min = extreme_min_start;
  settings.window_velocity_max = extreme_max_start;
  settings.function_count = max_functions;
  for (int i = 0; i < max_functions; ++i) {
    velocity_function& f = table[static_cast<std::size_t>(i)];
    std::snprintf(f.label.data(), f.label.size(), "%d", i + 1);
    for (int j = 0; j < max_pairs; ++j) {
      const float drop = j % 7 == 6 ? 80.0f : 0.0f;
      const velocity_pair p{
          100.0f * static_cast<float>(j),
          1500.0f + 50.0f * static_cast<float>(j) + 10.0f * static_cast<float>(i) - drop};
      f.pairs[static_cast<std::size_t>(f.pair_count++)] = p;
      widen_extremes(f, p);
      if (p.velocity < settings.window_velocity_min) settings.window_velocity_min = p.velocity;
      if (p.velocity > settings.window_velocity_max) settings.window_velocity_max = p.velocity;
    }
  }
}
