// Tokens, label lines and pair lines, one table row per case.
#include "data/reader_tokens.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <string>

#include "data/iso_reader.h"

namespace {

struct token_case {
  const char* token;
  float value;
};

// The value comes from the longest decimal number at the start of the token, and is 0 when there
// is none. An exponent counts only with digits, so "1e" is 1. Hexadecimal, inf and nan, which
// strtof would accept, are not numbers here: "0x1A" stops after its leading 0.
TEST(TokenValue, DecimalNotationOnly) {
  const token_case cases[] = {
      {"", 0.0f},          {"abc", 0.0f},      {"1500", 1500.0f},  {"1500ms", 1500.0f},
      {"1e3", 1000.0f},    {"1E3", 1000.0f},   {"1e", 1.0f},       {"1.5e2", 150.0f},
      {".5", 0.5f},        {"5.", 5.0f},       {".", 0.0f},        {".e3", 0.0f},
      {"1.2.3", 1.2f},     {"0x1A", 0.0f},     {"0X10", 0.0f},     {"inf", 0.0f},
      {"nan", 0.0f},       {"INFINITY", 0.0f}, {"1e3e4", 1000.0f}, {"0012", 12.0f},
      {"3.4e38", 3.4e38f}, {"-2.5", -2.5f},    {"+7", 7.0f},       {"1e-50", 0.0f},
  };
  for (const token_case& c : cases) {
    EXPECT_EQ(token_value(c.token), c.value) << "token \"" << c.token << '"';
  }
}

// Values too large for a float are held at the largest finite one, so no infinity enters the
// table. 3.5e38 lies just above FLT_MAX, about 3.4028e38, and tests the edge.
TEST(TokenValue, BeyondFloatRangeGivesLargestFiniteWithSign) {
  const token_case cases[] = {
      {"1e39", FLT_MAX},
      {"9e999", FLT_MAX},
      {"3.5e38", FLT_MAX},
      {"-1e39", -FLT_MAX},
      {"99999999999999999999999999999999999999999", FLT_MAX},
  };
  for (const token_case& c : cases) {
    EXPECT_EQ(token_value(c.token), c.value) << "token \"" << c.token << '"';
  }
}

// Leading spaces and tabs are passed over, then an optional sign and the digits directly after it
// are read; "- 3" therefore gives 0. Text without leading digits, such as "CDP100", also has the
// value 0, which matters when labels are compared with the CDP range. Overflow stops at the
// int32_t limits.
TEST(TextIntegerValue, ReadsAsTextToLong) {
  struct row {
    const char* text;
    int32_t value;
  };
  const row cases[] = {
      {"", 0},
      {"100", 100},
      {"CDP100", 0},
      {"101A", 101},
      {" \t-5", -5},
      {"+7", 7},
      {"0000020", 20},
      {"1 2", 1},
      {"- 3", 0},
      {"99999999999", INT32_MAX},
      {"-99999999999", INT32_MIN},
  };
  for (const row& c : cases) {
    EXPECT_EQ(text_integer_value(c.text), c.value) << "text \"" << c.text << '"';
  }
}

// Status 0 means that the line holds nothing beyond spaces and tabs, and the label is then left
// alone. With any other character the status is 1, even if that character cannot be part of a
// label and the label comes out empty, as for "-100".
TEST(ParseLabel, TakesUpToSevenLabelCharacters) {
  struct row {
    std::string line;
    status_code status;
    const char* label;  // expected label; "<kept>" when nothing may change
  };
  const row cases[] = {
      {"100\n", 1, "100"},
      {" \t CDP100 rest\n", 1, "CDP100"},
      {"ABCDEFGHIJ\n", 1, "ABCDEFG"},
      {"12 34\n", 1, "12"},
      {"101A-7\n", 1, "101A"},
      {"-100\n", 1, ""},
      {"\v100\n", 1, ""},
      {std::string("\0"
                   "100",
                   4),
       1, ""},
      {"\xe9t\xe9\n", 1, ""},
      {"   \t", 0, "<kept>"},
      {"", 0, "<kept>"},
  };
  for (const row& c : cases) {
    velocity_function f;
    // The angle brackets are not label characters, so this text cannot result from parsing and its
    // survival proves that nothing was stored.
    f.label = {'<', 'k', 'e', 'p', 't', '>', '\0'};
    EXPECT_EQ(parse_label(c.line, f), c.status) << '"' << c.line << '"';
    EXPECT_STREQ(f.label.data(), c.label) << '"' << c.line << '"';
  }
}

// A number is cut after seven digits, not counting a leading minus, and the rest of the digits
// start the next field: "12345678 2000" gives 1234567 and 8, and the 2000 is ignored. A character
// that cannot belong to a field ends it and leaves the next one empty, hence 0 for the velocity in
// "1000,2000".
TEST(ParsePair, TimeAndVelocityTokens) {
  struct row {
    std::string line;
    float time, velocity;
  };
  const row cases[] = {
      {"0   1500\n", 0.0f, 1500.0f},
      {"  1000\t2000", 1000.0f, 2000.0f},
      {"1000 2000 3000\n", 1000.0f, 2000.0f},
      {"-5 6\n", -5.0f, 6.0f},  // a minus sign opening a field is the number's sign
      {" -5\t-.5\n", -5.0f, -0.5f},
      {"5-3 6\n", 5.0f, 0.0f},  // a minus inside a field is not
      {"-- 6\n", 0.0f, 0.0f},
      {"+5 6\n", 0.0f, 0.0f},
      {"-1234567 -12345678\n", -1234567.0f, -1234567.0f},
      {"1000,2000\n", 1000.0f, 0.0f},  // the comma begins an empty velocity token
      {"12345678 2000\n", 1234567.0f, 8.0f},
      {"1234567890123 5\n", 1234567.0f, 890123.0f},
      {"1500ms 2000\n", 1500.0f, 2000.0f},
      {"1e3 abc\n", 1000.0f, 0.0f},
      {"0x1A 1.5e2\n", 0.0f, 150.0f},
      {"inf nan\n", 0.0f, 0.0f},
      {".5 5.\n", 0.5f, 5.0f},
      {"1e39 9e999\n", FLT_MAX, FLT_MAX},
      {"1000 \v2000\n", 1000.0f, 0.0f},  // only spaces and tabs are skipped
      {std::string("\0\0", 2), 0.0f, 0.0f},
  };
  for (const row& c : cases) {
    // No row expects -7, so an output that was not written would show up.
    float time = -7.0f, velocity = -7.0f;
    EXPECT_EQ(parse_pair(c.line, time, velocity), 1) << '"' << c.line << '"';
    EXPECT_EQ(time, c.time) << '"' << c.line << '"';
    EXPECT_EQ(velocity, c.velocity) << '"' << c.line << '"';
  }
}

// Both values are stored or neither: a time that was read but has no velocity after it must not
// reach the caller. A carriage return ends the line here just as a newline does.
TEST(ParsePair, LinesThatEndAfterTheTimeStoreNothing) {
  const std::string cases[] = {
      "1000\n", "1000", "1000   \t\n", "1000  \r", "1000\r\n", "   ", "",
  };
  for (const std::string& line : cases) {
    float time = -7.0f, velocity = -7.0f;
    EXPECT_EQ(parse_pair(line, time, velocity), 0) << '"' << line << '"';
    EXPECT_EQ(time, -7.0f);
    EXPECT_EQ(velocity, -7.0f);
  }
}

TEST(BlankLine, EveryWhiteSpaceCharacterCounts) {
  EXPECT_TRUE(is_blank_line(""));
  EXPECT_TRUE(is_blank_line(" \t\v\f\r\n"));
  EXPECT_FALSE(is_blank_line(" \t.\n"));
  // The explicit length keeps the zero byte in the string; a plain literal would end before it and
  // leave one space, which is blank. A zero byte is not white space.
  EXPECT_FALSE(is_blank_line(std::string(" \0\n", 3)));
}

}  // namespace
