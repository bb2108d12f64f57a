// Iso-velocity lines and legend on the off-screen VGA screen. Functions and
// rows are chosen so that every lit pixel can be worked out by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "pc/graphics.h"
#include "pc/test_machine.h"
#include "section/iso_lines.h"

namespace {

velocity_function function_of(std::initializer_list<velocity_pair> pairs) {
  velocity_function f;
  for (const velocity_pair& p : pairs) {
    f.pairs[f.pair_count++] = p;
    widen_extremes(f, p);
  }
  return f;
}

class IsoLinesScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    test_install_machine("", driver_egavga);
    int16_t driver = detect;
    int16_t mode = 0;
    initgraph(&driver, &mode, "");
    ASSERT_EQ(graphresult(), gr_ok);
    layout.screen = rect16{0, 0, getmaxx(), getmaxy()};
    set_text(layout.title_line.text, "3 5 1991 * Tarnwick V0.2 * 14:07:09.33");
    layout.title_line.x = 320;
    layout.title_line.y = 4;
    area.viewport = rect16{50, 50, 549, 449};
    area.first_time_row = 9;
    area.last_time_row = 209;
  }
  void TearDown() override { closegraph(); }

  // Places functions at the given columns, in table order.
  void load(std::initializer_list<std::pair<int16_t, velocity_function>> functions) {
    settings.function_count = 0;
    for (const auto& [column, f] : functions) {
      area.function_columns[settings.function_count] = column;
      table[settings.function_count++] = f;
    }
  }

  void window(float tmin, float tend, float vmin, float vmax) {
    settings.window_time_start = tmin;
    settings.window_time_end = tend;
    settings.window_velocity_min = vmin;
    settings.window_velocity_max = vmax;
  }

  void levels(int16_t start, int16_t end, int16_t step) {
    settings.iso_start = start;
    settings.iso_end = end;
    settings.iso_increment = step;
  }

  void draw() {
    setviewport(0, 0, getmaxx(), getmaxy(), 1);
    draw_iso_lines(layout, area, settings, table, legend);
  }

  // Rows of the plot viewport lit in one viewport-relative column.
  std::set<int> lit_rows(int16_t column) const {
    std::set<int> rows;
    const frame_view frame = current_frame();
    const int x = area.viewport.left + column;
    for (int y = area.viewport.top; y <= area.viewport.bottom; ++y) {
      if (frame.pixels[y * frame.width + x] != 0) rows.insert(y - area.viewport.top);
    }
    return rows;
  }

  bool plot_blank() const {
    const frame_view frame = current_frame();
    for (int y = area.viewport.top; y <= area.viewport.bottom; ++y) {
      for (int x = area.viewport.left; x <= area.viewport.right; ++x) {
        if (frame.pixels[y * frame.width + x] != 0) return false;
      }
    }
    return true;
  }

  // The screen rows above the plot frame, where the title line stands.
  std::vector<uint8_t> title_strip() const {
    const frame_view frame = current_frame();
    const uint8_t* top = frame.pixels;
    return std::vector<uint8_t>(top, top + 12 * frame.width);
  }

  plot_layout layout{};
  section_plot_area area{};
  run_settings settings{};
  function_table table{};
  text_field<iso_legend_capacity> legend{};
};

TEST_F(IsoLinesScreen, DefaultLevelsAndLegendOverTheTitle) {
  // Window 0 to 3000 ms on rows 9 to 209: row = time * 200 / 3000 + 9.
  const velocity_function f = function_of({{0.0f, 1480.6f}, {3000.0f, 4520.2f}});
  load({{100, f}, {300, f}});
  window(0.0f, 3000.0f, 1480.6f, 4520.2f);
  levels(0, 20000, 1000);
  setcolor(5);
  rectangle(0, 0, getmaxx(), getmaxy());
  settextjustify(center_text, center_text);
  settextstyle(small_font, horiz_dir, 0);
  outtextxy(layout.title_line.x, layout.title_line.y, layout.title_line.text.data());
  draw();

  EXPECT_STREQ(legend.data(), "Min: 1480         Max: 4520         Inc: 1000");
  // Levels 1480, 2480, 3480, 4480 at 0, 986, 1973, 2960 ms.
  EXPECT_EQ(lit_rows(200), (std::set<int>{9, 74, 140, 206}));
  EXPECT_EQ(getpixel(200, 74), 5);  // drawn in the colour of entry, in the plot viewport
  EXPECT_EQ(getcolor(), 5);
  viewporttype view;
  getviewsettings(&view);
  EXPECT_EQ(view.left, area.viewport.left);
  EXPECT_EQ(view.top, area.viewport.top);
  EXPECT_EQ(view.right, area.viewport.right);
  EXPECT_EQ(view.bottom, area.viewport.bottom);

  // The title is gone and the border whole: the strip is the border and the
  // legend alone on a blank screen.
  const std::vector<uint8_t> drawn = title_strip();
  EXPECT_NE(std::count(drawn.begin(), drawn.end(), 5), 0);
  setviewport(0, 0, getmaxx(), getmaxy(), 1);
  clearviewport();
  rectangle(0, 0, getmaxx(), getmaxy());
  settextjustify(center_text, center_text);
  settextstyle(small_font, horiz_dir, 0);
  outtextxy(layout.title_line.x, layout.title_line.y, legend.data());
  EXPECT_EQ(drawn, title_strip());
}

