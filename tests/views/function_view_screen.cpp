// The function view on the off-screen screen: its layout, the curve's
// points, lines and markers, zero spans, long labels and the refresh of the
// end labels.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "funcedit/function_view.h"
#include "section/plot/plot_frame.h"
#include "views/function_screen.h"
#include "views/pair_edit_fixture.h"

namespace {

struct opened_view {
  plot_layout layout;
  function_plot_area area;
};

// Opens the view of f as the editor does: layout, frame, curve.
opened_view open_view(const velocity_function& f) {
  opened_view v;
  set_text(v.layout.footer.text, " ");
  layout_function_view(f, v.layout, v.area);
  draw_plot_frame(v.layout);
  draw_function_curve(v.layout, v.area, f);
  return v;
}

std::string label(const axis_annotation& axis, int i) {
  return std::string(text_of(axis.end_labels[static_cast<std::size_t>(i)]));
}

TEST(function_view_layout, geometry_and_texts_on_every_adapter) {
  for (int16_t driver : {driver_egavga, driver_cga, driver_hercules}) {
    SCOPED_TRACE(driver);
    open_test_screen("", driver);
    const view_geometry g = expected_geometry();
    plot_layout layout;
    function_plot_area area;
    layout_function_view(function_of({{0, 1500}, {4000, 3000}}), layout, area);

    EXPECT_EQ(area.viewport.left, g.left);
    EXPECT_EQ(area.viewport.top, g.top);
    EXPECT_EQ(area.viewport.right, g.right);
    EXPECT_EQ(area.viewport.bottom, g.bottom);
    EXPECT_EQ(area.first_velocity_column, g.first_column);
    EXPECT_EQ(area.last_velocity_column, g.last_column);
    EXPECT_EQ(area.first_time_row, g.first_row);
    EXPECT_EQ(area.last_time_row, g.last_row);
    EXPECT_EQ(area.char_width, g.w);
    EXPECT_EQ(area.char_height, g.h);

    EXPECT_EQ(text_of(layout.horizontal_axis.name.text), "Velocity");
    EXPECT_EQ(text_of(layout.vertical_axis.name.text), "Time (ms)");
    EXPECT_EQ(label(layout.horizontal_axis, 0), " 1500");
    EXPECT_EQ(label(layout.horizontal_axis, 1), " 3000");
    EXPECT_EQ(label(layout.vertical_axis, 0), "    0");
    EXPECT_EQ(label(layout.vertical_axis, 1), " 4000");
    // Five characters: both time labels start at W.
    EXPECT_EQ(layout.vertical_axis.label_anchors[0].x, g.w);
    EXPECT_EQ(layout.vertical_axis.label_anchors[1].x, g.w);
    EXPECT_EQ(layout.vertical_axis.label_anchors[0].y, 6 * g.h);
    EXPECT_EQ(layout.vertical_axis.label_anchors[1].y, g.my - 3 * g.h);
    EXPECT_EQ(layout.horizontal_axis.label_anchors[0].x, 8 * g.w + 2);
    EXPECT_EQ(layout.horizontal_axis.label_anchors[1].x, g.mx - 3 * g.w - 1);
    EXPECT_EQ(text_of(layout.title_line.text), "3 5 1991 * Tarnwick V0.2 * 14:07:09.33");

    viewporttype view;
    getviewsettings(&view);
    EXPECT_EQ(view.left, g.left);
    EXPECT_EQ(view.bottom, g.bottom);
  }
}

// Table order: across the first row from the lowest to the highest
// velocity, then down to the middle column on the last row.
const velocity_function three_points = function_of({{1000, 1000}, {1000, 3000}, {4000, 2000}});

TEST(function_view_curve, markers_at_their_columns_and_rows) {
  open_test_screen("");
  const view_geometry g = expected_geometry();
  open_view(three_points);
  const int r = g.h / 2;
  const int middle = (g.last_column - g.first_column) / 2 + g.first_column;
  const int columns[3] = {g.first_column, g.last_column, middle};
  const int rows[3] = {g.first_row, g.first_row, g.last_row};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const int x = g.left + columns[i];
    const int y = g.top + rows[i];
    EXPECT_NE(screen_pixel(x, y - r), 0);
    EXPECT_NE(screen_pixel(x, y + r), 0);
    EXPECT_EQ(screen_pixel(x, y - r - 1), 0);
    EXPECT_EQ(screen_pixel(x, y + r + 1), 0);
  }
}

