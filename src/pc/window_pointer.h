#pragma once
// Window pixels to framebuffer pixels, through the geometry of the last
// draw. Pure functions, shared by the window and its tests.
#include "pc/window_layout.h"

// Where the framebuffer is in the window: its top-left corner and the size
// of one framebuffer pixel in window pixels.
struct window_geometry {
  int x = 0, y = 0;                // framebuffer origin in the window
  int pixel_w = 1, pixel_h = 1;    // size of one framebuffer pixel
  int w = 0, h = 0;                // size of the whole picture; 0 before the first draw
  int window_x = 0, window_y = 0;  // window position on the desktop
};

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
