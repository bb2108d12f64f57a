// The markers of the section view, compared pixel for pixel with markers
// drawn straight by the platform at positions worked out by hand.
#include "section/section_points.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "section/plot/axis_mapping.h"
#include "section/plot/plot_layout.h"
#include "section/section_layout.h"
#include "section_screen.h"

namespace {

// One expected marker, its centre counted from the corner of the plot viewport.
struct marker {
  int16_t x, y;
  bool square;
};

// All that the drawing needs. A test fills the table first, then lets lay_out work out the area
// from it, then draws.
struct points_scene {
  run_settings settings;
  function_table table{};
  plot_layout layout;
  section_plot_area area;
  readout_box box;
};

// VGA (or the driver) with a window of 0 to 1000 ms, function columns from
// labels 1..500.
points_scene scene(float t0 = 0.0f, float t1 = 1000.0f, int16_t driver = driver_egavga) {
  points_scene s;
  start_screen(driver);
  s.settings.window_time_start = t0;
  s.settings.window_time_end = t1;
  return s;
}

void add_function(points_scene& s, const char* label, std::vector<velocity_pair> pairs) {
  // Functions are stored in the order they are added, so the first one has function_columns[0].
  // Pairs are kept as given and not sorted by time.
  velocity_function& f = s.table[static_cast<std::size_t>(s.settings.function_count++)];
  set_text(f.label, label);
  for (const velocity_pair& p : pairs) f.pairs[static_cast<std::size_t>(f.pair_count++)] = p;
}

// Has to come after the last add_function, because the function columns are worked out from the
// table as it is then.
void lay_out(points_scene& s) {
  layout_section_view(s.settings, s.table, s.layout, s.area, s.box);
}

// Row of a time by hand: trunc((t - t0) * (last - first) / (t1 - t0) + first).
int16_t row_of(const points_scene& s, double t) {
  const double t0 = s.settings.window_time_start, t1 = s.settings.window_time_end;
  const int first = s.area.first_time_row, last = s.area.last_time_row;
  // With rows 10 to 110 and a window of 0 to 1000, time 255 gives 25.5 + 10 = 35.5, hence row 35.
  // Equal window ends would divide by zero, so the test of that case does not call this.
  return static_cast<int16_t>(std::trunc((t - t0) * (last - first) / (t1 - t0) + first));
}

// The plot viewport as it must look: cleared, then exactly these markers.
std::vector<uint8_t> expected_picture(const points_scene& s, const std::vector<marker>& markers) {
  const rect16& v = s.area.viewport;
  setviewport(v.left, v.top, v.right, v.bottom, 1);
  clearviewport();
  // The half-width is an integer division: a character width of 6 or 7 gives 3, and squares are
  // then 2 * 3 + 1 = 7 pixels wide.
  const int16_t r = static_cast<int16_t>(s.area.char_width / 2);
  for (const marker& m : markers) {
    if (m.square) {
      rectangle(static_cast<int16_t>(m.x - r), static_cast<int16_t>(m.y - r),
                static_cast<int16_t>(m.x + r), static_cast<int16_t>(m.y + r));
    } else {
      circle(m.x, m.y, r);
    }
  }
  return snapshot();
}

// Draws the expected picture first, then has the real code draw over it on the same screen and
// compares the two. The viewport must be left on the plot, with clipping on.
void expect_markers(points_scene& s, const std::vector<marker>& markers) {
  const std::vector<uint8_t> expected = expected_picture(s, markers);
  // Leftovers the drawing must clear.
  setviewport(0, 0, getmaxx(), getmaxy(), 1);
  // The expected markers are still on the screen, so without this diagonal a routine that drew
  // nothing at all would pass.
  line(s.area.viewport.left, s.area.viewport.top, s.area.viewport.right, s.area.viewport.bottom);
  draw_section_points(s.area, s.settings, s.table);
  EXPECT_EQ(differing_pixels(snapshot(), expected), 0);
  viewporttype view;
  getviewsettings(&view);
  EXPECT_EQ(view.left, s.area.viewport.left);
  EXPECT_EQ(view.bottom, s.area.viewport.bottom);
  EXPECT_EQ(view.clip, 1);
}

TEST(SectionPoints, SquareAfterAVelocityDropCircleOtherwise) {
  points_scene s = scene();
  // Going through the velocities, 2100 is a rise, 1900 a drop and 2200 a rise again, so only the
  // pair at 500 gets a square.
  add_function(s, "250", {{100, 2000}, {300, 2100}, {500, 1900}, {700, 2200}});
  // Equal velocities are no drop, so the second pair stays a circle.
  add_function(s, "1", {{100, 1500}, {200, 1500}});
  // 900 is lower than the 1500 stored before it but opens a new function, so it has nothing to
  // drop from.
  add_function(s, "500", {{400, 900}});
  // A function without pairs must add no marker.
  add_function(s, "300", {});
  lay_out(s);
  const int16_t c250 = s.area.function_columns[0];
  const int16_t c1 = s.area.first_location_column;
  const int16_t c500 = s.area.last_location_column;
  ASSERT_EQ(s.area.function_columns[1], c1);
  ASSERT_EQ(s.area.function_columns[2], c500);
  expect_markers(s, {{c250, row_of(s, 100), false},
                     {c250, row_of(s, 300), false},
                     {c250, row_of(s, 500), true},
                     {c250, row_of(s, 700), false},
                     {c1, row_of(s, 100), false},
                     {c1, row_of(s, 200), false},
                     {c500, row_of(s, 400), false}});
}

TEST(SectionPoints, WindowEndsAreInsideAndOutsidePairsStillCount) {
  points_scene s = scene(200.0f, 800.0f);
  // 100 lies before the window: not drawn, but its 3000 makes 250's 2000 a
  // square. 900 lies after it.
  add_function(s, "100", {{100, 3000}, {250, 2000}, {200, 2500}, {800, 2600}, {900, 100}});
  lay_out(s);
  const int16_t x = s.area.function_columns[0];
  // Both window ends fall exactly on the edge rows, which is why the markers below can name those
  // rows directly.
  EXPECT_EQ(row_of(s, 200), s.area.first_time_row);
  EXPECT_EQ(row_of(s, 800), s.area.last_time_row);
  expect_markers(s, {{x, row_of(s, 250), true},
                     {x, s.area.first_time_row, false},
                     {x, s.area.last_time_row, false}});
}

TEST(SectionPoints, EqualWindowEndsPutPointsOnTheFirstRow) {
  points_scene s = scene(500.0f, 500.0f);
  // 500 is both ends of the window and counts as inside; 600 lies outside and is not drawn.
  add_function(s, "1", {{500, 2000}, {600, 2100}});
  lay_out(s);
  expect_markers(s, {{s.area.first_location_column, s.area.first_time_row, false}});
}

// Bounding box of the lit pixels of an absolute rectangle.
struct ink_extent {
  // The start values lie beyond any screen coordinate, so the first lit pixel sets all four sides.
  // If nothing is lit they stay, and the comparisons with them fail.
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
};

// Scans a square of 2 * reach + 1 pixels a side, so other ink within reach of the centre would
// widen the result.
ink_extent ink_around(int cx, int cy, int reach) {
  ink_extent e;
  for (int y = cy - reach; y <= cy + reach; ++y) {
    for (int x = cx - reach; x <= cx + reach; ++x) {
      if (pixel_at(x, y) == 0) continue;
      e.left = std::min(e.left, x), e.right = std::max(e.right, x);
      e.top = std::min(e.top, y), e.bottom = std::max(e.bottom, y);
    }
  }
  return e;
}

TEST(SectionPoints, CirclesAreRoundOnEveryAdapterAndSquaresKeepTheirSize) {
  const struct {
    int16_t driver;
    // Rows are twice the y radius plus one: 1 gives 3, 2 gives 5 and 3 gives 7. Squares are drawn
    // in plain pixels and stay 7 by 7 on all three adapters.
    int circle_rows;  // radius 3: y radius 1 (CGA), 2 (Hercules), 3 (VGA)
  } cases[] = {{driver_cga, 3}, {driver_hercules, 5}, {driver_egavga, 7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.driver);
    points_scene s = scene(0.0f, 1000.0f, c.driver);
    add_function(s, "100", {{200, 2000}, {600, 1000}});  // a circle, then a square
    lay_out(s);
    // The row counts above hold for radius 3 only, so another character width ends the test here.
    ASSERT_EQ(s.area.char_width / 2, 3);
    draw_section_points(s.area, s.settings, s.table);
    // Columns and rows are relative to the viewport while the pixels are read by absolute
    // position, so its corner is added.
    const int x = s.area.viewport.left + s.area.function_columns[0];
    const ink_extent circle_ink = ink_around(x, s.area.viewport.top + row_of(s, 200), 6);
    EXPECT_EQ(circle_ink.left, x - 3);
    EXPECT_EQ(circle_ink.right, x + 3);
    EXPECT_EQ(circle_ink.bottom - circle_ink.top + 1, c.circle_rows);
    const ink_extent square_ink = ink_around(x, s.area.viewport.top + row_of(s, 600), 6);
    EXPECT_EQ(square_ink.right - square_ink.left + 1, 7);
    EXPECT_EQ(square_ink.bottom - square_ink.top + 1, 7);
  }
}

TEST(SectionPoints, CharacterWidthOneGivesOnePixelMarkers) {
  points_scene s = scene(0.0f, 100.0f);
  add_function(s, "1", {{0, 2000}, {100, 1000}});  // a circle, then a square
  // The area is filled in by hand instead of by lay_out, to get a character width of one.
  s.area.viewport = {100, 100, 300, 300};
  s.area.first_time_row = 10;
  s.area.last_time_row = 110;
  s.area.function_columns[0] = 20;
  s.area.char_width = 1;
  draw_section_points(s.area, s.settings, s.table);
  // 1 / 2 is 0, so circle and square both shrink to their centre. Column 20 lies at 100 + 20 =
  // 120, and rows 10 and 110 at 110 and 210; the count over the whole screen rules out other ink.
  EXPECT_EQ(set_pixels_in(0, 0, getmaxx(), getmaxy()), 2);
  EXPECT_NE(pixel_at(120, 110), 0);
  EXPECT_NE(pixel_at(120, 210), 0);
}

}  // namespace
