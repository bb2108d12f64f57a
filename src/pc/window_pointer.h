#pragma once
// Window pixels to framebuffer pixels, through the geometry of the last
// draw. Pure functions, shared by the window and its tests.
#include "pc/screen.h"
#include "pc/window_layout.h"

// The geometry of a picture placed in the window (window_place_picture) for
// a framebuffer whose pixels are aspect_cols x aspect_rows picture pixels.
// The window's position on the desktop is left at 0.
window_geometry window_geometry_of(const window_place& place, int aspect_cols, int aspect_rows);

struct framebuffer_point {
  bool inside = false;  // the window pixel shows the picture (not the border)
  int x = 0, y = 0;     // the framebuffer pixel shown there, or the nearest one
};

// The framebuffer pixel (of frame_w x frame_h) shown at window pixel
// (wx, wy). Each window pixel shows the framebuffer pixel under its centre,
// at whole scales and shrunk alike. Outside the picture the nearest pixel
// of its edge is given with inside false.
framebuffer_point window_to_framebuffer(const window_geometry& geometry, int frame_w, int frame_h,
                                        int wx, int wy);
