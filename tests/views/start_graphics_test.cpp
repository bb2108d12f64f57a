// Graphics start-up: every pass starts the adapter that the first start
// detected, whatever the machine setting says later, with the default state.
#include "section/start_graphics.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "pc/graphics.h"
#include "pc/test_machine.h"

namespace {

TEST(start_graphics, later_passes_reuse_the_adapter_of_the_first_start) {
  // Set before the first start, because detect leaves the choice of adapter to this setting.
  setenv("TARNWICK_VIDEO", "cga", 1);
  test_install_machine("", detect);
  start_graphics();
  ASSERT_EQ(graphresult(), gr_ok);
  EXPECT_STREQ(getmodename(getgraphmode()), "640 x 200 CGA");
  closegraph();
  // Reading the setting again would give a Hercules screen with a getmaxx of 719, so the 639 and
  // 199 below show that the first choice is kept.
  setenv("TARNWICK_VIDEO", "hercules", 1);
  for (int pass = 2; pass <= 3; ++pass) {
    SCOPED_TRACE(pass);
    start_graphics();
    ASSERT_EQ(graphresult(), gr_ok);
    EXPECT_EQ(getmaxx(), 639);
    EXPECT_EQ(getmaxy(), 199);
    closegraph();
  }
  // The environment belongs to the whole process, so the setting would otherwise reach later
  // tests.
  unsetenv("TARNWICK_VIDEO");
}

TEST(start_graphics, each_start_gives_the_default_state) {
  test_install_machine("", driver_egavga);
  start_graphics();
  ASSERT_EQ(graphresult(), gr_ok);
  // Viewport, colour and line style are all moved off their defaults, so state surviving
  // closegraph would fail the checks after the second start.
  setviewport(5, 5, 50, 50, 1);
  setcolor(2);
  setlinestyle(dotted_line, 0, thick_width);
  closegraph();
  start_graphics();
  viewporttype view;
  getviewsettings(&view);
  EXPECT_EQ(view.left, 0);
  EXPECT_EQ(view.top, 0);
  EXPECT_EQ(view.right, getmaxx());
  EXPECT_EQ(view.bottom, getmaxy());
  EXPECT_EQ(getcolor(), 15);
  EXPECT_EQ(getbkcolor(), 0);
  linesettingstype line;
  getlinesettings(&line);
  EXPECT_EQ(line.linestyle, solid_line);
  EXPECT_EQ(line.thickness, norm_width);
  closegraph();
}

// The remembered adapter lasts only until another machine is installed: the width goes from 719 to
// 639 here.
TEST(start_graphics, a_test_machine_installed_later_is_started_on_its_adapter) {
  test_install_machine("", driver_hercules);
  start_graphics();
  EXPECT_EQ(getmaxx(), 719);
  closegraph();
  test_install_machine("", driver_cga);
  start_graphics();
  EXPECT_EQ(getmaxx(), 639);
  EXPECT_EQ(getmaxy(), 199);
  closegraph();
}

}  // namespace
