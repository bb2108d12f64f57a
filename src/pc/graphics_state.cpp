// The program-wide graphics state and its defaults.
#include "pc/graphics_state.h"

#include <algorithm>

namespace {

// The framebuffer, apart from the rest of the state and all zero at start,
// so that it takes no room in the program's file.
std::array<uint8_t, adapter_max_pixels> framebuffer;

}  // namespace

graphics_state& graphics() {
  static graphics_state state = [] {
    graphics_state fresh;
    fresh.pixels = framebuffer.data();
    return fresh;
  }();
  return state;
}

raster_canvas graphics_canvas() {
  graphics_state& g = graphics();
  if (g.adapter == nullptr) return raster_canvas{};
  return raster_canvas{g.pixels, g.adapter->width, g.adapter->height};
}

raster_target graphics_target() {
  const graphics_state& g = graphics();
  const raster_rect view{g.view.left, g.view.top, g.view.right, g.view.bottom};
  return raster_make_target(graphics_canvas(), view, g.view.clip != 0);
}

void graphics_reset(const adapter_mode& adapter) {
  graphics_state& g = graphics();
  g.adapter = &adapter;
  std::fill_n(g.pixels, adapter_max_pixels, uint8_t{0});
  g.view = viewporttype{0, 0, static_cast<int16_t>(adapter.width - 1),
                        static_cast<int16_t>(adapter.height - 1), 1};
  g.colour = adapter.max_colour;
  g.background = 0;
  g.line = linesettingstype{};
  g.aspect_x = adapter.aspect_x;
  g.aspect_y = aspect_scale;
  g.position_x = g.position_y = 0;
  g.text = text_settings{};
}
