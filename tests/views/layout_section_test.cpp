// The section view's layout in closed form on every adapter and both line
// thicknesses, the function columns, the end labels and the title line.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "section/plot/axis_mapping.h"
#include "section/plot/plot_frame.h"
#include "section/plot/plot_layout.h"
#include "section/section_layout.h"
#include "section_screen.h"

namespace {

struct laid_out {
  screen_metrics m;
  plot_layout layout;
  section_plot_area area;
  readout_box box;
};

// The line style has to be set between starting the screen and the layout call:
// layout_section_view takes no thickness argument, yet the expected positions depend on it. The
// metrics in m come from start_screen, so expectations built on them do not lean on the layout
// under test.
laid_out lay_out(int16_t driver, int16_t thickness, const run_settings& settings,
                 const function_table& table) {
  laid_out r;
  r.m = start_screen(driver);
  setlinestyle(solid_line, 0, thickness);
  layout_section_view(settings, table, r.layout, r.area, r.box);
  return r;
}

// Sets the time window alone. The other settings keep their defaults, which is where the end
// labels 1 and 500 in the closed-form test come from.
run_settings window_settings(float start, float end) {
  run_settings s;
  s.window_time_start = start;
  s.window_time_end = end;
  return s;
}

// Uses EXPECT rather than ASSERT, so one failing run reports each wrong side; `what` names the
// rectangle in the message.
void expect_rect(const rect16& r, int left, int top, int right, int bottom, const char* what) {
  EXPECT_EQ(r.left, left) << what;
  EXPECT_EQ(r.top, top) << what;
  EXPECT_EQ(r.right, right) << what;
  EXPECT_EQ(r.bottom, bottom) << what;
}

void expect_point(const point16& p, int x, int y, const char* what) {
  EXPECT_EQ(p.x, x) << what;
  EXPECT_EQ(p.y, y) << what;
}

// The parameter is the pair of graphics driver and line thickness, in that order.
class LayoutClosedForm : public ::testing::TestWithParam<std::tuple<int16_t, int16_t>> {};

TEST_P(LayoutClosedForm, EveryPositionFollowsFromScreenFontAndThickness) {
  const auto [driver, t] = GetParam();
  const run_settings settings = window_settings(0.0f, 4000.0f);
  const laid_out r = lay_out(driver, t, settings, function_table{});
  const int w = r.m.w, h = r.m.h, maxx = r.m.maxx, maxy = r.m.maxy;
  const plot_layout& l = r.layout;

  expect_rect(l.screen, 0, 0, maxx, maxy, "screen");
  EXPECT_EQ(l.char_width, w);
  EXPECT_EQ(l.char_height, h);
  // The frame lies t pixels outside the plot viewport on each side, so a thicker line moves the
  // frame outwards and leaves the viewport where it is.
  expect_rect(l.frame, 7 * w - t, 5 * h - t, maxx - 2 * w + t, maxy - 2 * h + t, "frame");
  // Half the frame's extent is truncated before the near edge is added. With w 8, t 1 and maxx
  // 639, for example, the edges are 55 and 624, and 569 / 2 + 55 gives 339.
  const int cx = (maxx - 2 * w + t - (7 * w - t)) / 2 + 7 * w - t;
  const int cy = (maxy - 2 * h + t - (5 * h - t)) / 2 + 5 * h - t;
  // This vertical gap is counted in character widths, and the time axis name further down is set
  // off sideways by character heights. Exchanging w and h goes unnoticed on a font where the two
  // are equal.
  const int top_labels = 5 * h - t - 2 * w;

  EXPECT_STREQ(l.horizontal_axis.name.text.data(), "Location");
  EXPECT_EQ(l.horizontal_axis.name.x, cx);
  EXPECT_EQ(l.horizontal_axis.name.y, top_labels);
  EXPECT_STREQ(l.horizontal_axis.end_labels[0].data(), "1");
  EXPECT_STREQ(l.horizontal_axis.end_labels[1].data(), "500");
  expect_point(l.horizontal_axis.label_anchors[0], 8 * w + 2, top_labels, "first cdp label");
  expect_point(l.horizontal_axis.label_anchors[1], maxx - 3 * w + t - 2, top_labels,
               "last cdp label");
  expect_point(l.horizontal_axis.tick_anchors[0], 8 * w + 2, top_labels + h, "first cdp tick");
  expect_point(l.horizontal_axis.tick_anchors[1], maxx - 3 * w + t - 2, top_labels + h,
               "last cdp tick");

  EXPECT_STREQ(l.vertical_axis.name.text.data(), "Time (ms)");
  EXPECT_EQ(l.vertical_axis.name.x, 7 * w - t - 2 * h);
  EXPECT_EQ(l.vertical_axis.name.y, cy);
  EXPECT_STREQ(l.vertical_axis.end_labels[0].data(), "0");
  EXPECT_STREQ(l.vertical_axis.end_labels[1].data(), "4000");
  // Labels end against the tick at 6 * w: "0" has one character and starts at 5 * w, "4000" has
  // four and starts at 2 * w.
  expect_point(l.vertical_axis.label_anchors[0], 5 * w, 6 * h, "start time label");
  expect_point(l.vertical_axis.label_anchors[1], 2 * w, maxy - 3 * h, "end time label");
  expect_point(l.vertical_axis.tick_anchors[0], 6 * w, 6 * h, "start time tick");
  expect_point(l.vertical_axis.tick_anchors[1], 6 * w, maxy - 3 * h, "end time tick");

  EXPECT_EQ(l.title_line.x, cx);
  EXPECT_EQ(l.title_line.y, h / 2);
  EXPECT_EQ(l.footer.x, cx);
  EXPECT_EQ(l.footer.y, maxy - h);

  const section_plot_area& a = r.area;
  expect_rect(a.viewport, 7 * w, 5 * h, maxx - 2 * w, maxy - 2 * h, "plot viewport");
  // Columns and rows are relative to the viewport, whose corner is at 7 * w, 5 * h. On the screen
  // this column is 8 * w + 1, one pixel left of its tick anchor; the last column is also one left
  // of its tick, and both time rows are one below theirs.
  EXPECT_EQ(a.first_location_column, w + 1);
  EXPECT_EQ(a.last_location_column, maxx - 10 * w + t - 3);
  EXPECT_EQ(a.first_time_row, h + 1);
  EXPECT_EQ(a.last_time_row, maxy - 8 * h + 1);
  EXPECT_EQ(a.char_width, w);
  EXPECT_EQ(a.char_height, h);

  expect_rect(r.box.viewport, maxx - 20 * w, h / 2, maxx - 5 * w, 2 * h + h / 2, "readout box");
  // The two anchors are plain pixel numbers, expected to be the same for each driver and
  // thickness.
  expect_point(r.box.time_anchor, 2, 4, "TIME anchor");
  expect_point(r.box.velocity_anchor, 2, 12, "VELOCITY anchor");
  EXPECT_EQ(r.box.char_width, w);
  EXPECT_EQ(r.box.char_height, h);
}

// Three drivers by two thicknesses make six runs.
INSTANTIATE_TEST_SUITE_P(Adapters, LayoutClosedForm,
                         ::testing::Combine(::testing::Values(driver_cga, driver_egavga,
                                                              driver_hercules),
                                            ::testing::Values(int16_t{1}, int16_t{3})));

// `labels` and `fractions` run in parallel and must have the same length, since the loop reads one
// fraction for each label.
struct column_case {
  const char* name;
  const char* first_cdp;
  const char* last_cdp;
  std::vector<const char*> labels;
  // Column as a fraction num / den of the span from the first to the last
  // location column, truncated; den 0 means the first column.
  std::vector<std::pair<double, double>> fractions;
};

// A label counts by its leading decimal number: "200A" is 200, "0X64" is 0 and "1E2" is 100.
// "CDP300" has no leading number and counts as 0, which puts it at -100 / 200 of the span, left of
// the first column, because columns are not clamped.
TEST(LayoutColumns, ColumnsFollowLabelValuesNotTableOrder) {
  const column_case cases[] = {
      {"defaults", "1", "500", {"1", "500", "250"}, {{0, 499}, {499, 499}, {249, 499}}},
      {"out of order", "100", "300", {"300", "100", "200"}, {{200, 200}, {0, 200}, {100, 200}}},
      {"letters after digits", "100", "300", {"200A", "CDP300"}, {{100, 200}, {-100, 200}}},
      {"no hexadecimal", "0", "100", {"0X64"}, {{0, 100}}},
      {"exponent", "0", "100", {"1E2"}, {{100, 100}}},
      {"equal ends", "100", "100", {"100", "7", "300"}, {{0, 0}, {0, 0}, {0, 0}}},
  };
  for (const column_case& c : cases) {
    run_settings settings = window_settings(0.0f, 1000.0f);
    set_text(settings.first_cdp, c.first_cdp);
    set_text(settings.last_cdp, c.last_cdp);
    function_table table{};
    for (std::size_t i = 0; i < c.labels.size(); ++i) set_text(table[i].label, c.labels[i]);
    settings.function_count = static_cast<int16_t>(c.labels.size());
    const laid_out r = lay_out(driver_egavga, 1, settings, table);
    const int first = r.area.first_location_column;
    const int span = r.area.last_location_column - first;
    for (std::size_t i = 0; i < c.labels.size(); ++i) {
      const auto [num, den] = c.fractions[i];
      // Multiplying before dividing makes 499 / 499 land exactly on the span, and the truncation
      // is toward zero, before the first column is added. A span of 559 puts label 250 at 249 *
      // 559 / 499 = 278.9, so 278 past the first column.
      const int expected =
          den == 0 ? first : static_cast<int>(std::trunc(num * span / den)) + first;
      EXPECT_EQ(r.area.function_columns[i], expected) << c.name << ", label " << c.labels[i];
    }
  }
}

// The labels follow the window even where the requested time is -1. A text of more than six
// characters is shortened to one digit and an exponent: -250000 takes seven and becomes "-2e+05".
TEST(LayoutLabels, TimeLabelsShowTheWindowInUse) {
  const struct {
    const char* name;
    float requested_start, requested_end, window_start, window_end;
    const char* start_label;
    const char* end_label;
  } cases[] = {
      {"both from the data", -1.0f, -1.0f, 120.0f, 3480.0f, "120", "3480"},
      {"requested start rounds", 250.4f, -1.0f, 250.4f, 4000.0f, "250", "4000"},
      {"six places still fit", 0.0f, 999999.0f, 0.0f, 999999.0f, "0", "999999"},
      {"seven places shortened", 0.0f, 1234567.0f, 0.0f, 1234567.0f, "0", "1e+06"},
      {"negative and long", -1.0f, -1.0f, -250000.0f, 0.0f, "-2e+05", "0"},
  };
  for (const auto& c : cases) {
    run_settings settings = window_settings(c.window_start, c.window_end);
    settings.time_start = c.requested_start;
    settings.time_end = c.requested_end;
    const laid_out r = lay_out(driver_egavga, 1, settings, function_table{});
    const axis_annotation& axis = r.layout.vertical_axis;
    EXPECT_STREQ(axis.end_labels[0].data(), c.start_label) << c.name;
    EXPECT_STREQ(axis.end_labels[1].data(), c.end_label) << c.name;
    for (int i = 0; i < 2; ++i) {
      const int length = static_cast<int>(std::strlen(axis.end_labels[i].data()));
      // Six characters are the most that fit left of the tick: "-2e+05" starts at 0, and a seventh
      // character would start at -w, off the screen.
      EXPECT_EQ(axis.label_anchors[i].x, (6 - length) * r.m.w) << c.name;
      EXPECT_GE(axis.label_anchors[i].x, 0) << c.name;
    }
  }
}

TEST(LayoutLabels, LongLastLocationLabelEndsInsideTheScreen) {
  for (const char* label : {"500", "123456", "WWWWWWW"}) {
    run_settings settings = window_settings(0.0f, 1000.0f);
    set_text(settings.last_cdp, label);
    const laid_out r = lay_out(driver_cga, 1, settings, function_table{});
    const axis_annotation& axis = r.layout.horizontal_axis;
    EXPECT_STREQ(axis.end_labels[1].data(), label);
    // textwidth measures in the current font, so the small font is selected again in case the
    // layout left another one set.
    settextstyle(small_font, horiz_dir, 0);
    // The label is centred on its anchor, and half its width is rounded up so that an odd width is
    // not underestimated: 43 pixels count as 22.
    const int half = (textwidth(label) + 1) / 2;
    EXPECT_LE(axis.label_anchors[1].x + half, r.m.maxx - 2) << label;
    // The tick, and the last location column with it, stay in place.
    EXPECT_EQ(axis.tick_anchors[1].x, r.m.maxx - 3 * r.m.w - 1) << label;
    EXPECT_EQ(r.area.last_location_column, r.m.maxx - 10 * r.m.w - 2) << label;
  }
}

// The second reading settles the order as month, day, year, which 3 5 1991 alone would leave open.
// Date parts carry no leading zeros, while clock parts are padded to two digits, so 7 hundredths
// must read .07 and not .7.
TEST(TitleLine, DateBannerAndClockWithHundredths) {
  start_screen(driver_egavga);
  text_field<title_capacity> title{};
  test_set_clock(clock_reading{1991, 3, 5, 14, 7, 9, 33});
  compose_title_line(title);
  EXPECT_STREQ(title.data(), "3 5 1991 * Tarnwick V0.2 * 14:07:09.33");
  test_set_clock(clock_reading{2024, 12, 31, 9, 5, 3, 7});
  compose_title_line(title);
  EXPECT_STREQ(title.data(), "12 31 2024 * Tarnwick V0.2 * 09:05:03.07");
}

}  // namespace
