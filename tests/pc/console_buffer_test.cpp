// The console's one input buffer through a script: lines and keys in order,
// line limits and line ends, end of input.
#include <gtest/gtest.h>

#include <string>

#include "pc/console.h"
#include "pc/test_hooks.h"

namespace {

std::string read_line_text(line_completion completion = line_completion::none) {
  console_line line;
  EXPECT_TRUE(console_read_line(line, completion));
  return line.text.data();
}

TEST(console_buffer, lines_and_keys_are_read_in_order_from_one_buffer) {
  console_install_script(std::string("ab\nline two\n\0Hx", 15));
  EXPECT_EQ(console_read_key('Q'), 'a');
  EXPECT_EQ(read_line_text(), "b");  // the rest of the line the key was taken from
  EXPECT_EQ(read_line_text(line_completion::file_names), "line two");
  EXPECT_EQ(console_read_key('Q'), 0);
  EXPECT_EQ(console_read_key('Q'), 'H');
  EXPECT_EQ(console_read_key('Q'), 'x');
  EXPECT_EQ(console_read_key('Q'), 'Q');
}

TEST(console_buffer, end_of_input_stays_at_the_end) {
  console_install_script("last");
  EXPECT_EQ(read_line_text(), "last");  // a last line without its line end
  console_line line;
  line.text[0] = '#';
  EXPECT_FALSE(console_read_line(line, line_completion::none));
  EXPECT_EQ(line.text[0], '\0');
  EXPECT_EQ(console_read_key(27), 27);
  EXPECT_EQ(console_read_key('q'), 'q');
  EXPECT_FALSE(console_read_line(line, line_completion::none));
}

struct line_case {
  std::string typed;  // without the line feed
  std::string text;
  bool too_long;
};

TEST(console_buffer, a_line_holds_at_most_131_characters) {
  const std::string full(131, 'a');
  const line_case cases[] = {
      {full, full, false},
      {full + "b", full, true},
      {full + std::string(500, 'c'), full, true},
      {"abc\r", "abc", false},  // a carriage return before the line feed is dropped
      {full + "\r", full, false},
      {"a\rb", "a\rb", false},  // a stray carriage return stays
      {"", "", false},
  };
  for (const line_case& c : cases) {
    SCOPED_TRACE(c.typed.size());
    console_install_script(c.typed + "\nnext\n");
    console_line line;
    ASSERT_TRUE(console_read_line(line, line_completion::none));
    EXPECT_EQ(std::string(line.text.data()), c.text);
    EXPECT_EQ(line.too_long, c.too_long);
    EXPECT_EQ(read_line_text(), "next");  // the rest was consumed with the line
  }
}

TEST(console_output, captured_exactly_clear_sequence_included) {
  console_install_script("");
  console_write("\x1b[2J");
  console_printf("%*s%s|", 600, "", "end");  // longer than any fixed buffer
  EXPECT_EQ(console_captured_output(), "\x1b[2J" + std::string(600, ' ') + "end|");
}

TEST(console_mode, a_script_is_a_scripted_non_interactive_console) {
  console_install_script("");
  EXPECT_TRUE(console_is_scripted());
  EXPECT_FALSE(console_is_interactive());
}

}  // namespace