TEST_F(IsoLinesScreen, NineLevelsOnTheirRows) {
  // Window 0 to 2000 ms: row = time / 10 + 9.
  const velocity_function f = function_of({{500.0f, 2000.0f}, {1500.0f, 3000.0f}});
  load({{100, f}, {300, f}});
  window(0.0f, 2000.0f, 1500.0f, 3500.0f);
  levels(0, 20000, 250);
  draw();
  EXPECT_EQ(lit_rows(200), (std::set<int>{9, 34, 59, 84, 109, 134, 159, 184, 209}));
}

TEST_F(IsoLinesScreen, RowsClampedToThePlotArea) {
  // Window 500 to 1500 ms: row = (time - 500) / 5 + 9. Levels 2000, 2500,
  // 3000 at 0, 1000 and 2000 ms: rows -91, 109, 309, drawn at 9, 109, 209.
  const velocity_function f = function_of({{0.0f, 2000.0f}, {2000.0f, 3000.0f}});
  load({{100, f}, {300, f}});
  window(500.0f, 1500.0f, 2000.0f, 3000.0f);
  levels(2000, 3000, 500);
  draw();
  EXPECT_EQ(lit_rows(200), (std::set<int>{9, 109, 209}));
  EXPECT_EQ(lit_rows(100), (std::set<int>{9, 109, 209}));
}

TEST_F(IsoLinesScreen, JoinedInTableOrderPassingOverFunctionsWithoutPairs) {
  // One level, 2000, met by each function's single pair: rows time / 5.
  const velocity_function empty = function_of({});
  const velocity_function a = function_of({{100.0f, 2000.0f}});  // row 20
  const velocity_function b = function_of({{500.0f, 2000.0f}});  // row 100
  const velocity_function c = function_of({{900.0f, 2000.0f}});  // row 180
  area.first_time_row = 0;
  area.last_time_row = 200;
  window(0.0f, 1000.0f, 1000.0f, 3000.0f);
  levels(2000, 2000, 100);
  load({{250, empty}, {100, a}, {250, empty}, {300, b}, {200, c}, {400, empty}});
  draw();
  // (100, 20) to (300, 100), then back to (200, 180).
  EXPECT_EQ(lit_rows(150), (std::set<int>{40}));
  EXPECT_EQ(lit_rows(250), (std::set<int>{80, 140}));
  EXPECT_EQ(lit_rows(200), (std::set<int>{60, 180}));
  EXPECT_TRUE(lit_rows(400).empty());
}

TEST_F(IsoLinesScreen, LegendAloneWhenThereIsNoLevel) {
  struct legend_case {
    const char* name;
    int16_t start, end, step;
    float vmin, vmax;
    int16_t function_count;
    const char* legend;
  };
  const legend_case cases[] = {
      {"step zero", 0, 20000, 0, 1500.0f, 3500.0f, 2, "Min: 1500         Max: 3500         Inc: 0"},
      {"negative step", 0, 20000, -250, 1500.0f, 3500.0f, 2,
       "Min: 1500         Max: 3500         Inc: -250"},
      // The last pair holds exactly VMAX, below the lowest level.
      {"start above the window", 3000, 20000, 1000, 1500.0f, 2990.5f, 2,
       "Min: 3000         Max: 2990         Inc: 1000"},
      {"no pair in the window", 0, 20000, 1000, 99999.0f, 0.0f, 2,
       "Min: 32767         Max: 0         Inc: 1000"},
      {"one function", 0, 20000, 250, 1500.0f, 3500.0f, 1,
       "Min: 1500         Max: 3500         Inc: 250"},
  };
  const velocity_function f = function_of({{500.0f, 2000.0f}, {1500.0f, 2990.5f}});
  for (const legend_case& c : cases) {
    SCOPED_TRACE(c.name);
    setviewport(0, 0, getmaxx(), getmaxy(), 1);
    clearviewport();
    load({{100, f}, {300, f}});
    settings.function_count = c.function_count;
    window(0.0f, 2000.0f, c.vmin, c.vmax);
    levels(c.start, c.end, c.step);
    draw();
    EXPECT_STREQ(legend.data(), c.legend);
    EXPECT_TRUE(plot_blank());
  }
}

}  // namespace
