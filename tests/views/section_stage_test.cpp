// The graphic stage of the section editor run with scripted keys on the
// test machine: writing with its footer, the redraw of the title line, the
// cursor keys shared with extended keys, help, F4 and F7 hand-offs, quit,
// and graphics that cannot start.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "section/graphic_stage.h"
#include "section/plot/cursor_buffer.h"
#include "section_screen.h"

namespace {

// Plot viewport origin on VGA (7W, 5H with W 7, H 8) and the cursor radius.
constexpr int plot_left = 49, plot_top = 40, r = 7;

struct stage_run {
  run_settings settings;
  section_edit edit;
  std::string path;

  explicit stage_run(const char* output_name = "stage_out.iso") : path(output_name) {
    settings.window_time_start = 0.0f;
    settings.window_time_end = 4070.0f;  // row = time / 10 + 9 on VGA
    set_text(settings.output_file, output_name);
    edit.settings = &settings;
  }
  ~stage_run() {
    if (edit.output.stream != nullptr) std::fclose(edit.output.stream);
    if (path.rfind("/dev/", 0) != 0) std::remove(path.c_str());
  }
  void open_output() {
    edit.output.stream = std::fopen(path.c_str(), "w");
    std::snprintf(edit.footer.data(), edit.footer.size(), "Current output file: %s", path.c_str());
  }
  void add(const char* label, std::vector<velocity_pair> pairs) {
    velocity_function& f = edit.table[static_cast<std::size_t>(settings.function_count++)];
    set_text(f.label, label);
    for (const velocity_pair& p : pairs) {
      f.pairs[static_cast<std::size_t>(f.pair_count++)] = p;
      widen_extremes(f, p);
    }
  }
  void run(std::string_view keys, int16_t driver = driver_egavga) {
    test_install_machine(keys, driver);
    run_graphic_stage(edit);
  }
  std::string written() {
    std::fflush(edit.output.stream);
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

TEST(SectionStage, WriteAppendsTheTableAndRewritesTheFooter) {
  const std::string iso_copy = "100\n0   1500\n1000   2000\n\n7\n250   1800\n\n";
  const std::string define_copy = "HANDVEL 100\n0\t1500\t1000\t2000\nHANDVEL 7\n250\t1800\n";
  const struct {
    char format;
    std::string keys;
    std::string expected;
  } cases[] = {
      {'i', "@", iso_copy},
      {'i', "@@", iso_copy + iso_copy},
      {'d', "@", define_copy},
      {'d', std::string("\0@", 2), define_copy},  // F6 as an extended key
  };
  for (const auto& c : cases) {
    stage_run s("stage_write.out");
    s.settings.output_format = c.format;
    set_text(s.settings.first_cdp, "100");
    set_text(s.settings.last_cdp, "200");
    s.open_output();
    s.add("100", {{0, 1500}, {1000, 2000}});
    s.add("7", {{250, 1800}});
    s.run(c.keys);
    EXPECT_EQ(s.written(), c.expected) << c.keys;
    EXPECT_STREQ(s.edit.footer.data(),
                 "Current output file: stage_write.out...pts written: 100 to 200");
  }
}

// The footer band below the plot frame (inside the border) of the screen.
std::vector<uint8_t> footer_band(int t) {
  const frame_view f = current_frame();
  std::vector<uint8_t> band;
  for (int y = f.height - 1 - 2 * 8 + t + 1; y < f.height - 1; ++y) {
    for (int x = 1; x < f.width - 1; ++x) band.push_back(pixel_at(x, y));
  }
  return band;
}

TEST(SectionStage, WriteErasesTheOldFooterAndDrawsTheNewOne) {
  // The new footer alone, centred at ((626 - 48) / 2 + 48, 479 - 8) on VGA.
  start_screen(driver_egavga);
  settextjustify(center_text, center_text);
  outtextxy(337, 471, "Current output file: stage_footer.iso...pts written: 1 to 500");
  const std::vector<uint8_t> expected = footer_band(1);
  stage_run s("stage_footer.iso");
  s.open_output();
  s.add("100", {{0, 1500}});
  s.run("@");
  EXPECT_EQ(differing_pixels(footer_band(1), expected), 0);
}

TEST(SectionStage, FailedWriteSaysSoInTheFooter) {
  stage_run s("/dev/full");
  s.open_output();
  ASSERT_TRUE(output_is_open(s.edit.output));
  s.add("100", {{0, 1500}});
  s.run("@");
  EXPECT_STREQ(s.edit.footer.data(), "ERROR WRITING OUTPUT FILE /dev/full");
}

TEST(SectionStage, WithoutOutputWriteDoesNothing) {
  stage_run s("none");
  s.add("100", {{0, 1500}});
  s.run("@");
  EXPECT_STREQ(s.edit.footer.data(), " ");
}

TEST(SectionStage, F2PutsTheTitleLineBackOverTheLegend) {
  stage_run plain;
  plain.add("100", {{0, 1500}, {2000, 2500}});
  plain.add("400", {{500, 1800}, {3000, 3200}});
  plain.settings.window_velocity_min = 1500;
  plain.settings.window_velocity_max = 3200;
  plain.run("");
  const std::vector<uint8_t> untouched = snapshot();
  stage_run redrawn;
  redrawn.edit.table = plain.edit.table;
  redrawn.settings = plain.settings;
  redrawn.edit.settings = &redrawn.settings;
  redrawn.run("=<");
  EXPECT_STRNE(redrawn.edit.legend.data(), "") << "the contouring drew a legend";
  const std::vector<uint8_t> after = snapshot();
  // The top band of the screen, title line included, is as on entry.
  const std::size_t band = static_cast<std::size_t>(640 * (plot_top - 1));
  EXPECT_EQ(differing_pixels(std::vector<uint8_t>(after.begin(), after.begin() + band),
                             std::vector<uint8_t>(untouched.begin(), untouched.begin() + band)),
            0);
}

// Whether the cursor circle stands at (x, y) of the plot viewport: its
// right and left ends set, its centre clear.
bool circle_at(int x, int y) {
  return pixel_at(plot_left + x + r, plot_top + y) != 0 &&
         pixel_at(plot_left + x - r, plot_top + y) != 0 &&
         pixel_at(plot_left + x, plot_top + y) == 0;
}

TEST(SectionStage, CursorKeysIncludingTheExtendedKeysThatShareCodes) {
  const struct {
    const char* name;
    std::string keys;
    int x, y;
  } cases[] = {
      {"arrows", std::string("\0M\0M\0P", 6), 52, 51},
      {"Ins moves 10 right", std::string("\0R", 2), 60, 50},
      {"F10 moves 10 down", std::string("\0D", 2), 50, 60},
      {"Shift-F2 moves 10 up", std::string("\0U", 2), 50, 40},
      {"typed letters",
       "rdlu"
       "R",
       60, 50},
      {"keypad digits", "6622", 70, 70},
      {"Shift-F4 does nothing", std::string("\0W", 2), 50, 50},
      {"help left with an arrow", std::string(";\0M", 3), 51, 50},
  };
  for (const auto& c : cases) {
    stage_run s;
    s.run(c.keys);
    EXPECT_TRUE(circle_at(c.x, c.y)) << c.name;
    EXPECT_FALSE(graphics_running()) << c.name;
  }
}

TEST(SectionStage, QuitKeysEndTheStage) {
  for (const std::string& keys : {std::string("q@"), std::string("\0Q@", 3)}) {
    stage_run s("stage_quit.iso");
    s.open_output();
    s.add("100", {{0, 1500}});
    s.run(keys);
    EXPECT_EQ(s.written(), "") << "the key after the quit is not read";
    EXPECT_FALSE(graphics_running());
  }
}

TEST(SectionStage, F7RedrawsTheWholeScreenWithoutTheCursor) {
  stage_run s;
  s.add("100", {{500, 1500}});
  s.run("A");
  EXPECT_FALSE(circle_at(50, 50));
  EXPECT_NE(pixel_at(0, 0), 0) << "frame drawn";
}

TEST(SectionStage, F4MovesThePairOfTheFunctionUnderTheCursor) {
  stage_run s("stage_move.iso");
  s.open_output();
  // Label 41 lies on column 52 (within r of the cursor's 50); its pair at
  // 410 ms on row 50. Ten rows down is 510 ms.
  s.add("41", {{410, 2000}});
  s.add("480", {{410, 2500}});
  s.run(">DW@");
  EXPECT_EQ(s.written(), "41\n510   2000\n\n480\n410   2500\n\n");
}

TEST(SectionStage, F4WithNoPairNearShowsTheCursorOnTheFunctionsColumn) {
  stage_run s;
  // Label 41 lies on column 52; its only pair (2000 ms, row 209) is far from
  // the cursor's row 50, so nothing is picked up.
  s.add("41", {{2000, 2000}});
  s.run(">");
  EXPECT_TRUE(circle_at(52, 50));
  EXPECT_FALSE(circle_at(50, 50));
}

void* no_heap(std::size_t) {
  return nullptr;
}

TEST(SectionStage, F4WorksWithACursorThatHasNoBuffer) {
  set_cursor_allocator(no_heap);
  void* first = take_cursor_buffer(16);  // both fixed blocks in use
  void* second = take_cursor_buffer(16);
  stage_run s("stage_move_nobuffer.iso");
  s.open_output();
  s.add("41", {{410, 2000}});
  s.run(">DW@");
  give_back_cursor_buffer(first);
  give_back_cursor_buffer(second);
  set_cursor_allocator(nullptr);
  EXPECT_EQ(s.written(), "41\n510   2000\n\n");
}

TEST(SectionStage, GraphicsThatCannotStartAreReportedAndAKeyAwaited) {
  stage_run s("stage_nographics.iso");
  s.open_output();
  s.add("100", {{0, 1500}});
  test_install_machine("k@", 99);  // a machine without a usable adapter
  run_graphic_stage(s.edit);
  const std::string console = test_console_output();
  EXPECT_NE(console.find("GRAPHICS CANNOT BE STARTED"), std::string::npos) << console;
  EXPECT_NE(console.find("Press any key to continue..."), std::string::npos) << console;
  EXPECT_TRUE(output_is_open(s.edit.output));
  EXPECT_EQ(s.written(), "") << "only the one key was read";
}

}  // namespace
