// Window pixels to framebuffer pixels.
#include "pc/window_pointer.h"

namespace {

// The framebuffer index of window offset d along an axis where count pixels
// fill span window pixels: the pixel under the centre of window pixel d,
// clamped to 0..count - 1.
int index_along(int d, int span, int count) {
  if (d < 0) return 0;
  if (d >= span) return count - 1;
  const long long index = (2LL * d + 1) * count / (2LL * span);
  return index < count ? static_cast<int>(index) : count - 1;
}

}  // namespace

window_geometry window_geometry_of(const window_place& place, int aspect_cols, int aspect_rows) {
  window_geometry g;
  g.x = place.x;
  g.y = place.y;
  g.pixel_w = place.scale * aspect_cols;
  g.pixel_h = place.scale * aspect_rows;
  g.w = place.w;
  g.h = place.h;
  return g;
}

framebuffer_point window_to_framebuffer(const window_geometry& geometry, int frame_w, int frame_h,
                                        int wx, int wy) {
  framebuffer_point p;
  if (geometry.w <= 0 || geometry.h <= 0 || frame_w <= 0 || frame_h <= 0) return p;
  const int dx = wx - geometry.x, dy = wy - geometry.y;
  p.inside = dx >= 0 && dx < geometry.w && dy >= 0 && dy < geometry.h;
  p.x = index_along(dx, geometry.w, frame_w);
  p.y = index_along(dy, geometry.h, frame_h);
  return p;
}
