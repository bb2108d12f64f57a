// The first session a user has, from key to file: line1.vel as source, out
// with format d as output, the display defaults, F3, F7 over the function
// of CDP 100, F4 in the function view, Q, F6, Q, "quit", "exit". Run through
// both programs, on the default adapter (VGA) and on CGA: the standard
// output, the output file and the printed screens must be the ones worked
// out by hand, and the same for both programs.
//
// Geometry (small font: H = 8, W = 7; line thickness t = 1; VGA 640 x 480,
// CGA 640 x 200): first location/velocity column W + 1 = 8, last
// 639 - 10W + t - 3 = 567; first time row H + 1 = 9, last 479 - 8H + 1 = 416
// on VGA and 199 - 8H + 1 = 136 on CGA. The reader keeps the first 20
// functions (CDPs 100 to 290), so the last CDP becomes 290 and CDP 100 stands
// on column trunc(99 * 559 / 289 + 8) = trunc(199.49) = 199 (CDP 110 on 218).
// The section cursor starts at x = 50: fifteen R (+10) and one Left arrow
// bring it to 199, within r = W = 7 of 100's column only.
//
// In the function view of CDP 100 (times 0 to 4000 ms, velocities 1480 to 4500)
// the cursor starts at (50, 50); five D and thirteen R take it to (180, 100).
// F4 inserts velocity (180 - 8) * 3020 / 559 + 1480 = 2409.23 and time
// (100 - 9) * 4000 / 407 = 894.35 (VGA) or (100 - 9) * 4000 / 127 = 2866.14
// (CGA); the expected files in fixtures/acceptance hold the 20 functions as
// HANDVEL cards with that pair sorted in (README there).
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "program/acceptance_support.h"

namespace {

using namespace acceptance;

const std::string clear_screen = "\x1b[2J";
const std::string title = "Tarnwick Pgm V0.2";

// The file setup screen up to its source question: (80 - 17) / 2 + 1 = 32
// blanks before the title, three line ends after it.
std::string file_setup(const std::string& source) {
  return clear_screen + std::string(32, ' ') + title + "\n\n\n" + "\nSource file [" + source +
         "]: ";
}

std::string display_setup_head() {
  return clear_screen + std::string(23, ' ') + title +
         "\n\ninput file in use:  line1.vel\noutput file in use: out.def\n\n";
}

// Everything the session writes on standard output: each prompt comes after
// a line end; typed answers are not echoed from a redirected input.
std::string expected_transcript() {
  return file_setup("exit") + "\nOutput file (\"none\" for no output) [exit]: " +
         "\nOutput file format: i(so) or d(isco define) [i]: " + display_setup_head() +
         "\nFirst CDP to display [1]: " + "\nLast CDP to display [500]: " +
         "\nStarting time value to display [-1]: " + "\nEnding time value to display[-1]: " +
         "\nStarting iso-line velocity [0]: " + "\nEnding iso-line velocity [20000]: " +
         "\nIso-line velocity increment [1000]: " + display_setup_head() +
         "\nFirst CDP to display [1]: " + "\nLast CDP to display [290]: " + file_setup("line1.vel");
}

// Function keys and arrows as the keyboard sends them (0, scan code); the
// ten-pixel steps and Q typed as letters, in lower case.
std::string session_script() {
  const std::string f3 = extended('='), f4 = extended('>'), f5 = extended('?'), f6 = extended('@'),
                    f7 = extended('A'), left = extended('K');
  const std::string section_keys = f3 + repeat("r", 15) + left + f7;
  const std::string function_keys = repeat("d", 5) + repeat("r", 13) + f4 + f5 + "q";
  return "line1.vel\nout\nd\n" + std::string(7, '\n') + section_keys + function_keys + f6 + f5 +
         "q" + "\n" + "quit\n" + "exit\n";
}

struct session_result {
  program_run run;
  std::string folder, written;
  std::vector<std::string> pages;
};

session_result run_session(const char* program) {
  session_result result;
  result.folder = make_work_folder();
  copy_into(std::string(TARNWICK_SOURCE_DIR) + "/examples/line1.vel", result.folder, "line1.vel");
  result.run = run_program(program, result.folder, session_script());
  result.written = read_file(result.folder + "/out.def");
  result.pages = printed_pages(result.run.err);
  return result;
}

struct adapter_case {
  const char* setting;  // TARNWICK_VIDEO, "" for the default
  const char* expected_file;
  int screen_rows;
  std::size_t pages;  // F5 in the section view prints only on CGA
};

void PrintTo(const adapter_case& c, std::ostream* os) {
  *os << "adapter " << (c.setting[0] ? c.setting : "default");
}

class typical_session : public ::testing::TestWithParam<adapter_case> {};

TEST_P(typical_session, writes_the_expected_file_the_same_through_both_programs) {
  const adapter_case& c = GetParam();
  const adapter_setting adapter(c.setting);
  const std::string source = read_file(std::string(TARNWICK_SOURCE_DIR) + "/examples/line1.vel");
  const std::string expected =
      read_file(std::string(TARNWICK_FIXTURES) + "/acceptance/" + c.expected_file);
  ASSERT_FALSE(expected.empty());

  const session_result base = run_session(TARNWICK_BIN);
  const session_result next = run_session(TARNWICK186_BIN);
  const folder_cleanup base_folder{base.folder}, next_folder{next.folder};
  for (const session_result* r : {&base, &next}) {
    SCOPED_TRACE(r->folder);
    EXPECT_TRUE(r->run.finished);
    EXPECT_EQ(r->run.exit_status, 0);
    EXPECT_EQ(r->run.out, expected_transcript());
    EXPECT_EQ(r->written, expected);
    EXPECT_EQ(read_file(r->folder + "/line1.vel"), source);
    std::vector<std::string> files = {"line1.vel", "out.def"};
    files.insert(files.end(), r->pages.begin(), r->pages.end());
    std::sort(files.begin(), files.end());
    EXPECT_EQ(folder_names(r->folder), files) << "only the output and the pages are new";
    EXPECT_EQ(r->pages.size(), c.pages);
  }
  EXPECT_EQ(base.run.out, next.run.out);
  EXPECT_EQ(base.written, next.written);

  // The screens: the function view after F4 and, on CGA, the section view
  // after F6. Only the title line differs, since it holds the clock of the
  // moment the view opened; it ends left of the readout box (x = 639 - 20W).
  ASSERT_EQ(base.pages.size(), next.pages.size());
  for (std::size_t i = 0; i < base.pages.size(); ++i) {
    SCOPED_TRACE(base.pages[i]);
    bitmap a, b;
    ASSERT_TRUE(page_picture(base.folder + "/" + base.pages[i], a)) << "pdfimages is needed";
    ASSERT_TRUE(page_picture(next.folder + "/" + next.pages[i], b));
    const int sx = a.width / 640, sy = a.height / c.screen_rows;
    ASSERT_GE(sx, 1);
    ASSERT_GE(sy, 1);
    const area title_line{sx, sy, 499 * sx - 1, 11 * sy - 1};
    EXPECT_GT(ink_inside(a, title_line), 0);
    EXPECT_GT(ink_inside(b, title_line), 0);
    EXPECT_EQ(differing_pixels(a, b, title_line), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(adapters, typical_session,
                         ::testing::Values(adapter_case{"", "out_vga.def", 480, 1},
                                           adapter_case{"cga", "out_cga.def", 200, 2}),
                         [](const ::testing::TestParamInfo<adapter_case>& param) {
                           const char* setting = param.param.setting;
                           return std::string(setting[0] != '\0' ? setting : "default");
                         });

}  // namespace
