// Raster primitives on a canvas of colour indices.
#include "pc/raster.h"

#include <algorithm>
#include <cstdlib>

namespace {

// An image buffer starts with the width, then the height, two bytes each with the low byte first;
// the pixels follow row by row, one byte each.
constexpr int32_t image_header_bytes = 4;
// The largest side that two header bytes can hold.
constexpr int32_t image_side_limit = 0xFFFF;

// All four edges belong to the rectangle, so one whose right is less than its left, or bottom less
// than its top, contains no point.
bool inside(const raster_rect& rect, int32_t x, int32_t y) {
  return x >= rect.left && x <= rect.right && y >= rect.top && y <= rect.bottom;
}

// Plots at an absolute position, clipped.
void plot_absolute(const raster_target& target, int32_t x, int32_t y, uint8_t colour) {
  // raster_make_target keeps the clip within the canvas, so for its targets this test also keeps
  // the write below inside the pixel memory.
  if (inside(target.clip, x, y)) {
    target.canvas.pixels[static_cast<std::size_t>(y) * target.canvas.width + x] = colour;
  }
}

// One thin Bresenham line in absolute coordinates with the pen's pattern.
void thin_line(const raster_target& target, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
               const raster_pen& pen) {
  // dy is kept negative, so one error term serves every direction. From (0,0) to (3,1), dx = 3, dy
  // = -1 and error starts at 2; the pixels are (0,0), (1,0), (2,1), (3,1).
  const int32_t dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  const int32_t sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  int32_t error = dx + dy;
  int step = 0;
  for (;;) {
    // The pattern is read from its highest bit and repeats every 16 steps. Clipped pixels count as
    // steps too, so clipping does not shift the dashes.
    if (pen.pattern & (0x8000u >> (step & 15))) plot_absolute(target, x1, y1, pen.colour);
    ++step;
    // Tested after plotting, so both end points are drawn and a line of no length still gives one
    // pixel.
    if (x1 == x2 && y1 == y2) break;
    // Both tests below must use the same value, taken before error changes; when both hold, the
    // step is diagonal.
    const int32_t twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x1 += sx;
    }
    if (twice <= dx) {
      error += dx;
      y1 += sy;
    }
  }
}

void put_pixel(uint8_t& screen, uint8_t image, raster_put operation, uint8_t max_colour) {
  switch (operation) {
    case raster_put::copy:
      screen = image;
      break;
    case raster_put::exclusive_or:
      screen = static_cast<uint8_t>(screen ^ image);
      break;
    case raster_put::inclusive_or:
      screen = static_cast<uint8_t>(screen | image);
      break;
    case raster_put::conjunction:
      screen = static_cast<uint8_t>(screen & image);
      break;
    case raster_put::inverse:
      // The mask drops the high bits that the complement sets: image 5 with max_colour 15 gives
      // 10.
      screen = static_cast<uint8_t>(~image & max_colour);
      break;
  }
}

// Plots the four mirror images of (a, b) around a centre, each as one
// pixel or, for thick lines, a 3 x 3 block.
struct ring_brush {
  const raster_target& target;
  int32_t cx = 0, cy = 0;
  uint8_t colour = 0;
  int16_t thickness = 1;

  void stamp(int32_t px, int32_t py) const {
    const int32_t reach = thickness >= 3 ? 1 : 0;
    for (int32_t by = -reach; by <= reach; ++by) {
      for (int32_t bx = -reach; bx <= reach; ++bx) plot_absolute(target, px + bx, py + by, colour);
    }
  }
  // On an axis, where a or b is 0, some of the four stamps coincide; they write the same colour
  // again, which changes nothing.
  void stamp_four(int64_t a, int64_t b) const {
    const auto ia = static_cast<int32_t>(a), ib = static_cast<int32_t>(b);
    stamp(cx + ia, cy + ib);
    stamp(cx - ia, cy + ib);
    stamp(cx + ia, cy - ib);
    stamp(cx - ia, cy - ib);
  }
};

