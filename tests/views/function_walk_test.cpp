// Walking from function to function in the function view (Ctrl+Right and
// Ctrl+Left, in scripts 0 0x74 and 0 0x73), driven by the section view's
// stage: the order of the columns, the view as F7 would open it, the
// interval curve kept, the ends, a visit of its own for undo, and the
// section cursor on the column of the function shown last.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "funcedit/function_editor.h"
#include "section/graphic_stage.h"
#include "section/section_layout.h"
#include "section_screen.h"

namespace {

const std::string f5("\0?", 2), f8("\0B", 2), next("\0t", 2), previous("\0s", 2);
const std::string undo = "\x1a";

// Labels 480, 41, 250, 300 in table order over CDPs 1 to 500: left to right
// the columns are 41 (index 1, column 52, under the cursor's 50), 250, 300,
// 480.
struct walk_run {
  run_settings settings;
  section_edit edit;

  walk_run() {
    settings.window_time_start = 0.0f;
    settings.window_time_end = 4000.0f;
    edit.settings = &settings;
    add("480", {{0, 1500}, {4000, 3500}});
    add("41", {{0, 1600}, {2000, 2400}, {4000, 3000}});
    add("250", {{100, 1700}, {1500, 2600}, {3000, 2500}, {3900, 3400}});
    add("300", {{0, 1500}, {3000, 3200}});
  }
  void add(const char* label, std::vector<velocity_pair> pairs) {
    velocity_function& f = edit.table[static_cast<std::size_t>(settings.function_count++)];
    set_text(f.label, label);
    for (const velocity_pair& p : pairs) {
      f.pairs[static_cast<std::size_t>(f.pair_count++)] = p;
      widen_extremes(f, p);
    }
  }
  // Runs the stage on keys; returns the printed copies' pictures.
  std::vector<std::vector<uint8_t>> run(const std::string& keys) {
    test_install_machine(keys, driver_egavga);
    run_graphic_stage(edit);
    std::vector<std::vector<uint8_t>> pictures;
    for (const printed_job& job : test_printed_jobs()) pictures.push_back(job.pixels);
    return pictures;
  }
};

// The picture of F5 in the function view of f opened alone, as F7 opens it.
std::vector<uint8_t> view_alone(velocity_function f, const std::string& keys) {
  test_install_machine(keys + f5 + "q", driver_egavga);
  int16_t d = detect, m = 0;
  initgraph(&d, &m, "");
  readout_box box;
  function_editor(f, box);
  const std::vector<printed_job>& jobs = test_printed_jobs();
  return jobs.empty() ? std::vector<uint8_t>{} : jobs.back().pixels;
}

TEST(function_walk, ctrl_arrows_open_the_neighbours_in_the_order_of_the_columns) {
  const walk_run line;
  const struct {
    std::string walk;
    std::size_t shown;  // table index of the function printed
  } cases[] = {
      {"", 1},
      {next, 2},
      {next + next, 3},
      {next + next + next, 0},
      {next + next + next + next, 0},  // the right end: nothing happens
      {previous, 1},                   // the left end
      {next + next + previous, 2},
      {"t", 2},  // the typed character of Ctrl+Right's code
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.walk);
    walk_run s;
    const auto pictures = s.run("A" + c.walk + f5 + "q");
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0], view_alone(line.edit.table[c.shown], ""));
  }
}

TEST(function_walk, the_interval_curve_stays_as_it_was) {
  const walk_run line;
  walk_run on;
  const auto with_curve = on.run("A" + f8 + next + f5 + next + f8 + f5 + "q");
  ASSERT_EQ(with_curve.size(), 2u);
  EXPECT_EQ(with_curve[0], view_alone(line.edit.table[2], f8));
  EXPECT_EQ(with_curve[1], view_alone(line.edit.table[3], ""));
  EXPECT_NE(with_curve[0], view_alone(line.edit.table[2], ""));
}

// Each function walked to is a visit of its own: Ctrl+Z there reaches only
// its own edits; back in the section view Ctrl+Z reaches them all.
TEST(function_walk, every_function_opened_is_a_visit_of_its_own) {
  const walk_run line;
  const int16_t count = line.edit.table[1].pair_count;
  const struct {
    std::string keys;
    int16_t pairs;  // of function 41 after the run
  } cases[] = {
      {"A>" + next + previous + "q", static_cast<int16_t>(count + 1)},
      {"A>" + next + previous + undo + "q", static_cast<int16_t>(count + 1)},
      {"A>" + next + previous + undo + "q" + undo, count},
      {"A" + next + previous + ">" + undo + "q", count},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    walk_run s;
    s.run(c.keys);
    EXPECT_EQ(s.edit.table[1].pair_count, c.pairs);
  }
}

// Q after a walk: the section screen drawn anew with the cursor on the
// column of the function shown last (its row kept); without a walk the
// screen comes back without the cursor, as ever.
TEST(function_walk, q_leaves_the_cursor_on_the_column_of_the_function_shown_last) {
  walk_run s;
  const screen_metrics m = start_screen(driver_egavga);
  plot_layout layout;
  section_plot_area area;
  readout_box box;
  layout_section_view(s.settings, s.edit.table, layout, area, box);
  const int left = area.viewport.left, top = area.viewport.top, r = m.w;
  const auto circle_at = [&](int x, int y) {
    return pixel_at(left + x + r, top + y) != 0 && pixel_at(left + x - r, top + y) != 0 &&
           pixel_at(left + x, top + y) == 0;
  };
  const int16_t column_300 = area.function_columns[3];

  s.run("A" + next + next + "q");
  EXPECT_TRUE(circle_at(column_300, 50));
  EXPECT_FALSE(circle_at(50, 50));
  // F7 there opens 300 again.
  walk_run again;
  const auto pictures = again.run("A" + next + next + "qA" + f5 + "q");
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_EQ(pictures[0], view_alone(s.edit.table[3], ""));

  walk_run stayed;
  stayed.run("Aq");
  EXPECT_FALSE(circle_at(50, 50));
  EXPECT_FALSE(circle_at(area.function_columns[1], 50));

  walk_run back;
  back.run("A" + next + previous + "q");
  EXPECT_TRUE(circle_at(area.function_columns[1], 50)) << "walked back to 41, onto its column";
}

}  // namespace
