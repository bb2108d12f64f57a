// Mouse events of the real window (on a virtual X display) as the views
// read them: read_input gives clicks, double clicks and drags in adapter
// pixels and passes over clicks in the border; read_key gives keys alone.
// The reads run in a child on a pseudo-terminal (keys come from the window
// only while standard input is a terminal); what was read goes back through
// a pipe.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "pc/child_report.h"
#include "pc/graphics.h"
#include "pc/keyboard.h"
#include "pc/screen.h"
#include "pc/test_hooks.h"
#include "pc/window.h"
#include "pc/window_events.h"
#include "virtual_display.h"

namespace {

void push_button(int x, int y, uint8_t clicks, uint8_t button = SDL_BUTTON_LEFT) {
  SDL_Event event{};
  event.type = SDL_MOUSEBUTTONDOWN;
  event.button.button = button;
  event.button.state = SDL_PRESSED;
  event.button.clicks = clicks;
  event.button.x = x;
  event.button.y = y;
  SDL_PushEvent(&event);
}

void push_motion(int x, int y, uint32_t buttons) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.state = buttons;
  event.motion.x = x;
  event.motion.y = y;
  SDL_PushEvent(&event);
}

void push_wheel(int x, int y, uint32_t direction = SDL_MOUSEWHEEL_NORMAL) {
  SDL_Event event{};
  event.type = SDL_MOUSEWHEEL;
  event.wheel.x = x;
  event.wheel.y = y;
  event.wheel.direction = direction;
  SDL_PushEvent(&event);
}

std::string text_of(const input_event& event) {
  if (event.wheel != 0) return "wheel " + std::to_string(event.wheel) + "; ";
  if (!event.is_pointer) return "key " + std::to_string(event.key) + "; ";
  const char* kinds[] = {"click", "drag", "double"};
  return std::string(kinds[static_cast<int>(event.pointer.kind)]) + " " +
         std::to_string(event.pointer.x) + "," + std::to_string(event.pointer.y) + "; ";
}

std::string reads_of_pointer_events() {
  console_use_standard_io();
  screen_install_automatic();
  int16_t driver = driver_cga, mode = mode_cga_hi;  // rows doubled: the mapping's y differs from x
  initgraph(&driver, &mode, "");
  if (!screen_is_window()) return "no window";
  const window_geometry g = window_current_geometry();
  // The window pixel at the centre of framebuffer pixel (x, y).
  auto wx = [&g](int x) { return g.x + x * g.pixel_w + g.pixel_w / 2; };
  auto wy = [&g](int y) { return g.y + y * g.pixel_h + g.pixel_h / 2; };
  std::string reads;
  push_button(wx(351), wy(152), 1);
  push_button(wx(351), wy(152), 2);
  push_motion(wx(10), wy(20), 0);  // no button held: nothing
  push_motion(wx(10), wy(20), SDL_BUTTON_LMASK);
  push_button(wx(10), wy(20), 1, SDL_BUTTON_RIGHT);  // not the left button: nothing
  // Left of the picture (the border, or off the window): passed over.
  push_button(g.x - 1, wy(20), 1);
  push_motion(g.x + g.w + 40, wy(20), SDL_BUTTON_LMASK);  // a drag beyond the edge: on it
  push_key(SDL_SCANCODE_F1, SDLK_F1);
  for (int i = 0; i < 6; ++i) reads += text_of(read_input('Q'));
  // read_key passes over the mouse.
  push_button(wx(100), wy(100), 1);
  push_motion(wx(100), wy(100), SDL_BUTTON_LMASK);
  push_key(SDL_SCANCODE_F2, SDLK_F2);
  reads += "read_key " + std::to_string(read_key('Q'));
  reads += " " + std::to_string(read_key('Q'));
  closegraph();
  return reads;
}

// What reads reports, run in a child on a virtual display of its own (a
// read that waits for an event that never comes ends the child).
std::string reads_on_a_virtual_display(std::string (*reads)()) {
  const virtual_display display;
  if (display.name().empty()) return "Xvfb did not start";
  return child_test::report_of_child(
      [&display, reads] {
        setenv("DISPLAY", display.name().c_str(), 1);
        return reads();
      },
      20);
}

TEST(window_pointer_xvfb, pointer_events_reach_read_input_in_adapter_pixels) {
  if (access("/usr/bin/Xvfb", X_OK) != 0) GTEST_SKIP() << "Xvfb is not installed";
  EXPECT_EQ(reads_on_a_virtual_display(reads_of_pointer_events),
            "click 351,152; double 351,152; drag 10,20; drag 639,20; key 0; key 59; "
            "read_key 0 60");
}

// Wheel notches: down (SDL's negative y) or tilted right give +1, up or
// left -1, a flipped wheel as it is meant; only a read that asks for the
// wheel gets them: read_input without it and read_key pass over them.
std::string reads_of_wheel_events() {
  console_use_standard_io();
  screen_install_automatic();
  int16_t driver = driver_egavga, mode = mode_vga_hi;
  initgraph(&driver, &mode, "");
  if (!screen_is_window()) return "no window";
  std::string reads;
  push_wheel(0, -1);
  push_wheel(0, 2);
  push_wheel(1, 0);
  push_wheel(-1, 0);
  push_wheel(0, 1, SDL_MOUSEWHEEL_FLIPPED);
  push_wheel(0, 0);  // no notch: nothing
  push_key(SDL_SCANCODE_F1, SDLK_F1);
  for (int i = 0; i < 7; ++i) reads += text_of(read_input('Q', true));
  push_wheel(0, -1);
  push_key(SDL_SCANCODE_F2, SDLK_F2);
  reads += text_of(read_input('Q'));
  reads += text_of(read_input('Q'));
  push_wheel(0, 1);
  push_key(SDL_SCANCODE_F3, SDLK_F3);
  reads += "read_key " + std::to_string(read_key('Q'));
  reads += " " + std::to_string(read_key('Q'));
  closegraph();
  return reads;
}

TEST(window_pointer_xvfb, wheel_notches_reach_only_the_reads_that_ask_for_them) {
  if (access("/usr/bin/Xvfb", X_OK) != 0) GTEST_SKIP() << "Xvfb is not installed";
  EXPECT_EQ(reads_on_a_virtual_display(reads_of_wheel_events),
            "wheel 1; wheel -1; wheel 1; wheel -1; wheel 1; key 0; key 59; "
            "key 0; key 60; read_key 0 61");
}

}  // namespace