// Both ends count and their order does not matter: 10 and 4 give 7.
int32_t image_side(int32_t a, int32_t b) {
  return std::min(std::abs(b - a) + 1, image_side_limit);
}

}  // namespace

// A rectangle wholly off the canvas comes back with an edge past its opposite one, which inside()
// never matches.
raster_rect raster_cut(const raster_canvas& canvas, const raster_rect& rect) {
  return raster_rect{std::max(rect.left, int32_t{0}), std::max(rect.top, int32_t{0}),
                     std::min(rect.right, canvas.width - 1),
                     std::min(rect.bottom, canvas.height - 1)};
}

// Without clip the whole canvas may be drawn on, but coordinates still count from the view's top
// left corner.
raster_target raster_make_target(const raster_canvas& canvas, const raster_rect& view, bool clip) {
  raster_target target;
  target.canvas = canvas;
  target.origin_x = view.left;
  target.origin_y = view.top;
  target.clip =
      raster_cut(canvas, clip ? view : raster_rect{0, 0, canvas.width - 1, canvas.height - 1});
  return target;
}

// Takes canvas coordinates, without origin or clip. raster_get_image relies on the 0 for the parts
// of its rectangle that lie off the canvas.
uint8_t raster_read(const raster_canvas& canvas, int32_t x, int32_t y) {
  if (x < 0 || y < 0 || x >= canvas.width || y >= canvas.height) return 0;
  return canvas.pixels[static_cast<std::size_t>(y) * canvas.width + x];
}

void raster_line(const raster_target& target, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                 const raster_pen& pen) {
  x1 += target.origin_x;
  x2 += target.origin_x;
  y1 += target.origin_y;
  y2 += target.origin_y;
  if (pen.thickness < 3) {
    thin_line(target, x1, y1, x2, y2, pen);
    return;
  }
  // A thick line is three thin ones side by side, offset in y when it runs mostly across and in x
  // otherwise. Each starts the pattern afresh, so the dashes line up.
  const bool mostly_horizontal = std::abs(x2 - x1) >= std::abs(y2 - y1);
  for (int32_t side = -1; side <= 1; ++side) {
    const int32_t ox = mostly_horizontal ? 0 : side, oy = mostly_horizontal ? side : 0;
    thin_line(target, x1 + ox, y1 + oy, x2 + ox, y2 + oy, pen);
  }
}

// The two regions of the midpoint ellipse: first stepping across from the
// top while the curve is flatter than 45 degrees, then stepping down to the
// middle row. Decision values are four times the ellipse's function at the
// midpoint, so they stay whole numbers. With rx == ry the pixels are those
// of the midpoint circle.
void raster_ellipse(const raster_target& target, int32_t x, int32_t y, int32_t rx, int32_t ry,
                    uint8_t colour, int16_t thickness) {
  if (rx < 0 || ry < 0) return;
  const ring_brush brush{target, x + target.origin_x, y + target.origin_y, colour, thickness};
  // 64 bits, because the squares are multiplied by the radii again below.
  const int64_t a2 = int64_t{rx} * rx, b2 = int64_t{ry} * ry;
  int64_t px = 0, py = ry;
  // dx and dy track 2 * b2 * px and 2 * a2 * py; the curve is flatter than 45 degrees while dx <
  // dy. A zero radius skips the first loop, and the later ones draw a straight line or a single
  // point.
  int64_t dx = 0, dy = 2 * a2 * py;
  // For rx = ry = 2 this is 16 - 32 + 4 = -12, and the quadrant's pixels are (0,2), (1,2), (2,1),
  // (2,0).
  int64_t decision = 4 * b2 - 4 * a2 * ry + a2;
  while (dx < dy) {
    brush.stamp_four(px, py);
    ++px;
    dx += 2 * b2;
    if (decision >= 0) {
      --py;
      dy -= 2 * a2;
      decision += 4 * (dx - dy + b2);
    } else {
      decision += 4 * (dx + b2);
    }
  }
  // Moves the decision from the midpoint (px + 1, py - 1/2) to (px + 1/2, py - 1), which the
  // downward steps test. With radii of 2 it goes from 84 to 36 at (2,1).
  decision -= b2 * (4 * px + 3) + a2 * (4 * py - 3);
  for (; py > 0; --py) {
    brush.stamp_four(px, py);
    dy -= 2 * a2;
    // The midpoint lies outside the ellipse, so the column stays; otherwise the next row is one
    // pixel wider.
    if (decision > 0) {
      decision += 4 * (a2 - dy);
    } else {
      ++px;
      dx += 2 * b2;
      decision += 4 * (dx - dy + a2);
    }
  }
  // The middle row runs out to the widest column: a flat ellipse reaches it
  // in one row, more than one step across.
  for (; px <= rx; ++px) brush.stamp_four(px, 0);
}

