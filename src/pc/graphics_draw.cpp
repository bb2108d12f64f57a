// Colours, viewport, lines, shapes, images and framebuffer access of the
// graphics functions, on the program-wide state.
#include <algorithm>
#include <cstdlib>

#include "pc/graphics.h"
#include "pc/graphics_state.h"

namespace {

// Setters store colour, viewport, line style and aspect ratio in the state behind graphics(), and
// each drawing call reads that state afresh to build its pen and target for the raster functions.
// Lines, shapes and putimage draw through graphics_target(), which carries the viewport and its
// clipping; clearviewport, getimage and getpixel work on the whole canvas in absolute pixels.
// Before the first start there is no adapter, so the size queries give 0 and current_frame() an
// empty view.
uint8_t drawing_colour() {
  return static_cast<uint8_t>(graphics().colour);
}

raster_pen line_pen() {
  const linesettingstype& line = graphics().line;
  uint16_t pattern = raster_solid_pattern;
  if (line.linestyle == dotted_line) pattern = raster_dotted_pattern;
  if (line.linestyle == userbit_line) pattern = line.upattern;
  return raster_pen{drawing_colour(), pattern, line.thickness};
}

}  // namespace

// ---- Colours ---------------------------------------------------------------

int16_t getmaxx() {
  const graphics_state& g = graphics();
  // closegraph() leaves the adapter set, so the limits of the last mode stay readable after it.
  return g.adapter ? static_cast<int16_t>(g.adapter->width - 1) : 0;
}

int16_t getmaxy() {
  const graphics_state& g = graphics();
  return g.adapter ? static_cast<int16_t>(g.adapter->height - 1) : 0;
}

int16_t getmaxcolor() {
  const graphics_state& g = graphics();
  return g.adapter ? g.adapter->max_colour : 0;
}

int16_t getcolor() {
  return graphics().colour;
}
int16_t getbkcolor() {
  return graphics().background;
}

void setcolor(int16_t colour) {
  // The mask keeps the index in range because the highest colour has all its bits set: with 15,
  // colour 17 becomes 1.
  graphics().colour = static_cast<int16_t>(colour & getmaxcolor());
}

// ---- Viewport --------------------------------------------------------------

void setviewport(int16_t left, int16_t top, int16_t right, int16_t bottom, int16_t clip) {
  // Corners are inclusive, so left == right is a valid viewport one pixel wide. With left <= right
  // <= getmaxx(), left needs no upper check of its own.
  if (left < 0 || top < 0 || right > getmaxx() || bottom > getmaxy() || left > right ||
      top > bottom) {
    return;  // not a rectangle on the screen: the viewport stays
  }
  graphics_state& g = graphics();
  g.view = viewporttype{left, top, right, bottom, clip};
  g.position_x = g.position_y = 0;
}

void getviewsettings(viewporttype* view) {
  if (view != nullptr) *view = graphics().view;
}

void clearviewport() {
  graphics_state& g = graphics();
  raster_fill(graphics_canvas(), raster_rect{g.view.left, g.view.top, g.view.right, g.view.bottom},
              static_cast<uint8_t>(g.background));
  g.position_x = g.position_y = 0;
}

// ---- Lines and shapes -------------------------------------------------------

void getlinesettings(linesettingstype* settings) {
  if (settings != nullptr) *settings = graphics().line;
}

void setlinestyle(int16_t style, uint16_t pattern, int16_t thickness) {
  const bool known_style = style == solid_line || style == dotted_line || style == userbit_line;
  if (!known_style || (thickness != norm_width && thickness != thick_width)) return;
  graphics().line = linesettingstype{style, pattern, thickness};
}

void moveto(int16_t x, int16_t y) {
  graphics().position_x = x;
  graphics().position_y = y;
}

void line(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  raster_line(graphics_target(), x1, y1, x2, y2, line_pen());
}

void rectangle(int16_t left, int16_t top, int16_t right, int16_t bottom) {
  const raster_target target = graphics_target();
  const raster_pen pen = line_pen();
  raster_line(target, left, top, right, top, pen);
  raster_line(target, right, top, right, bottom, pen);
  raster_line(target, right, bottom, left, bottom, pen);
  raster_line(target, left, bottom, left, top, pen);
}

void getaspectratio(int16_t* xasp, int16_t* yasp) {
  if (xasp != nullptr) *xasp = graphics().aspect_x;
  if (yasp != nullptr) *yasp = graphics().aspect_y;
}

void setaspectratio(int16_t xasp, int16_t yasp) {
  // circle() divides by aspect_y, so a zero must not get into the state.
  if (xasp < 1 || yasp < 1) return;
  graphics().aspect_x = xasp;
  graphics().aspect_y = yasp;
}

void circle(int16_t x, int16_t y, int16_t radius) {
  if (radius < 0) return;
  const graphics_state& g = graphics();
  // Adding half the divisor rounds to nearest: radius 100 at 4167 / 10000 gives (416700 + 5000) /
  // 10000 = 42. A large ratio can push the result past 16 bits, hence the cap below.
  const int64_t y_radius = (int64_t{radius} * g.aspect_x + g.aspect_y / 2) / g.aspect_y;
  raster_ellipse(graphics_target(), x, y, radius,
                 static_cast<int32_t>(std::min<int64_t>(y_radius, INT16_MAX)), drawing_colour(),
                 g.line.thickness);
}

// ---- Images -----------------------------------------------------------------

uint32_t imagesize(int16_t left, int16_t top, int16_t right, int16_t bottom) {
  // Both corners belong to the image, so columns 10 to 19 count 10; the absolute differences let
  // the corners come in either order.
  return raster_image_size(std::abs(right - left) + 1, std::abs(bottom - top) + 1);
}

void getimage(int16_t left, int16_t top, int16_t right, int16_t bottom, void* buffer) {
  if (buffer == nullptr) return;
  const viewporttype& view = graphics().view;
  // The canvas knows no viewport, so its origin is added here, in int, where the sums cannot wrap
  // at 16 bits. The clip flag plays no part in reading.
  raster_get_image(
      graphics_canvas(),
      raster_rect{left + view.left, top + view.top, right + view.left, bottom + view.top},
      static_cast<uint8_t*>(buffer));
}

void putimage(int16_t left, int16_t top, const void* buffer, int16_t operation) {
  if (buffer == nullptr || operation < copy_put || operation > not_put) return;
  raster_put_image(graphics_target(), left, top, static_cast<const uint8_t*>(buffer),
                   static_cast<raster_put>(operation), static_cast<uint8_t>(getmaxcolor()));
}

// ---- Framebuffer access -----------------------------------------------------

frame_view current_frame() {
  const graphics_state& g = graphics();
  if (g.adapter == nullptr) return frame_view{};
  // The view points at the live framebuffer, not at a copy, so later drawing shows through it.
  return frame_view{g.pixels,
                    g.adapter->width,
                    g.adapter->height,
                    g.adapter->max_colour,
                    g.adapter->aspect_rows,
                    g.adapter->aspect_cols};
}

uint8_t getpixel(int16_t x, int16_t y) {
  const viewporttype& view = graphics().view;
  return raster_read(graphics_canvas(), x + view.left, y + view.top);
}
