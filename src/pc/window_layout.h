#pragma once
// Where the framebuffer goes in the window: whole-number scales of the
// picture (the framebuffer at its adapter's pixel aspect), centred.

struct window_place {
  int x = 0, y = 0;  // top-left corner of the picture in the window
  int w = 0, h = 0;  // size of the picture in window pixels
  int scale = 0;     // window pixels per picture pixel; 0: shrunk to fit
};

// The largest whole scale at which a picture_w x picture_h picture fits in
// space_w x space_h, or 0 when it does not fit even at scale 1.
int window_fit_scale(int picture_w, int picture_h, int space_w, int space_h);

// The picture placed in an output of out_w x out_h: at the largest whole
// scale that fits, centred; when even scale 1 does not fit, shrunk to the
// largest size of the same shape.
window_place window_place_picture(int picture_w, int picture_h, int out_w, int out_h);

// The borders the window system puts around a window's inside.
struct window_frame_size {
  int top = 0, left = 0, bottom = 0, right = 0;
};

// Assumed until the window system tells the real frame: a title bar, and
// no borders at the sides and below.
constexpr window_frame_size usual_window_frame{32, 0, 0, 0};

// The window's first size on a desktop whose usable area (without panels)
// is usable_w x usable_h: the picture at the largest whole scale at which
// the window with its frame fits the area; when even scale 1 does not fit,
// the picture shrunk to the largest size of its shape that does. Never
// larger than the usable area; an unknown area (0 or less) gives scale 1.
window_place window_first_place(int picture_w, int picture_h, int usable_w, int usable_h,
                                const window_frame_size& frame);
