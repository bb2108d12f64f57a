// Starting graphics: the adapters and their modes, detection from the
// machine's adapter setting (once per run), registration of the linked
// images, the state after a start, and the start that has no screen.
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "graphics_support.h"
#include "pc/child_report.h"
#include "pc/screen.h"
#include "pc/test_hooks.h"
#include "pc/window.h"

namespace {

// Sets the adapter setting for one test and puts the old value back.
class adapter_setting {
 public:
  explicit adapter_setting(const char* value) {
    const char* old = std::getenv("TARNWICK_VIDEO");
    had_old_ = old != nullptr;
    // Copied before set runs, because changing the environment can invalidate the pointer getenv
    // returned.
    if (had_old_) old_ = old;
    set(value);
  }
  // Runs also when a failed ASSERT leaves the test early, so the setting does not leak into later
  // tests.
  ~adapter_setting() { set(had_old_ ? old_.c_str() : nullptr); }
  // A null value removes the variable. Being static, it can change the setting in mid-test while a
  // living object still restores the old one.
  static void set(const char* value) {
    if (value) {
      setenv("TARNWICK_VIDEO", value, 1);
    } else {
      unsetenv("TARNWICK_VIDEO");
    }
  }

 private:
  // Tells a variable that was unset from one that was empty; old_ is empty in both cases.
  bool had_old_ = false;
  std::string old_;
};

// max_x and max_y are the last pixel's coordinates, one less than the size. The aspect pair is the
// block of picture pixels for one screen pixel: 2 x 3 turns 720 x 348 into 1440 x 1044.
struct adapter_case {
  int16_t driver, mode;
  int16_t max_x, max_y, max_colour;
  int16_t aspect_cols, aspect_rows;
  const char* name;
};

constexpr adapter_case adapter_cases[] = {
    {driver_cga, mode_cga_hi, 639, 199, 1, 1, 2, "640 x 200 CGA"},
    {driver_egavga, mode_vga_hi, 639, 479, 15, 1, 1, "640 x 480 VGA"},
    {driver_hercules, mode_herc_hi, 719, 347, 1, 2, 3, "720 x 348 HERCULES"},
};

TEST(graphics_start, each_adapter_gives_its_mode_size_colours_and_name) {
  for (const adapter_case& c : adapter_cases) {
    SCOPED_TRACE(c.name);
    // The adapter is named here, so the request to detect below must resolve to it and write its
    // numbers back.
    graphics_install_off_screen(c.driver);
    int16_t driver = detect, mode = 0;
    initgraph(&driver, &mode, "");
    ASSERT_EQ(graphresult(), gr_ok);
    EXPECT_TRUE(graphics_running());
    EXPECT_EQ(driver, c.driver);
    EXPECT_EQ(mode, c.mode);
    EXPECT_EQ(getgraphmode(), c.mode);
    EXPECT_STREQ(getmodename(getgraphmode()), c.name);
    EXPECT_EQ(getmaxx(), c.max_x);
    EXPECT_EQ(getmaxy(), c.max_y);
    EXPECT_EQ(getmaxcolor(), c.max_colour);
    EXPECT_EQ(getcolor(), c.max_colour);
    EXPECT_EQ(getbkcolor(), 0);
    const frame_view frame = current_frame();
    EXPECT_EQ(frame.width, c.max_x + 1);
    EXPECT_EQ(frame.height, c.max_y + 1);
    EXPECT_EQ(frame.aspect_cols, c.aspect_cols);
    EXPECT_EQ(frame.aspect_rows, c.aspect_rows);
    closegraph();
    EXPECT_FALSE(graphics_running());
  }
}

TEST(graphics_start, a_start_puts_back_the_default_state) {
  start_off_screen(driver_egavga);
  setviewport(10, 10, 100, 100, 0);
  setcolor(3);
  setlinestyle(dotted_line, 0, thick_width);
  // Ink for the next start to clear; the calls above move viewport, colour and line style off
  // their defaults.
  line(0, 0, 50, 50);
  closegraph();
  int16_t driver = driver_egavga, mode = mode_vga_hi;
  // Started directly, without installing the off-screen adapter again, so the reset checked below
  // comes from the start itself.
  initgraph(&driver, &mode, "");
  ASSERT_EQ(graphresult(), gr_ok);
  viewporttype view;
  getviewsettings(&view);
  EXPECT_EQ(view.left, 0);
  EXPECT_EQ(view.top, 0);
  EXPECT_EQ(view.right, 639);
  EXPECT_EQ(view.bottom, 479);
  EXPECT_EQ(view.clip, 1);
  EXPECT_EQ(getcolor(), 15);
  linesettingstype settings;
  getlinesettings(&settings);
  EXPECT_EQ(settings.linestyle, solid_line);
  EXPECT_EQ(settings.thickness, norm_width);
  EXPECT_EQ(ink_in(0, 0, 639, 479).count, 0);
}

TEST(graphics_start, the_last_picture_stays_readable_after_closegraph) {
  start_off_screen(driver_cga);
  line(0, 0, 9, 0);
  closegraph();
  // The frame must outlive closegraph. It is read before another start, which would clear it.
  EXPECT_EQ(current_frame().width, 640);
  EXPECT_EQ(ink_in(0, 0, 20, 0).count, 10);
}

struct setting_case {
  const char* value;  // nullptr: not set
  int16_t driver, mode;
};

TEST(graphics_start, detection_follows_the_machine_setting) {
  // Unset and empty both mean VGA, "EGA" leads to the same VGA mode, and capitals in a name do not
  // matter.
  const setting_case cases[] = {
      {nullptr, driver_egavga, mode_vga_hi}, {"", driver_egavga, mode_vga_hi},
      {"vga", driver_egavga, mode_vga_hi},   {"EGA", driver_egavga, mode_vga_hi},
      {"cga", driver_cga, mode_cga_hi},      {"Hercules", driver_hercules, mode_herc_hi},
  };
  for (const setting_case& c : cases) {
    SCOPED_TRACE(c.value ? c.value : "(unset)");
    adapter_setting setting(c.value);
    // Installing again inside the loop makes each case detect afresh; otherwise the adapter found
    // for the first case would be reused.
    graphics_install_off_screen(detect);
    int16_t driver = detect, mode = 0;
    initgraph(&driver, &mode, "");
    EXPECT_EQ(graphresult(), gr_ok);
    EXPECT_EQ(driver, c.driver);
    EXPECT_EQ(mode, c.mode);
    closegraph();
  }
}

TEST(graphics_start, unknown_setting_fails_the_start_with_its_reason) {
  adapter_setting setting("mda");
  graphics_install_off_screen(detect);
  int16_t driver = detect, mode = 0;
  initgraph(&driver, &mode, "");
  // Kept in a variable, since the message is looked up by this number after the stored result has
  // been reset.
  const int16_t result = graphresult();
  EXPECT_EQ(result, gr_not_detected);
  EXPECT_EQ(graphresult(), gr_ok);  // reading the result resets it
  EXPECT_FALSE(graphics_running());
  EXPECT_EQ(driver, detect);  // nothing written back
  const std::string reason = grapherrormsg(result);
  // The message must quote the variable with its bad value and also name an accepted one, so the
  // user can correct the setting.
  EXPECT_NE(reason.find("TARNWICK_VIDEO=mda"), std::string::npos) << reason;
  EXPECT_NE(reason.find("hercules"), std::string::npos) << reason;
}

TEST(graphics_start, detection_runs_once_and_later_starts_reuse_the_adapter) {
  adapter_setting setting("cga");
  graphics_install_off_screen(detect);
  int16_t driver = detect, mode = 0;
  initgraph(&driver, &mode, "");
  ASSERT_EQ(graphresult(), gr_ok);
  closegraph();
  adapter_setting::set("hercules");
  // Fresh variables are needed: driver now holds the CGA number, which would be an explicit
  // request and no longer ask for detection.
  int16_t again = detect, again_mode = 0;
  initgraph(&again, &again_mode, "");  // a second request to detect: the same adapter
  EXPECT_EQ(again, driver_cga);
  closegraph();
  initgraph(&driver, &mode, "");  // the numbers written back
  EXPECT_EQ(graphresult(), gr_ok);
  EXPECT_EQ(driver, driver_cga);
  EXPECT_EQ(getmaxy(), 199);
  closegraph();
}

TEST(graphics_start, explicit_requests_must_name_a_driver_and_its_mode) {
  start_off_screen(driver_egavga);
  closegraph();
  int16_t driver = 3, mode = 0;
  initgraph(&driver, &mode, "");
  EXPECT_EQ(graphresult(), gr_invalid_driver);
  // Both numbers are valid by themselves; only the pairing is wrong, so the error names the mode
  // and not the driver.
  driver = driver_cga, mode = mode_vga_hi;
  initgraph(&driver, &mode, "");
  EXPECT_EQ(graphresult(), gr_invalid_mode);
  EXPECT_FALSE(graphics_running());
  // A valid request works after two failed ones, and it may name another adapter than the VGA one
  // installed at the top.
  driver = driver_hercules, mode = mode_herc_hi;
  initgraph(&driver, &mode, "");
  EXPECT_EQ(graphresult(), gr_ok);
  EXPECT_EQ(getmaxx(), 719);
}

TEST(graphics_start, linked_images_register_and_foreign_ones_fail) {
  // Success returns the number of the driver or font itself and failure a negative number, so the
  // checks for failure only look at the sign.
  EXPECT_EQ(registerfarbgidriver(hercules_driver_image), driver_hercules);
  EXPECT_EQ(registerfarbgidriver(cga_driver_image), driver_cga);
  EXPECT_EQ(registerfarbgidriver(egavga_driver_image), driver_egavga);
  EXPECT_EQ(registerfarbgidriver(egavga_driver_image), driver_egavga);  // again
  EXPECT_EQ(registerfarbgifont(small_font_image), small_font);
  const unsigned char foreign[] = {'T', 'W', 'G', 'X', 'D', driver_cga, 0};  // wrong tag
  // The tag is right here and in unknown_font, so only the number can cause the refusal; foreign
  // has a known driver number, so there only the tag can.
  const unsigned char unknown_driver[] = {'T', 'W', 'G', 'I', 'D', 42, 0};
  const unsigned char unknown_font[] = {'T', 'W', 'G', 'I', 'F', 3, 0};
  EXPECT_LT(registerfarbgidriver(foreign), 0);
  EXPECT_LT(registerfarbgidriver(unknown_driver), 0);
  EXPECT_LT(registerfarbgifont(unknown_font), 0);
  EXPECT_LT(registerfarbgidriver(nullptr), 0);
  // Both images registered above, so what fails here is offering a font as a driver and a driver
  // as a font.
  EXPECT_LT(registerfarbgidriver(small_font_image), 0);
  EXPECT_LT(registerfarbgifont(cga_driver_image), 0);
  EXPECT_LT(registerfarbgifont(foreign), 0);
}

TEST(graphics_start, text_style_other_than_the_small_font_is_refused) {
  start_off_screen(driver_egavga);
  settextstyle(small_font, horiz_dir, 0);
  // The refused call must leave the small font in force, which the height of 8 shows.
  settextstyle(7, horiz_dir, 0);
  EXPECT_EQ(graphresult(), gr_invalid_font);
  EXPECT_EQ(textheight("Z"), 8);
}

// With no display and standard input a terminal there is nothing to draw
// on: run in a child whose standard input is a pseudo-terminal.
TEST(graphics_start, no_display_with_a_terminal_fails_with_a_reason) {
  const std::string report = child_test::report_of_child(
      [] {
        // The variables are removed in the child process only, so the parent's display settings
        // need no restoring.
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        console_use_standard_io();
        screen_install_automatic();
        int16_t driver = driver_egavga, mode = mode_vga_hi;
        initgraph(&driver, &mode, "");
        const int16_t result = graphresult();
        // The child reports number, state and message as one string for the parent to check.
        // "running " is put in only if graphics started after all.
        return std::to_string(result) + " " + (graphics_running() ? "running " : "") +
               grapherrormsg(result);
      },
      0);
  // Searching backwards from position 0 can match only at the start, so this tests the prefix. The
  // space after the number keeps a longer number with the same first digits from matching.
  EXPECT_EQ(report.rfind(std::to_string(gr_not_detected) + " ", 0), 0u) << report;
  EXPECT_EQ(report.find("running"), std::string::npos) << report;
  EXPECT_NE(report.find("display"), std::string::npos) << report;
}

}  // namespace
