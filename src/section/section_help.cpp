// The help pages of the section view.
#include "section/section_help.h"

#include <array>

#include "data/numeric.h"
#include "pc/graphics.h"
#include "pc/keyboard.h"

namespace {

// A help line at y = base + steps * line step.
struct help_line {
  // Pixel offset of the line before any steps are added; it grows by 2 around a blank line, which
  // widens the gap between groups.
  int16_t base;
  // Number of line steps below base: base 14 with 10 steps of 12 pixels gives y = 134.
  int16_t steps;
  const char* text;
};

// The size has to match the number of entries: with too few, the rest would have a null text that
// draw_page hands to outtextxy.
constexpr std::array<help_line, 11> first_page{{
    {10, 0, "F1:         Display this info."},
    {10, 1, "F2:         Redraw the data points."},
    {10, 2, "F3:         Draw isovelocity contour lines over the data points."},
    {10, 3, "<SHIFT> F3: Draw isovelocity contour lines with no data points."},
    {10, 4, "F4:         Select a T/V point to move in time."},
    {10, 5, "<SHIFT> F4: Place a T/V point in time."},
    {10, 6, "F5:         Dump screen to the printer (CGA only)."},
    {10, 7, "F6:         Write current screen to an output file."},
    {10, 8, "F7:         Edit individual velocity functions."},
    {12, 9, " "},
    {14, 10, "Press any key to continue..."},
}};

constexpr std::array<help_line, 12> second_page{{
    {10, 0, "UP arrow:    Move cursor up one unit."},
    {10, 1, "DOWN arrow:  Move cursor down one unit."},
    {10, 2, "RIGHT arrow: Move cursor right one unit."},
    {10, 3, "LEFT arrow:  Move cursoe left one unit."},
    {12, 4, " "},
    {14, 5, "U or <SHIFT> UP arrow:    Move cursor up ten units."},
    {14, 6, "D or <SHIFT> DOWN arrow:  Move cursor down ten units."},
    {14, 7, "R or <SHIFT> RIGHT arrow: Move cursor right ten units."},
    {14, 8, "L or <SHIFT> LEFT arrow:  Move cursor left ten units."},
    {16, 9, " "},
    {18, 10, "Arrow keys separate from the keypad on enhanced keyboards will"},
    {18, 11, "move the cursor one unit in the appropriate direction."},
}};

// Shared by the lines of both pages and by the moveto in section_help.
constexpr int16_t help_x = 100;

// A template because the pages differ in length, 11 and 12 lines, and the length is part of the
// array's type.
template <std::size_t N>
void draw_page(const std::array<help_line, N>& page, int16_t line_step) {
  for (const help_line& line : page) {
    outtextxy(help_x, wrap16(line.base + line.steps * line_step), line.text);
  }
}

}  // namespace

// A page number other than 1 or 2 draws nothing.
void draw_section_help_page(int16_t page, int16_t line_step) {
  if (page == 1) draw_page(first_page, line_step);
  if (page == 2) draw_page(second_page, line_step);
}

void section_help(int16_t line_step) {
  // layout_section_view leaves text centred both ways, which would centre each line on help_x
  // instead of starting it there. The left justification is still selected on return, so a caller
  // that draws centred text has to set it again.
  settextjustify(left_text, center_text);
  clearviewport();
  draw_section_help_page(1, line_step);
  // Holds the first page until a key comes; without it the next clear would wipe the page at once.
  read_key(' ');
  clearviewport();
  moveto(help_x, 10);
  draw_section_help_page(2, line_step);
}
