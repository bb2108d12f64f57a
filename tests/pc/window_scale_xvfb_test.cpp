// The window's first size on a 1280 x 1024 virtual X display (no window
// manager, so no frame but the title bar room assumed): VGA opens at 2x,
// 1280 x 960. Needs Xvfb.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "pc/graphics.h"
#include "pc/screen.h"
#include "pc/test_hooks.h"
#include "pc/window.h"
#include "virtual_display.h"

namespace {

struct scale_case {
  int16_t driver;
  int pixel_w, pixel_h;  // one framebuffer pixel in window pixels
  int window_w, window_h;
};

TEST(window_scale_xvfb, window_opens_at_the_largest_scale_that_fits_a_1280_by_1024_desktop) {
  if (access("/usr/bin/Xvfb", X_OK) != 0) GTEST_SKIP() << "Xvfb is not installed";
  const virtual_display display("1280x1024x24");
  ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
  setenv("DISPLAY", display.name().c_str(), 1);
  const scale_case cases[] = {{driver_egavga, 2, 2, 1280, 960},
                              {driver_cga, 2, 4, 1280, 800},
                              {driver_hercules, 0, 0, 1280, 928}};
  for (const scale_case& c : cases) {
    SCOPED_TRACE(c.driver);
    graphics_install_off_screen(c.driver);
    screen_install_automatic();
    int16_t driver = detect, mode = 0;
    initgraph(&driver, &mode, "");
    ASSERT_TRUE(screen_is_window()) << "no window on " << display.name();
    window_present(current_frame());
    int w = 0, h = 0;
    SDL_Window* window = nullptr;  // the one window there is
    for (Uint32 id = 1; window == nullptr && id < 100; ++id) window = SDL_GetWindowFromID(id);
    ASSERT_NE(window, nullptr);
    SDL_GetWindowSize(window, &w, &h);
    EXPECT_EQ(w, c.window_w);
    EXPECT_EQ(h, c.window_h);
    if (c.pixel_w > 0) {
      const window_geometry geometry = window_current_geometry();
      EXPECT_EQ(geometry.pixel_w, c.pixel_w);
      EXPECT_EQ(geometry.pixel_h, c.pixel_h);
    }
    closegraph();
  }
  graphics_install_off_screen(driver_egavga);
  unsetenv("DISPLAY");
}

}  // namespace
