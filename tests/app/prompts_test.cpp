// The three prompts through a scripted console: cleaning, stop words,
// number forms, 16-bit reduction, limits and end of input.
#include "app/prompts.h"

#include <gtest/gtest.h>

#include <string>

#include "pc/test_hooks.h"

namespace {

// The limit counts the characters of the answer without its terminating zero, so the buffer needs
// limit + 1 bytes.
struct text_case {
  std::string line;
  std::size_t limit;
  std::string answer;
  status_code status;
};

class text_prompt : public ::testing::TestWithParam<text_case> {};

TEST_P(text_prompt, cleans_and_classifies_the_line) {
  const text_case& c = GetParam();
  console_install_script(c.line + "\n");
  std::array<char, 200> answer{};
  // With no zero left in the buffer, the string comparison below can only succeed if the prompt
  // wrote the terminator itself.
  answer.fill('#');
  EXPECT_EQ(prompt_string("Name: ", answer.data(), c.limit), c.status);
  EXPECT_EQ(std::string(answer.data()), c.answer);
  EXPECT_EQ(console_captured_output(), "\nName: ");
}

// The order of steps shows in the rows: leading spaces go first, then the cut, then the stop words
// are compared. So "  dx" with limit 1 gives "d", and "exit" with limit 1 is the plain answer "e".
// Trailing and inner spaces stay, which makes "exit " an ordinary text.
INSTANTIATE_TEST_SUITE_P(
    cases, text_prompt,
    ::testing::Values(
        text_case{"  out.vel  ", 80, "out.vel  ", status_go_on},  // leading spaces only
        text_case{"\tname", 80, "\tname", status_go_on},          // a tab is no blank here
        text_case{"", 80, "", status_nothing}, text_case{"     ", 80, "", status_nothing},
        text_case{"EXIT", 80, "EXIT", status_exit}, text_case{"eXiT", 4, "eXiT", status_exit},
        text_case{"  Quit", 80, "Quit", status_quit}, text_case{"exit ", 80, "exit ", status_go_on},
        text_case{"e x i t", 80, "e x i t", status_go_on}, text_case{"exit", 1, "e", status_go_on},
        text_case{"quit", 3, "qui", status_go_on}, text_case{"1234567", 5, "12345", status_go_on},
        text_case{"  dx", 1, "d", status_go_on}));

// The answer starts as "#" to show that it is emptied at the end of input. A second call finds the
// end again, and gives exit even with a limit too short for the word.
TEST(text_prompt_input, end_of_input_answers_as_exit) {
  console_install_script("");
  std::array<char, 8> answer{'#', '\0'};
  EXPECT_EQ(prompt_string("Name: ", answer.data(), 5), status_exit);
  EXPECT_STREQ(answer.data(), "");
  EXPECT_EQ(prompt_string("Name: ", answer.data(), 1), status_exit);
}

// Of the 200 characters 80 are kept and 120 thrown away up to the line feed, so the second prompt
// starts at "next".
TEST(text_prompt_input, rest_of_an_over_long_line_is_not_read_as_the_next_answer) {
  console_install_script(std::string(200, 'x') + "\nnext\n");
  std::array<char, 81> answer{};
  EXPECT_EQ(prompt_string("A: ", answer.data(), 80), status_go_on);
  EXPECT_EQ(std::string(answer.data()), std::string(80, 'x'));
  EXPECT_EQ(prompt_string("B: ", answer.data(), 80), status_go_on);
  EXPECT_STREQ(answer.data(), "next");
}

// No row expects this number as a result, so finding it afterwards means that the prompt did not
// write to the value.
constexpr int16_t sentinel = 777;

struct integer_case {
  std::string line;
  status_code status;
  int16_t value;  // sentinel when the value must stay unchanged
};

class integer_prompt : public ::testing::TestWithParam<integer_case> {};

TEST_P(integer_prompt, checks_form_and_reduces_to_16_bits) {
  const integer_case& c = GetParam();
  console_install_script(c.line + "\n");
  int16_t value = sentinel;
  EXPECT_EQ(prompt_integer("Level [0]: ", value), c.status);
  EXPECT_EQ(value, c.value);
  EXPECT_EQ(console_captured_output(), "\nLevel [0]: ");
}

// Unlike the text prompt, this one drops blanks everywhere, so "1 000" is 1000 and "e x i t" is a
// stop word. At most 11 characters may remain. The number is then taken modulo 65536 into the
// signed range: 12345678901 - 188380 * 65536 = 7221.
INSTANTIATE_TEST_SUITE_P(
    cases, integer_prompt,
    ::testing::Values(
        integer_case{"1500", status_go_on, 1500}, integer_case{"1 000", status_go_on, 1000},
        integer_case{" \t-12 \r", status_go_on, -12}, integer_case{"+", status_go_on, 0},
        integer_case{"-", status_go_on, 0}, integer_case{"-32768", status_go_on, -32768},
        integer_case{"32768", status_go_on, -32768},  // 32768 - 65536
        integer_case{"70000", status_go_on, 4464},    // 70000 - 65536
        integer_case{"40000", status_go_on, -25536},  // 40000 - 65536
        integer_case{"65536", status_go_on, 0},
        integer_case{"12345678901", status_go_on, 7221},           // 11 characters: mod 65536
        integer_case{"-99999999999", status_malformed, sentinel},  // 12 characters
        integer_case{"0000000000001", status_malformed, sentinel},
        integer_case{"12-3", status_malformed, sentinel},
        integer_case{"1.5", status_malformed, sentinel},
        integer_case{"1e3", status_malformed, sentinel},
        integer_case{"abc", status_malformed, sentinel},
        integer_case{"\xb2", status_malformed, sentinel},  // codes above 127 are no digits
        integer_case{"", status_nothing, sentinel}, integer_case{" \t  ", status_nothing, sentinel},
        integer_case{"EXIT", status_exit, sentinel}, integer_case{"e x i t", status_exit, sentinel},
        integer_case{"exit ", status_exit, sentinel}, integer_case{"QuIt", status_quit, sentinel}));

struct real_case {
  std::string line;
  status_code status;
  float value;
};

constexpr float real_sentinel = 777.0f;

class real_prompt : public ::testing::TestWithParam<real_case> {};

// The floats are compared exactly, so the prompt must round a decimal to the same float as the
// compiler does for the literal.
TEST_P(real_prompt, checks_form_and_reads_the_leading_decimal) {
  const real_case& c = GetParam();
  console_install_script(c.line + "\n");
  float value = real_sentinel;
  EXPECT_EQ(prompt_real("Time [-1]: ", value), c.status);
  EXPECT_EQ(value, c.value);
}

// A second point ends the number without spoiling it: "1.2.3" reads as 1.2. A letter, a comma or a
// sign after a digit makes the whole line malformed. A lone sign or point counts as 0, and up to
// 21 characters are accepted.
INSTANTIATE_TEST_SUITE_P(
    cases, real_prompt,
    ::testing::Values(
        real_case{"4000", status_go_on, 4000.0f}, real_case{"-.5", status_go_on, -0.5f},
        real_case{"  4 000.25 ", status_go_on, 4000.25f}, real_case{"0.1", status_go_on, 0.1f},
        real_case{"1.2.3", status_go_on, 1.2f}, real_case{".5.", status_go_on, 0.5f},
        real_case{"12.", status_go_on, 12.0f}, real_case{".", status_go_on, 0.0f},
        real_case{"+", status_go_on, 0.0f}, real_case{"-1", status_go_on, -1.0f},
        real_case{"123456789012345678901", status_go_on, 123456789012345678901.0f},  // 21
        real_case{"1234567890123456789012", status_malformed, real_sentinel},        // 22
        real_case{"1e3", status_malformed, real_sentinel},
        real_case{"1,5", status_malformed, real_sentinel},
        real_case{"5-", status_malformed, real_sentinel},
        real_case{"", status_nothing, real_sentinel},
        real_case{"\t", status_nothing, real_sentinel},
        real_case{"Exit", status_exit, real_sentinel},
        real_case{"quit", status_quit, real_sentinel}));

// 131 spaces and the digit make 132 characters, one more than a line may have. The blanks count
// towards this limit although they are dropped from the number. The line is consumed whole, so the
// second prompt reads 7 and not the leftover 5.
TEST(number_prompt_input, an_over_long_line_is_malformed_and_fully_consumed) {
  console_install_script(std::string(131, ' ') + "5\n7\n");
  int16_t value = sentinel;
  EXPECT_EQ(prompt_integer("A: ", value), status_malformed);
  EXPECT_EQ(value, sentinel);
  EXPECT_EQ(prompt_integer("B: ", value), status_go_on);
  EXPECT_EQ(value, 7);
}

// 130 spaces and the digit are exactly at the limit.
TEST(number_prompt_input, a_line_of_131_characters_still_counts) {
  console_install_script(std::string(130, ' ') + "5\n");
  float value = real_sentinel;
  EXPECT_EQ(prompt_real("A: ", value), status_go_on);
  EXPECT_EQ(value, 5.0f);
}

// Each prompt is printed before the input is read, so both appear although no line is there, and
// both values stay untouched.
TEST(number_prompt_input, end_of_input_answers_as_exit) {
  console_install_script("");
  int16_t level = sentinel;
  float time = real_sentinel;
  EXPECT_EQ(prompt_integer("A: ", level), status_exit);
  EXPECT_EQ(prompt_real("B: ", time), status_exit);
  EXPECT_EQ(level, sentinel);
  EXPECT_EQ(time, real_sentinel);
  EXPECT_EQ(console_captured_output(), "\nA: \nB: ");
}

}  // namespace
