// The header of F5's printed copy, as the printer receives it, for both
// views on every adapter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/run_settings.h"
#include "data/velocity_function.h"
#include "locale_for_test.h"
#include "pc/graphics.h"
#include "pc/test_machine.h"
#include "section/plot/screen_copy.h"

namespace {

const std::string rule = std::string(80, '\xCD') + "\n";
// The hundredths are part of the line, and the day has no leading zero.
const std::string date_line = "March 5, 1991     14:07:09.33\n";  // the test machine's clock

// The machine is installed before initgraph, because detect takes whatever adapter that machine
// has. Each call also starts with no printed jobs, which the counts of one below depend on.
void start_on(int16_t driver) {
  test_install_machine("", driver);
  int16_t d = detect, m = 0;
  initgraph(&d, &m, "");
}

// time_start is 100 but the window starts at 0, so the "min: 0" in the expected header shows that
// the window is what gets printed.
run_settings shown_section() {
  run_settings s;
  set_text(s.source_file, "line1.vel");
  set_text(s.output_file, "out.def");
  s.time_start = 100.0f;  // asked for; the window below is what the reader made of it
  s.window_time_start = 0.0f;
  s.window_time_end = 4000.0f;
  s.window_velocity_min = 1500.0f;
  s.window_velocity_max = 4500.0f;
  return s;
}

// No pairs are stored: the header takes its ranges from the extremes. Their fractions show the
// rounding to whole numbers: 1480.6 prints as 1481, 3999.7 as 4000 and 12.2 as 12.
velocity_function edited_function() {
  velocity_function f;
  set_text(f.label, "1234");
  f.velocity_min = 1480.6f;
  f.velocity_max = 3999.7f;
  f.time_min = 12.2f;
  f.time_max = 2500.0f;
  return f;
}

struct header_case {
  const char* name;
  bool section_view;
  int16_t driver;
  std::string expected;  // "" when nothing is printed
};

// Values are left-aligned and padded, so "max:" stays in the same column whether the minimum is
// 1500 or 0, and blanks follow the maximum.
const std::string section_header = rule + date_line + "\n" + "DATA FILE:  line1.vel\n" +
                                   "OUTPUT FILE: out.def\n" +
                                   "Velocity           min: 1500       max: 4500  \n" +
                                   "Time               min: 0          max: 4000  \n" + rule;
// Same frame as the section header, but without the two file lines.
const std::string function_header = rule + date_line + "\n" +
                                    "Velocity           min: 1481       max: 4000  \n" +
                                    "Time               min: 12         max: 2500  \n" + rule;

class screen_copy_header : public ::testing::TestWithParam<header_case> {};

// The argument's type picks the overload of print_screen_copy, and so the view. An empty expected
// header means that no job at all may reach the printer, not a job with an empty header.
TEST_P(screen_copy_header, printer_receives_the_exact_header_then_one_picture) {
  const header_case& c = GetParam();
  start_on(c.driver);
  if (c.section_view)
    print_screen_copy(shown_section());
  else
    print_screen_copy(edited_function());
  const auto& jobs = test_printed_jobs();
  if (c.expected.empty()) {
    EXPECT_TRUE(jobs.empty());
    return;
  }
  // Stops the test here if there is no job, since jobs[0] would then be out of range.
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(jobs[0].header, c.expected);
  EXPECT_GT(jobs[0].width, 0);
}

// The section view prints on CGA alone, the function view on all three adapters. The case names
// become test names, so they keep to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    views_and_adapters, screen_copy_header,
    ::testing::Values(header_case{"section_cga", true, driver_cga, section_header},
                      header_case{"section_vga", true, driver_egavga, ""},
                      header_case{"section_hercules", true, driver_hercules, ""},
                      header_case{"function_cga", false, driver_cga, function_header},
                      header_case{"function_vga", false, driver_egavga, function_header},
                      header_case{"function_hercules", false, driver_hercules, function_header}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(screen_copy_header_lines, file_names_of_80_characters_are_printed_whole) {
  start_on(driver_cga);
  run_settings s = shown_section();
  // Both names are exactly 80 characters: 80 times 's', and 76 times 'o' plus the four of ".iso".
  // The newlines in the searched text prove that neither is cut or wrapped.
  const std::string source(80, 's'), output = std::string(76, 'o') + ".iso";
  set_text(s.source_file, source);
  set_text(s.output_file, output);
  print_screen_copy(s);
  ASSERT_EQ(test_printed_jobs().size(), 1u);
  const std::string& header = test_printed_jobs()[0].header;
  EXPECT_NE(header.find("\nDATA FILE:  " + source + "\nOUTPUT FILE: " + output + "\n"),
            std::string::npos)
      << header;
}

TEST(screen_copy_header_lines, date_line_follows_the_clock) {
  struct clock_case {
    clock_reading now;
    std::string line;
  };
  // Fields run from year down to hundredths. Time parts are padded to two digits, so 9, 5, 3 and 7
  // give 09:05:03.07, while the day is not. Month 13 leaves the name empty and the line begins
  // with the blank before the day.
  const std::vector<clock_case> cases{
      {{2003, 12, 31, 9, 5, 3, 7}, "December 31, 2003     09:05:03.07"},
      {{2000, 1, 1, 0, 0, 0, 0}, "January 1, 2000     00:00:00.00"},
      {{1999, 13, 9, 23, 59, 59, 99}, " 9, 1999     23:59:59.99"},  // no such month: no name
  };
  for (const auto& c : cases) {
    start_on(driver_egavga);
    // Set after start_on, so that the reading applies to the machine just installed.
    test_set_clock(c.now);
    print_screen_copy(edited_function());
    ASSERT_EQ(test_printed_jobs().size(), 1u);
    // Skips the 81 characters of the rule and takes two past the date line, to check its own
    // newline and the blank line below it.
    EXPECT_EQ(test_printed_jobs()[0].header.substr(rule.size(), c.line.size() + 2),
              c.line + "\n\n");
  }
}

}  // namespace

namespace {

TEST(screen_copy_header_lines, names_of_the_locale_are_printed_in_the_pc_character_set) {
  // Without this locale the bytes of the names could not be read as UTF-8, so the test is skipped
  // rather than failed.
  ctype_locale utf8;
  if (!utf8.active()) GTEST_SKIP() << "no C.UTF-8 locale";
  start_on(driver_cga);
  run_settings s = shown_section();
  set_text(s.source_file, "v\xC3\xA9locit\xC3\xA9.vel");  // vélocité.vel
  set_text(s.output_file, "\xD1\x81\xD0\xBA.iso");        // Cyrillic ск
  print_screen_copy(s);
  ASSERT_EQ(test_printed_jobs().size(), 1u);
  const std::string& header = test_printed_jobs()[0].header;
  // The two bytes of é become the single PC code 82 hex. The Cyrillic letters have no place in
  // that set, and each becomes one FE: four bytes in, two out, so the replacement goes by
  // character and not by byte.
  EXPECT_NE(header.find("\nDATA FILE:  v\x82locit\x82.vel\nOUTPUT FILE: \xFE\xFE.iso\n"),
            std::string::npos)
      << header;
}

}  // namespace
