// The help pages of the section view: every line at its y, one key read
// between the pages and none after the second.
#include "section/section_help.h"

#include <gtest/gtest.h>

#include <vector>

#include "pc/keyboard.h"
#include "section_screen.h"

namespace {

// A line of help as it must appear, with y counted from the top of the plot viewport.
struct help_line {
  int16_t y;  // for a line step of 8
  const char* text;
};

// Lines follow each other at 8, but the blank line has 10 before and after it: 74, 84, 94.
const std::vector<help_line> page_one{
    {10, "F1:         Display this info."},
    {18, "F2:         Redraw the data points."},
    {26, "F3:         Draw isovelocity contour lines over the data points."},
    {34, "<SHIFT> F3: Draw isovelocity contour lines with no data points."},
    {42, "F4:         Select a T/V point to move in time."},
    {50, "<SHIFT> F4: Place a T/V point in time."},
    {58, "F5:         Dump screen to the printer (CGA only)."},
    {66, "F6:         Write current screen to an output file."},
    {74, "F7:         Edit individual velocity functions."},
    {84, " "},
    {94, "Press any key to continue..."},
};

const std::vector<help_line> page_two{
    {10, "UP arrow:    Move cursor up one unit."},
    {18, "DOWN arrow:  Move cursor down one unit."},
    {26, "RIGHT arrow: Move cursor right one unit."},
    {34, "LEFT arrow:  Move cursoe left one unit."},
    {44, " "},
    {54, "U or <SHIFT> UP arrow:    Move cursor up ten units."},
    {62, "D or <SHIFT> DOWN arrow:  Move cursor down ten units."},
    {70, "R or <SHIFT> RIGHT arrow: Move cursor right ten units."},
    {78, "L or <SHIFT> LEFT arrow:  Move cursor left ten units."},
    {88, " "},
    {98, "Arrow keys separate from the keypad on enhanced keyboards will"},
    {106, "move the cursor one unit in the appropriate direction."},
};

// Help positions are relative to this viewport: y 10 lies on screen row 50, and the texts' x of
// 100 on column 149.
void plot_viewport() {
  setviewport(49, 40, 625, 463, 1);
}

// Draws the page with platform calls alone, so the picture does not depend on the code under test.
// Its text settings stay in force afterwards.
std::vector<uint8_t> expected_page(const std::vector<help_line>& page) {
  plot_viewport();
  clearviewport();
  settextstyle(small_font, horiz_dir, 0);
  settextjustify(left_text, center_text);
  for (const help_line& l : page) outtextxy(100, l.y, l.text);
  return snapshot();
}

TEST(SectionHelp, BothPagesLineByLine) {
  start_screen(driver_egavga);
  // Both pictures are taken before the help code draws, since making them uses the same screen.
  const std::vector<uint8_t> one = expected_page(page_one);
  const std::vector<uint8_t> two = expected_page(page_two);
  plot_viewport();
  clearviewport();
  draw_section_help_page(1, 8);
  EXPECT_EQ(differing_pixels(snapshot(), one), 0);
  clearviewport();
  draw_section_help_page(2, 8);
  EXPECT_EQ(differing_pixels(snapshot(), two), 0);
}

TEST(SectionHelp, OneKeyBetweenThePagesAndPageTwoLeftOnScreen) {
  // 'x' is for the pause between the pages; 'y' must still be waiting at the end.
  start_screen(driver_egavga, "xy");
  const std::vector<uint8_t> two = expected_page(page_two);
  plot_viewport();
  clearviewport();
  // The line and the centred justification are disturbances: the help has to clear the viewport
  // and set its own justification to match the picture.
  line(0, 0, 500, 400);
  settextjustify(center_text, center_text);
  section_help(8);
  EXPECT_EQ(differing_pixels(snapshot(), two), 0);
  // Had the help waited after page two as well, 'y' would be gone.
  EXPECT_EQ(read_key('Z'), 'y');
}

}  // namespace
