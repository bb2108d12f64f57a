#pragma once
// The one program-wide graphics state behind the graphics functions, shared
// by the files that implement them (drawing, text, start and stop).
#include <array>
#include <cstdint>

#include "pc/adapters.h"
#include "pc/graphics.h"
#include "pc/raster.h"

struct text_settings {
  int16_t font = small_font;
  int16_t direction = horiz_dir;
  int16_t size = 0;
  int16_t horizontal = left_text;
  int16_t vertical = top_text;
};

struct graphics_state {
  const adapter_mode* adapter = nullptr;  // nullptr before the first start
  bool running = false;
  uint8_t* pixels = nullptr;  // the framebuffer, adapter_max_pixels bytes (set by graphics())
  viewporttype view;
  int16_t colour = 0;
  int16_t background = 0;
  linesettingstype line;
  int16_t aspect_x = aspect_scale, aspect_y = aspect_scale;  // of circles
  int16_t position_x = 0, position_y = 0;
  text_settings text;
  int16_t result = gr_ok;
};

graphics_state& graphics();

// The framebuffer as a canvas (empty before the first start).
raster_canvas graphics_canvas();
// The current viewport as a drawing target.
raster_target graphics_target();
// Puts the state of a fresh start on the adapter: cleared screen, whole
// screen viewport, highest colour, background 0, solid thin lines, the
// adapter's aspect ratio.
void graphics_reset(const adapter_mode& adapter);
