// The function view's help pages: every line at its y in the plot viewport,
// and the key that leaves page 1.
#include <gtest/gtest.h>

#include <vector>

#include "funcedit/function_help.h"
#include "pc/keyboard.h"
#include "views/function_screen.h"

namespace {

// The y is relative to the plot viewport and marks the middle of the text's height, since the
// lines are drawn with center_text.
struct help_line {
  int y;
  const char* text;
};

// The pages with their positions for line step s.
std::vector<help_line> page_one(int s) {
  // Lines are s apart, and the blank line adds 2 pixels on either side of it: with s = 8 the last
  // three stand at 42, 52 and 62.
  return {{10, "F1:         Display this info."},
          {10 + s, "F2:         Redraw the data points."},
          {10 + 2 * s, "F3:         Delete a data point."},
          {10 + 3 * s, "F4:         Add a data point."},
          {10 + 4 * s, "F5:         Dump screen to the printer (CGA only)."},
          {12 + 5 * s, " "},
          {14 + 6 * s, "Press any key to continue..."}};
}

std::vector<help_line> page_two(int s) {
  // Both blank lines widen the spacing the same way, so the offset grows from 10 to 12, 14, 16 and
  // 18; with s = 8 the last line is at 106.
  return {{10, "UP arrow:    Move cursor up one unit."},
          {10 + s, "DOWN arrow:  Move cursor down one unit."},
          {10 + 2 * s, "RIGHT arrow: Move cursor right one unit."},
          {10 + 3 * s, "LEFT arrow:  Move cursor left one unit."},
          {12 + 4 * s, " "},
          {14 + 5 * s, "U or <SHIFT> UP arrow:    Move cursor up ten units."},
          {14 + 6 * s, "D or <SHIFT> DOWN arrow:  Move cursor down ten units."},
          {14 + 7 * s, "R or <SHIFT> RIGHT arrow: Move cursor right ten units."},
          {14 + 8 * s, "L or <SHIFT> LEFT arrow:  Move cursor left ten units."},
          {16 + 9 * s, " "},
          {18 + 10 * s, "Arrow keys separate from the keypad on enhanced keyboards will"},
          {18 + 11 * s, "move the cursor one unit in the appropriate direction."}};
}

// The screen with the lines drawn one by one at (100, y) of a plot
// viewport holding something to be cleared away.
std::vector<uint8_t> reference(const std::vector<help_line>& lines) {
  // Clears only the current viewport, so the caller must have set it; the snapshot still covers
  // the whole screen and would show a page drawing outside.
  clearviewport();
  settextstyle(small_font, horiz_dir, 0);
  settextjustify(left_text, center_text);
  for (const help_line& l : lines) {
    outtextxy(100, static_cast<int16_t>(l.y), l.text);
  }
  return screen_pixels();
}

void enter_plot_viewport_with_a_picture() {
  const view_geometry g = expected_geometry();
  // With W 7 and H 8 on a 640 by 480 screen this is (49, 40, 625, 463); later coordinates count
  // from its corner.
  setviewport(static_cast<int16_t>(g.left), static_cast<int16_t>(g.top),
              static_cast<int16_t>(g.right), static_cast<int16_t>(g.bottom), 1);
  line(0, 0, 300, 200);
  settextstyle(small_font, horiz_dir, 0);
}

TEST(function_help, page_lines_stand_at_their_y) {
  for (int16_t driver : {driver_egavga, driver_cga, driver_hercules}) {
    SCOPED_TRACE(driver);
    open_test_screen("", driver);
    const int s = textheight("Z");
    for (int page : {1, 2}) {
      SCOPED_TRACE(page);
      enter_plot_viewport_with_a_picture();
      const std::vector<uint8_t> expected = reference(page == 1 ? page_one(s) : page_two(s));
      // The reference cleared the first line away; drawing it again makes a page that doesn't
      // clear the viewport fail.
      line(0, 0, 300, 200);
      settextjustify(left_text, center_text);
      draw_function_help_page(page, static_cast<int16_t>(s));
      EXPECT_EQ(screen_pixels(), expected);
    }
  }
}

TEST(function_help, one_key_leaves_page_one_and_page_two_stays) {
  // The zero of an extended key leaves page 1; its scan code is left for
  // the editor.
  open_test_screen(std::string_view("\0P", 2));
  // The length is given because a plain C string would end at the leading zero.
  enter_plot_viewport_with_a_picture();
  const int s = textheight("Z");
  const std::vector<uint8_t> expected = reference(page_two(s));
  line(0, 0, 300, 200);
  // Centred text on entry, unlike the reference, so the page matches only if function_help sets
  // left justification itself.
  settextjustify(center_text, center_text);
  function_help(static_cast<int16_t>(s));
  EXPECT_EQ(screen_pixels(), expected);
  // 'P' can only come from the script, which shows that exactly one code was consumed.
  EXPECT_EQ(read_key('Q'), 'P');
}

TEST(function_help, end_of_input_on_page_one_still_shows_page_two) {
  open_test_screen("");
  enter_plot_viewport_with_a_picture();
  const int s = textheight("Z");
  const std::vector<uint8_t> expected = reference(page_two(s));
  function_help(static_cast<int16_t>(s));
  EXPECT_EQ(screen_pixels(), expected);
}

}  // namespace
