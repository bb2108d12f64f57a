// Keys of the graphic views from a scripted standard input: read in order
// from the console's one buffer, also while graphics run off screen, and
// the end code at end of input.
#include <gtest/gtest.h>

#include <string>

#include "pc/console.h"
#include "pc/graphics.h"
#include "pc/keyboard.h"
#include "pc/test_machine.h"

namespace {

TEST(keyboard_script, keys_and_lines_come_in_order_from_one_buffer) {
  test_install_machine(std::string("q\x00"
                                   "Hline\n@",
                                   9),
                       driver_egavga);
  int16_t driver = detect, mode = 0;
  initgraph(&driver, &mode, "");
  ASSERT_EQ(graphresult(), gr_ok);
  EXPECT_EQ(read_key('Q'), 'q');
  EXPECT_EQ(read_key('Q'), 0);
  EXPECT_EQ(read_key('Q'), 'H');
  console_line line;
  ASSERT_TRUE(console_read_line(line, line_completion::none));
  EXPECT_STREQ(line.text.data(), "line");
  EXPECT_EQ(read_key('Q'), '@');
  EXPECT_EQ(read_key('Q'), 'Q');  // end of input: the caller's end code
  EXPECT_EQ(read_key('W'), 'W');
  closegraph();
}

}  // namespace
