// The readout box: its two lines drawn exactly as formatted by hand, the
// box blanked first, nothing outside it touched, and the box and the
// left/centre justification left current.
#include <gtest/gtest.h>

#include <vector>

#include "section/plot/cursor.h"
#include "section_screen.h"

namespace {

readout_box vga_box() {
  readout_box box;
  box.viewport = {499, 4, 604, 20};  // (maxx - 20W, H/2, maxx - 5W, 2H + H/2) for W 7, H 8
  return box;
}

// The screen as it must look: a line through the box's region and beyond,
// the box blanked and the two texts at (2, 4) and (2, 12), left-justified.
std::vector<uint8_t> expected_screen(const readout_box& box, const char* time_text,
                                     const char* velocity_text) {
  setviewport(0, 0, getmaxx(), getmaxy(), 1);
  clearviewport();
  line(480, 0, 630, 30);
  setviewport(box.viewport.left, box.viewport.top, box.viewport.right, box.viewport.bottom, 1);
  clearviewport();
  settextjustify(left_text, center_text);
  outtextxy(2, 4, time_text);
  outtextxy(2, 12, velocity_text);
  outtextxy(90, 8, "|");  // a probe drawn with the settings the box leaves
  return snapshot();
}

TEST(ReadoutBox, TimeAboveVelocityInTheirFormats) {
  const struct {
    float time, velocity;
    const char* time_text;
    const char* velocity_text;
  } cases[] = {
      {1234.6f, 2000.0f, "    TIME:  1235", "VELOCITY:  2000"},
      {0.0f, 99999.0f, "    TIME:     0", "VELOCITY: 99999"},
      {-12.4f, 123456.0f, "    TIME:   -12", "VELOCITY: 123456"},
  };
  for (const auto& c : cases) {
    start_screen(driver_egavga);
    readout_box box = vga_box();
    box.time = c.time;
    box.velocity = c.velocity;
    settextstyle(small_font, horiz_dir, 0);
    const std::vector<uint8_t> expected = expected_screen(box, c.time_text, c.velocity_text);
    setviewport(0, 0, getmaxx(), getmaxy(), 1);
    clearviewport();
    line(480, 0, 630, 30);
    settextjustify(center_text, center_text);
    show_readout(box);
    outtextxy(90, 8, "|");
    EXPECT_EQ(differing_pixels(snapshot(), expected), 0) << c.time_text;
    viewporttype view;
    getviewsettings(&view);
    EXPECT_EQ(view.left, box.viewport.left);
    EXPECT_EQ(view.top, box.viewport.top);
    EXPECT_EQ(view.right, box.viewport.right);
    EXPECT_EQ(view.bottom, box.viewport.bottom);
  }
}

}  // namespace
