#pragma once
// The raster core under the graphics functions: a canvas of colour indices,
// a drawing target (viewport origin and clip rectangle), and the primitive
// operations. Coordinates handed to the drawing functions are relative to
// the target's origin; pixels outside the clip rectangle are left alone.
#include <cstdint>

struct raster_canvas {
  uint8_t* pixels = nullptr;  // width * height colour indices, row by row
  int32_t width = 0;
  int32_t height = 0;
};

struct raster_rect {
  int32_t left = 0, top = 0, right = -1, bottom = -1;  // absolute, inclusive
};

struct raster_target {
  raster_canvas canvas;
  int32_t origin_x = 0, origin_y = 0;  // absolute position of (0, 0)
  raster_rect clip;                    // absolute; inside the canvas
};

// A target whose origin is (left, top) of view and which clips to view
// (when clip is true) or to the canvas only; view is cut to the canvas.
raster_target raster_make_target(const raster_canvas& canvas, const raster_rect& view, bool clip);

// The rectangle cut to the canvas (empty when nothing is left).
raster_rect raster_cut(const raster_canvas& canvas, const raster_rect& rect);

// Pen of lines: a 16-step on/off pattern (bit 15 first) and a width of 1 or
// 3 pixels. Every line starts at bit 15 at its first end point.
struct raster_pen {
  uint8_t colour = 0;
  uint16_t pattern = 0xFFFF;
  int16_t thickness = 1;
};

constexpr uint16_t raster_solid_pattern = 0xFFFF;
constexpr uint16_t raster_dotted_pattern = 0xCCCC;  // two on, two off

uint8_t raster_read(const raster_canvas& canvas, int32_t x, int32_t y);  // absolute; 0 outside

// Bresenham line, both end points drawn. A thick line is three parallel
// lines side by side across its major direction.
void raster_line(const raster_target& target, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                 const raster_pen& pen);

// Midpoint ellipse with the half-axes rx (across) and ry (down): every pixel
// lies within x-rx..x+rx, y-ry..y+ry and the extreme columns and rows are
// reached; rx == ry gives the midpoint circle, ry == 0 the row of 2rx + 1
// pixels. Thickness 3 widens the ring by one pixel on each side. A negative
// half-axis draws nothing.
void raster_ellipse(const raster_target& target, int32_t x, int32_t y, int32_t rx, int32_t ry,
                    uint8_t colour, int16_t thickness);

// Fills an absolute rectangle (cut to the canvas) with one colour.
void raster_fill(const raster_canvas& canvas, const raster_rect& rect, uint8_t colour);

// Images: a 4-byte header (width, height as little-endian 16-bit) and one
// byte per pixel, row by row.
enum class raster_put : uint8_t { copy, exclusive_or, inclusive_or, conjunction, inverse };

uint32_t raster_image_size(int32_t width, int32_t height);
// Stores the absolute rectangle (corners in any order) into buffer.
void raster_get_image(const raster_canvas& canvas, const raster_rect& rect, uint8_t* buffer);
// Combines the image with the target at (x, y), relative to the origin;
// inverse puts the bitwise complement within max_colour.
void raster_put_image(const raster_target& target, int32_t x, int32_t y, const uint8_t* buffer,
                      raster_put operation, uint8_t max_colour);
