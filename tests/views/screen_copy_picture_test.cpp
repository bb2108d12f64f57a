// The picture of F5's printed copy: the framebuffer as it was at F5, in the
// captured job and read back from a page saved as a PDF file; the screen
// itself is not changed.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "data/run_settings.h"
#include "data/velocity_function.h"
#include "funcedit/function_editor.h"
#include "pc/graphics.h"
#include "pc/print_reading.h"
#include "pc/print_spool.h"
#include "pc/test_hooks.h"
#include "pc/test_machine.h"
#include "section/plot/screen_copy.h"

namespace {

// The machine has to be installed before initgraph runs, because detect leaves the choice of
// driver to whatever adapter initgraph finds.
void start_on(int16_t driver, const char* keys = "") {
  test_install_machine(keys, driver);
  int16_t d = detect, m = 0;
  initgraph(&d, &m, "");
}

// The whole screen read pixel by pixel.
std::vector<uint8_t> screen_by_getpixel() {
  // getpixel counts from the corner of the current viewport, so a smaller one left by earlier
  // drawing would shift the reading.
  setviewport(0, 0, getmaxx(), getmaxy(), 1);
  std::vector<uint8_t> pixels;
  // Row by row from the top, so pixel (x, y) ends up at index y * width + x, the order in which
  // the jobs' pixels are compared.
  for (int16_t y = 0; y <= getmaxy(); ++y)
    for (int16_t x = 0; x <= getmaxx(); ++x) pixels.push_back(getpixel(x, y));
  return pixels;
}

// Nothing is cleared first, so a second call adds to the picture. Only the circle and the right
// edge of the rectangle depend on the argument.
void draw_something(int16_t at) {
  setviewport(0, 0, getmaxx(), getmaxy(), 1);
  line(0, 0, getmaxx(), getmaxy());
  circle(at, 60, 25);
  rectangle(3, 3, at, 40);
}

velocity_function one_function() {
  velocity_function f;
  set_text(f.label, "77");
  f.pair_count = 2;
  f.pairs[0] = {100.0f, 1500.0f};
  f.pairs[1] = {2000.0f, 3000.0f};
  // The extremes have to be widened pair by pair after the pairs are set; the printed header takes
  // its time range, 100 to 2000, from this function.
  for (int i = 0; i < f.pair_count; ++i) widen_extremes(f, f.pairs[static_cast<std::size_t>(i)]);
  return f;
}

TEST(screen_copy_picture, job_holds_the_framebuffer_of_the_moment_of_f5) {
  start_on(driver_cga);
  run_settings settings;
  draw_something(300);
  const std::vector<uint8_t> first = screen_by_getpixel();
  print_screen_copy(settings);
  EXPECT_EQ(screen_by_getpixel(), first) << "printing changed the screen";
  // Drawing goes on after the first copy, so job 0 matches its picture only if it kept its own
  // pixels and not a view of the live screen.
  draw_something(500);
  const std::vector<uint8_t> second = screen_by_getpixel();
  print_screen_copy(one_function());

  const auto& jobs = test_printed_jobs();
  ASSERT_EQ(jobs.size(), 2u);
  for (const printed_job& job : jobs) {
    EXPECT_EQ(job.width, 640);
    EXPECT_EQ(job.height, 200);
  }
  EXPECT_EQ(jobs[0].pixels, first);
  EXPECT_EQ(jobs[1].pixels, second);
  // If both pictures were alike, the two comparisons above could not tell a kept picture from a
  // later one.
  EXPECT_NE(first, second);
}

TEST(screen_copy_picture, f5_in_the_function_editor_prints_and_leaves_the_screen_alone) {
  start_on(driver_egavga, "??q");  // '?' is F5's code
  velocity_function f = one_function();
  readout_box box;
  function_editor(f, box);
  const auto& jobs = test_printed_jobs();
  ASSERT_EQ(jobs.size(), 2u);
  EXPECT_NE(jobs[0].header.find("Time               min: 100        max: 2000  \n"),
            std::string::npos)
      << jobs[0].header;
  // The second F5 copies the screen as the first one left it, so equal jobs mean that printing
  // drew nothing.
  EXPECT_EQ(jobs[0].pixels, jobs[1].pixels) << "the first copy changed the screen";
  EXPECT_EQ(jobs[0].width, 640);
  EXPECT_EQ(jobs[0].height, 480);
}

// A real run without a printer: the page is saved, and its embedded image
// shows every screen pixel, CGA rows doubled, lit pixels black on white.
TEST(screen_copy_picture, saved_page_shows_the_screen_pixel_for_pixel) {
  // Declared first and therefore destroyed last, after the two guards that use directories inside
  // it.
  print_reading::scratch_dir dir;
  const auto bin = dir.path / "bin", work = dir.path / "work";
  std::filesystem::create_directories(bin);
  std::filesystem::create_directories(work);
  // The bin directory stays empty, so a search limited to it finds no print program.
  print_reading::search_path no_printing(bin.string());
  print_reading::working_dir here(work);

  start_on(driver_cga);
  printer_install_system();
  draw_something(200);
  const std::vector<uint8_t> screen = screen_by_getpixel();
  testing::internal::CaptureStderr();
  print_screen_copy(one_function());
  const std::string said = testing::internal::GetCapturedStderr();
  // Puts capturing back for the tests that follow; no fatal assertion stands between the two
  // installs, so none can skip this line.
  printer_install_capture();

  const auto page = work / "tarnwick-print-001.pdf";
  EXPECT_NE(said.find("tarnwick-print-001.pdf"), std::string::npos) << said;
  EXPECT_NE(print_reading::pdf_text(page, dir.path).find("March 5, 1991     14:07:09.33"),
            std::string::npos);
  print_reading::rgb_image image = print_reading::pdf_image(page, dir.path);
  ASSERT_GT(image.width, 0);
  ASSERT_EQ(image.width % 640, 0);
  const int scale = image.width / 640;
  ASSERT_EQ(image.height, 200 * 2 * scale);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      // With scale 2, image pixel (5, 9) comes from screen row 9 / 4 = 2 and column 5 / 2 = 2,
      // which is index 1282.
      const uint8_t lit = screen[static_cast<std::size_t>(y / (2 * scale) * 640 + x / scale)];
      // A fatal assertion stops at the first wrong pixel instead of reporting thousands.
      ASSERT_EQ(image.at(x, y), lit != 0 ? 0x000000u : 0xFFFFFFu) << "at " << x << "," << y;
    }
}

}  // namespace
