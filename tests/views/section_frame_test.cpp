// The section frame on screen: border, frame, texts at their anchors with
// their justification, a blank plot viewport, and long footers shortened
// visibly instead of running off the screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "section/plot/axis_mapping.h"
#include "section/plot/fitted_text.h"
#include "section/plot/plot_frame.h"
#include "section/plot/plot_layout.h"
#include "section/section_layout.h"
#include "section_screen.h"

namespace {

struct drawn_frame {
  screen_metrics m;
  plot_layout layout;
  section_plot_area area;
  readout_box box;
};

drawn_frame draw_frame(int16_t driver, const char* footer) {
  drawn_frame d;
  d.m = start_screen(driver);
  run_settings settings;
  settings.window_time_start = 0.0f;
  settings.window_time_end = 4000.0f;
  layout_section_view(settings, function_table{}, d.layout, d.area, d.box);
  set_text(d.layout.footer.text, footer);
  // Something inside the plot viewport that the frame must clear.
  const rect16& v = d.area.viewport;
  line(static_cast<int16_t>(v.left + 5), static_cast<int16_t>(v.top + 5),
       static_cast<int16_t>(v.left + 50), static_cast<int16_t>(v.top + 50));
  draw_plot_frame(d.layout);
  return d;
}

TEST(SectionFrame, OutlinesTextsAndABlankPlot) {
  const drawn_frame d = draw_frame(driver_egavga, "Current output file: out.iso");
  const int w = d.m.w, h = d.m.h, maxx = d.m.maxx, maxy = d.m.maxy;
  const rect16& f = d.layout.frame;
  const rect16& v = d.area.viewport;
  EXPECT_NE(pixel_at(0, 0), 0);
  EXPECT_NE(pixel_at(maxx, maxy), 0);
  EXPECT_NE(pixel_at(maxx / 2, 0), 0);
  EXPECT_NE(pixel_at(f.left, (f.top + f.bottom) / 2), 0);
  EXPECT_NE(pixel_at(f.right, f.bottom), 0);
  // The font's "-" ticks reach one pixel into the plot viewport's first
  // column; the points' clearing of the viewport takes that off again.
  EXPECT_EQ(set_pixels_in(v.left + 1, v.top, v.right, v.bottom), 0) << "plot viewport not blank";

  // Title and footer, centred on their anchors.
  const int cx = d.layout.title_line.x;
  EXPECT_GT(set_pixels_in(cx - 5 * w, 1, cx + 5 * w, h), 0) << "title line";
  EXPECT_GT(set_pixels_in(cx - 5 * w, maxy - h - h / 2, cx + 5 * w, maxy - h / 2), 0) << "footer";

  // The end time "4000" is drawn left-justified: it starts at 2W and ends
  // near 6W, where the "-" tick begins.
  const int end_row = maxy - 3 * h;
  EXPECT_EQ(set_pixels_in(1, end_row - h, 2 * w - 1, end_row + h), 0);
  EXPECT_GT(set_pixels_in(2 * w, end_row - h, 6 * w - 1, end_row + h), 0);
  EXPECT_GT(set_pixels_in(6 * w, end_row - 1, 7 * w - 2, end_row + 1), 0) << "tick";
  // "Time (ms)" turned upwards: taller than wide, left of the frame.
  const int name_x = d.layout.vertical_axis.name.x;
  const int name_y = d.layout.vertical_axis.name.y;
  EXPECT_GT(set_pixels_in(name_x, name_y - 3 * h, name_x + h, name_y - 2 * h), 0);
  EXPECT_EQ(set_pixels_in(name_x, name_y - 10 * h, f.left - 1, name_y - 8 * h), 0);
}

// The whole frame drawn straight by the platform from the formulas, then a
// probe text drawn with whatever settings the frame left: the vertical small
// font, left/centre justification, the whole screen as viewport.
TEST(SectionFrame, DrawnInOrderWithItsTextSettingsLeftInForce) {
  for (int16_t driver : {driver_cga, driver_egavga, driver_hercules}) {
    for (int16_t t : {int16_t{1}, int16_t{3}}) {
      const screen_metrics m = start_screen(driver);
      setlinestyle(solid_line, 0, t);
      const int16_t w = m.w, h = m.h, maxx = m.maxx, maxy = m.maxy;
      const int16_t left = static_cast<int16_t>(7 * w - t), top = static_cast<int16_t>(5 * h - t);
      const int16_t right = static_cast<int16_t>(maxx - 2 * w + t);
      const int16_t bottom = static_cast<int16_t>(maxy - 2 * h + t);
      const int16_t cx = static_cast<int16_t>((right - left) / 2 + left);
      const int16_t cy = static_cast<int16_t>((bottom - top) / 2 + top);
      const int16_t label_y = static_cast<int16_t>(top - 2 * w);
      const int16_t last_x = static_cast<int16_t>(right - w - 2);
      const int16_t start_row = static_cast<int16_t>(top + t + h);
      const int16_t end_row = static_cast<int16_t>(bottom - t - h);

      setviewport(0, 0, maxx, maxy, 1);
      clearviewport();
      rectangle(0, 0, maxx, maxy);
      rectangle(left, top, right, bottom);
      settextjustify(center_text, center_text);
      settextstyle(small_font, horiz_dir, 0);
      outtextxy(cx, static_cast<int16_t>(h / 2), "3 5 1991 * Tarnwick V0.2 * 14:07:09.33");
      outtextxy(cx, static_cast<int16_t>(maxy - h), "Current output file: a.iso");
      outtextxy(static_cast<int16_t>(8 * w + 2), label_y, "010");
      outtextxy(last_x, label_y, "300");
      outtextxy(static_cast<int16_t>(8 * w + 2), static_cast<int16_t>(label_y + h), "|");
      outtextxy(last_x, static_cast<int16_t>(label_y + h), "|");
      outtextxy(cx, label_y, "Location");
      settextjustify(left_text, center_text);
      outtextxy(static_cast<int16_t>(3 * w), start_row, "250");  // (6 - 3) W
      outtextxy(static_cast<int16_t>(2 * w), end_row, "4000");   // (6 - 4) W
      outtextxy(static_cast<int16_t>(6 * w), start_row, "-");
      outtextxy(static_cast<int16_t>(6 * w), end_row, "-");
      settextstyle(small_font, vert_dir, 0);
      outtextxy(static_cast<int16_t>(left - 2 * h), cy, "Time (ms)");
      outtextxy(200, 100, "Probe");
      const std::vector<uint8_t> expected = snapshot();

      start_screen(driver);
      setlinestyle(solid_line, 0, t);
      test_set_clock(clock_reading{1991, 3, 5, 14, 7, 9, 33});
      run_settings settings;
      set_text(settings.first_cdp, "010");
      set_text(settings.last_cdp, "300");
      settings.time_start = 250.4f;
      settings.window_time_start = 250.4f;
      settings.window_time_end = 4000.0f;
      plot_layout layout;
      section_plot_area area;
      readout_box box;
      layout_section_view(settings, function_table{}, layout, area, box);
      set_text(layout.footer.text, "Current output file: a.iso");
      setviewport(100, 100, 200, 200, 1);
      line(0, 0, 100, 100);  // left over inside the plot, to be cleared
      draw_plot_frame(layout);
      outtextxy(200, 100, "Probe");
      EXPECT_EQ(differing_pixels(snapshot(), expected), 0) << "driver " << driver << ", t " << t;
    }
  }
}

TEST(SectionFrame, LongFooterIsShortenedInsideTheBorder) {
  std::string footer = "Current output file: ";
  footer += std::string(80, 'n');
  footer += "...pts written: 1234567 to 7654321";
  for (int16_t driver : {driver_cga, driver_egavga, driver_hercules}) {
    const drawn_frame d = draw_frame(driver, footer.c_str());
    const int h = d.m.h, maxy = d.m.maxy;
    const int band_top = maxy - h - h / 2, band_bottom = maxy - h / 2;
    EXPECT_GT(set_pixels_in(2, band_top, d.m.maxx - 2, band_bottom), 0);
    EXPECT_EQ(set_pixels_in(1, band_top, 1, band_bottom), 0) << driver;
    EXPECT_EQ(set_pixels_in(d.m.maxx - 1, band_top, d.m.maxx - 1, band_bottom), 0) << driver;

    char shown[fitted_text_capacity];
    settextstyle(small_font, horiz_dir, 0);
    fit_centred_text(footer.c_str(), d.layout.footer.x, d.m.maxx, shown);
    const std::string s = shown;
    EXPECT_EQ(s.rfind("Current output file: nnn", 0), 0u) << s;
    EXPECT_NE(s.find('~'), std::string::npos) << s;
    EXPECT_EQ(s.substr(s.size() - 18), "1234567 to 7654321") << s;
  }
}

TEST(SectionFrame, FittingTextKeepsTextsThatFit) {
  start_screen(driver_egavga);
  char shown[fitted_text_capacity];
  fit_centred_text("Current output file: out.def...pts written: 1 to 500", 320, 639, shown);
  EXPECT_STREQ(shown, "Current output file: out.def...pts written: 1 to 500");
  fit_centred_text("", 320, 639, shown);
  EXPECT_STREQ(shown, "");
}

}  // namespace
