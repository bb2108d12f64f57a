#pragma once
// Test support: the framebuffer written as a PNG picture (at the adapter's
// aspect when aspect is true), to look at what a test drew. False when the
// file cannot be written.
#include <cairo.h>

#include <cstddef>
#include <cstdint>

#include "pc/adapters.h"
#include "pc/graphics.h"

inline bool save_frame_png(const char* path, bool aspect) {
  const frame_view frame = current_frame();
  if (path == nullptr || frame.pixels == nullptr) return false;
  const int cols = aspect ? frame.aspect_cols : 1, rows = aspect ? frame.aspect_rows : 1;
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, frame.width * cols, frame.height * rows);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return false;
  }
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < frame.height * rows; ++y) {
    auto* out = reinterpret_cast<uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    const uint8_t* in = frame.pixels + static_cast<std::ptrdiff_t>(y / rows) * frame.width;
    for (int x = 0; x < frame.width * cols; ++x)
      out[x] = adapter_rgb(frame.max_colour, in[x / cols]);
  }
  cairo_surface_mark_dirty(surface);
  const bool written = cairo_surface_write_to_png(surface, path) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return written;
}