TEST(function_view_curve, markers_are_round_on_every_adapter) {
  const struct {
    int16_t driver;
    int y_radius;  // of the marker radius H / 2 = 4
  } cases[] = {{driver_cga, 2}, {driver_hercules, 3}, {driver_egavga, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.driver);
    open_test_screen("", c.driver);
    const view_geometry g = expected_geometry();
    open_view(three_points);
    ASSERT_EQ(g.h / 2, 4);
    // The first point: its joining line leaves along its row to the right.
    const int x = g.left + g.first_column;
    const int y = g.top + g.first_row;
    EXPECT_NE(screen_pixel(x - 4, y), 0);
    EXPECT_EQ(screen_pixel(x - 5, y), 0);
    EXPECT_NE(screen_pixel(x, y - c.y_radius), 0);
    EXPECT_NE(screen_pixel(x, y + c.y_radius), 0);
    EXPECT_EQ(screen_pixel(x, y - c.y_radius - 1), 0);
    EXPECT_EQ(screen_pixel(x, y + c.y_radius + 1), 0);
  }
}

TEST(function_view_curve, dotted_joining_lines_and_solid_markers) {
  open_test_screen("");
  const view_geometry g = expected_geometry();
  open_view(three_points);
  const int r = g.h / 2;
  const int y = g.top + g.first_row;
  int set = 0;
  int unset = 0;
  for (int x = g.left + g.first_column + r + 1; x < g.left + g.last_column - r; ++x) {
    (screen_pixel(x, y) != 0 ? set : unset) += 1;
    EXPECT_EQ(screen_pixel(x, y - 1), 0) << x;
    EXPECT_EQ(screen_pixel(x, y + 1), 0) << x;
  }
  EXPECT_GT(set, 0);
  EXPECT_GT(unset, 0);

  // The lower half of the last marker, which no line enters, is the lower
  // half of a solid circle of radius H / 2.
  const int cx = g.left + (g.last_column - g.first_column) / 2 + g.first_column;
  const int cy = g.top + g.last_row;
  std::vector<uint8_t> drawn;
  for (int dy = 1; dy <= r + 1; ++dy) {
    for (int dx = -r - 1; dx <= r + 1; ++dx) drawn.push_back(screen_pixel(cx + dx, cy + dy));
  }
  setviewport(0, 0, getmaxx(), getmaxy(), 1);
  clearviewport();
  setlinestyle(solid_line, 0, norm_width);
  circle(static_cast<int16_t>(cx), static_cast<int16_t>(cy), static_cast<int16_t>(r));
  std::vector<uint8_t> solid;
  int solid_count = 0;
  for (int dy = 1; dy <= r + 1; ++dy) {
    for (int dx = -r - 1; dx <= r + 1; ++dx) {
      solid.push_back(screen_pixel(cx + dx, cy + dy));
      solid_count += solid.back() != 0;
    }
  }
  EXPECT_GE(solid_count, 2 * r);
  EXPECT_EQ(drawn, solid);
}

TEST(function_view_curve, drawn_in_the_current_colour_and_line_settings_kept) {
  open_test_screen("");
  const view_geometry g = expected_geometry();
  plot_layout layout;
  function_plot_area area;
  layout_function_view(three_points, layout, area);
  setcolor(5);
  setlinestyle(solid_line, 0, thick_width);
  draw_function_curve(layout, area, three_points);

  EXPECT_EQ(getcolor(), 5);
  linesettingstype lines;
  getlinesettings(&lines);
  EXPECT_EQ(lines.linestyle, solid_line);
  EXPECT_EQ(lines.thickness, thick_width);
  EXPECT_EQ(screen_pixel(g.left + g.first_column, g.top + g.first_row - g.h / 2), 5);
  // Markers are drawn with thickness 1: one pixel outside the ring is blank.
  EXPECT_EQ(screen_pixel(g.left + g.first_column, g.top + g.first_row - g.h / 2 - 1), 0);
  viewporttype view;
  getviewsettings(&view);
  EXPECT_EQ(view.left, g.left);
  EXPECT_EQ(view.top, g.top);
}

