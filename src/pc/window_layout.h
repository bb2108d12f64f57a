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