// The rectangle is in canvas coordinates; no view origin is added.
void raster_fill(const raster_canvas& canvas, const raster_rect& rect, uint8_t colour) {
  const raster_rect cut = raster_cut(canvas, rect);
  for (int32_t y = cut.top; y <= cut.bottom; ++y) {
    uint8_t* row = canvas.pixels + static_cast<std::size_t>(y) * canvas.width;
    std::fill(row + cut.left, row + cut.right + 1, colour);
  }
}

uint32_t raster_image_size(int32_t width, int32_t height) {
  const int32_t w = std::clamp(width, int32_t{0}, image_side_limit);
  const int32_t h = std::clamp(height, int32_t{0}, image_side_limit);
  // Multiplied unsigned: the largest image, 65535 by 65535 plus the header, still fits 32 bits. A
  // 10 by 5 image takes 54 bytes.
  return image_header_bytes + static_cast<uint32_t>(w) * static_cast<uint32_t>(h);
}

// The corners may come in either order. The buffer must have room for raster_image_size of the
// resulting sides.
void raster_get_image(const raster_canvas& canvas, const raster_rect& rect, uint8_t* buffer) {
  const int32_t left = std::min(rect.left, rect.right), top = std::min(rect.top, rect.bottom);
  const int32_t width = image_side(rect.left, rect.right);
  const int32_t height = image_side(rect.top, rect.bottom);
  // A width of 300 is stored as 44, then 1.
  buffer[0] = static_cast<uint8_t>(width & 0xFF);
  buffer[1] = static_cast<uint8_t>(width >> 8);
  buffer[2] = static_cast<uint8_t>(height & 0xFF);
  buffer[3] = static_cast<uint8_t>(height >> 8);
  uint8_t* out = buffer + image_header_bytes;
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = 0; x < width; ++x) *out++ = raster_read(canvas, left + x, top + y);
  }
}

void raster_put_image(const raster_target& target, int32_t x, int32_t y, const uint8_t* buffer,
                      raster_put operation, uint8_t max_colour) {
  const int32_t width = buffer[0] | (buffer[1] << 8);
  const int32_t height = buffer[2] | (buffer[3] << 8);
  const int32_t left = x + target.origin_x, top = y + target.origin_y;
  const uint8_t* image = buffer + image_header_bytes;
  // Only the overlap of image and clip is visited; a zero side in the header leaves it empty.
  const int32_t x0 = std::max(target.clip.left, left);
  const int32_t x1 = std::min(target.clip.right, left + width - 1);
  const int32_t y0 = std::max(target.clip.top, top);
  const int32_t y1 = std::min(target.clip.bottom, top + height - 1);
  for (int32_t row = y0; row <= y1; ++row) {
    uint8_t* screen = target.canvas.pixels + static_cast<std::size_t>(row) * target.canvas.width;
    // Rows are found by the image's full width, even when clipping cuts columns off. With left at
    // -3 and the clip starting at 0, drawing begins at source column 3.
    const uint8_t* source = image + static_cast<std::size_t>(row - top) * width;
    for (int32_t col = x0; col <= x1; ++col) {
      put_pixel(screen[col], source[col - left], operation, max_colour);
    }
  }
}