TEST(function_view_curve, zero_spans_draw_on_the_middle_of_the_axis) {
  open_test_screen("");
  const view_geometry g = expected_geometry();
  const int r = g.h / 2;
  const int middle_column = (g.first_column + g.last_column) / 2;
  const int middle_row = (g.first_row + g.last_row) / 2;

  open_view(function_of({{2000, 2500}}));
  const int x = g.left + middle_column;
  const int y = g.top + middle_row;
  EXPECT_NE(screen_pixel(x - r, y), 0);
  EXPECT_NE(screen_pixel(x + r, y), 0);
  EXPECT_NE(screen_pixel(x, y - r), 0);
  EXPECT_NE(screen_pixel(x, y + r), 0);
  EXPECT_EQ(screen_pixel(g.left + g.first_column, g.top + g.first_row - r), 0);

  // One velocity, two times: both on the middle column, on the first and
  // the last row.
  open_view(function_of({{1000, 2500}, {3000, 2500}}));
  EXPECT_NE(screen_pixel(x, g.top + g.first_row - r), 0);
  EXPECT_NE(screen_pixel(x, g.top + g.last_row + r), 0);
  EXPECT_EQ(screen_pixel(g.left + g.first_column, g.top + g.first_row - r), 0);
}

TEST(function_view_curve, points_are_limited_at_the_high_end_only) {
  // Extremes narrower than the pairs: velocity 500 lies left of the first
  // column and stays there (clipped); 5000 lies beyond the last column and
  // is drawn on it.
  open_test_screen("");
  const view_geometry g = expected_geometry();
  velocity_function f = function_of({{1000, 500}, {2000, 5000}});
  f.velocity_min = 1000;
  f.velocity_max = 3000;
  open_view(f);
  const int r = g.h / 2;
  EXPECT_NE(screen_pixel(g.left + g.last_column, g.top + g.last_row + r), 0);
  EXPECT_NE(screen_pixel(g.left + g.last_column + r, g.top + g.last_row), 0);
  EXPECT_EQ(screen_pixel(g.left + g.first_column, g.top + g.first_row - r), 0);
  EXPECT_EQ(screen_pixel(g.left + g.first_column, g.top + g.first_row + r), 0);
}

TEST(function_view_curve, spans_are_single_precision) {
  // The float 0.571905375 is 0.57190537452..., so the span is
  // 640.70934462547..., which a float holds as 640.70935058...: divided by
  // that, the pair at both maxima falls just short of the last column and
  // row, and is truncated onto the pixel before.
  open_test_screen("");
  const view_geometry g = expected_geometry();
  const float low = 0.571905375f;
  const float high = 641.28125f;
  const float span = high - low;
  // The position rule for the pair on the maximum of an axis.
  auto pixel_of_maximum = [&](int first, int last) {
    const double exact = static_cast<double>(high) - static_cast<double>(low);
    return static_cast<int>(exact * (last - first) / static_cast<double>(span) + first);
  };
  const int column = pixel_of_maximum(g.first_column, g.last_column);
  const int row = pixel_of_maximum(g.first_row, g.last_row);
  ASSERT_EQ(column, g.last_column - 1);
  ASSERT_EQ(row, g.last_row - 1);

  open_view(function_of({{low, low}, {high, high}}));
  const int r = g.h / 2;
  const int x = g.left + column;
  const int y = g.top + row;
  EXPECT_NE(screen_pixel(x + r, y), 0);
  EXPECT_EQ(screen_pixel(x + r + 1, y), 0);
  EXPECT_NE(screen_pixel(x - r, y), 0);
  EXPECT_NE(screen_pixel(x, y + r), 0);
  EXPECT_EQ(screen_pixel(x, y + r + 1), 0);
}

