// The two help pages of the function view, drawn in the current (plot)
// viewport from x = 100 down from y = 10. A blank line " " and the line
// after it each stand two pixels lower than one line step.
#include "funcedit/function_help.h"

#include <array>

#include "data/numeric.h"
#include "pc/graphics.h"
#include "pc/keyboard.h"

namespace {

constexpr std::array<const char*, 7> page_one{
    "F1:         Display this info.",
    "F2:         Redraw the data points.",
    "F3:         Delete a data point.",
    "F4:         Add a data point.",
    "F5:         Dump screen to the printer (CGA only).",
    " ",
    "Press any key to continue...",
};

constexpr std::array<const char*, 12> page_two{
    "UP arrow:    Move cursor up one unit.",
    "DOWN arrow:  Move cursor down one unit.",
    "RIGHT arrow: Move cursor right one unit.",
    "LEFT arrow:  Move cursor left one unit.",
    " ",
    "U or <SHIFT> UP arrow:    Move cursor up ten units.",
    "D or <SHIFT> DOWN arrow:  Move cursor down ten units.",
    "R or <SHIFT> RIGHT arrow: Move cursor right ten units.",
    "L or <SHIFT> LEFT arrow:  Move cursor left ten units.",
    " ",
    "Arrow keys separate from the keypad on enhanced keyboards will",
    "move the cursor one unit in the appropriate direction.",
};

constexpr int16_t page_x = 100;
constexpr int16_t page_top = 10;

bool is_blank_line(const char* text) {
  return text[0] == ' ' && text[1] == '\0';
}

template <std::size_t N>
void draw_lines(const std::array<const char*, N>& lines, int16_t line_step) {
  clearviewport();
  int y = page_top;
  bool after_blank = false;
  for (std::size_t i = 0; i < N; ++i) {
    const bool blank = is_blank_line(lines[i]);
    if (i > 0) y += line_step + ((blank || after_blank) ? 2 : 0);
    outtextxy(page_x, trunc16(y), lines[i]);
    after_blank = blank;
  }
}

}  // namespace

void draw_function_help_page(int page, int16_t line_step) {
  if (page == 1) {
    draw_lines(page_one, line_step);
  } else {
    draw_lines(page_two, line_step);
  }
}

void function_help(int16_t line_step) {
  settextjustify(left_text, center_text);
  draw_function_help_page(1, line_step);
  read_key(' ');  // any key leaves page 1; at end of input too
  draw_function_help_page(2, line_step);
}