TEST(function_view_curve, long_labels_are_kept_whole_or_fit_left_of_the_ticks) {
  open_test_screen("");
  const view_geometry g = expected_geometry();
  const float huge = 3.0e38f;
  const opened_view v = open_view(function_of({{-12345, 1000}, {1234567, huge}}));
  char expected_velocity[64];
  std::snprintf(expected_velocity, sizeof expected_velocity, "%5.0f", static_cast<double>(huge));
  EXPECT_EQ(label(v.layout.horizontal_axis, 1), expected_velocity);
  EXPECT_EQ(label(v.layout.vertical_axis, 0), "-12345");
  EXPECT_EQ(v.layout.vertical_axis.label_anchors[0].x, 0);
  EXPECT_EQ(label(v.layout.vertical_axis, 1), "1e+06");
  EXPECT_EQ(v.layout.vertical_axis.label_anchors[1].x, g.w);
  // The pair at both maxima lies on the last column and row.
  EXPECT_NE(screen_pixel(g.left + g.last_column, g.top + g.last_row + g.h / 2), 0);
}

TEST(function_view_curve, end_labels_are_refreshed_after_a_change) {
  open_test_screen("");
  const velocity_function before = function_of({{0, 1000}, {2000, 3000}, {4000, 2000}});
  const velocity_function after = function_of({{0, 1000}, {4000, 2000}});

  opened_view v = open_view(before);
  const std::vector<uint8_t> before_screen = screen_pixels();
  draw_function_curve(v.layout, v.area, after);
  EXPECT_EQ(label(v.layout.horizontal_axis, 1), " 2000");
  const std::vector<uint8_t> refreshed = screen_pixels();

  open_view(after);
  const std::vector<uint8_t> fresh = screen_pixels();
  EXPECT_NE(before_screen, fresh);
  EXPECT_EQ(refreshed, fresh);
}

TEST(function_view_curve, time_label_keeps_the_anchor_of_its_first_length) {
  // "-12345" has six characters and starts at 0; after its pair is gone the
  // label "  100" is drawn at that same place, the old text erased.
  open_test_screen("");
  const view_geometry g = expected_geometry();
  opened_view v = open_view(function_of({{-12345, 1000}, {100, 2000}, {4000, 3000}}));
  draw_function_curve(v.layout, v.area, function_of({{100, 2000}, {4000, 3000}}));
  const point16 anchor = v.layout.vertical_axis.label_anchors[0];
  EXPECT_EQ(label(v.layout.vertical_axis, 0), "  100");
  EXPECT_EQ(anchor.x, 0);

  // Between the screen border and the ticks at 6W, around the label row.
  auto band = [&] {
    std::vector<uint8_t> pixels;
    for (int y = anchor.y - g.h; y <= anchor.y + g.h; ++y)
      for (int x = 1; x < 6 * g.w; ++x) pixels.push_back(screen_pixel(x, y));
    return pixels;
  };
  const std::vector<uint8_t> shown = band();
  setviewport(0, 0, getmaxx(), getmaxy(), 1);
  clearviewport();
  settextstyle(small_font, horiz_dir, 0);
  settextjustify(left_text, center_text);
  outtextxy(0, anchor.y, "  100");
  EXPECT_EQ(shown, band());
}

TEST(function_view_curve, emptied_function_shows_its_starting_extremes) {
  open_test_screen("");
  const view_geometry g = expected_geometry();
  const opened_view v = open_view(velocity_function{});
  EXPECT_EQ(label(v.layout.horizontal_axis, 0), "99999");
  EXPECT_EQ(label(v.layout.horizontal_axis, 1), "    0");
  EXPECT_EQ(label(v.layout.vertical_axis, 0), "99999");
  EXPECT_EQ(label(v.layout.vertical_axis, 1), "    0");
  for (int y = g.top; y <= g.bottom; ++y) {
    for (int x = g.left; x <= g.right; ++x) ASSERT_EQ(screen_pixel(x, y), 0) << x << "," << y;
  }
}

}  // namespace
