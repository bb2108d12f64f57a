// Whole-number scaling and centring of the picture in the window.
#include "pc/window_layout.h"

#include <algorithm>

// Sizes and centres the picture in a space, at a whole scale when one fits. window_fit_scale takes
// the smaller of two truncated quotients, so 640x400 in 1920x1000 gives min(3, 2) = 2;
// window_place_picture builds on it, and window_first_place on that.
int window_fit_scale(int picture_w, int picture_h, int space_w, int space_h) {
  if (picture_w <= 0 || picture_h <= 0) return 0;
  return std::max(0, std::min(space_w / picture_w, space_h / picture_h));
}

window_place window_place_picture(int picture_w, int picture_h, int out_w, int out_h) {
  window_place place;
  const int scale = window_fit_scale(picture_w, picture_h, out_w, out_h);
  if (scale > 0) {
    place.scale = scale;
    place.w = picture_w * scale;
    place.h = picture_h * scale;
  } else if (picture_w > 0 && picture_h > 0) {
    // Compares the two shapes by cross products, in long long so that they don't overflow int. For
    // 640x400 in 320x300, 128000 <= 192000, so the width binds and the height becomes 320 * 400 /
    // 640 = 200.
    const bool width_binds =
        static_cast<long long>(out_w) * picture_h <= static_cast<long long>(out_h) * picture_w;
    place.w = width_binds ? out_w
                          : static_cast<int>(static_cast<long long>(out_h) * picture_w / picture_h);
    place.h = width_binds ? static_cast<int>(static_cast<long long>(out_w) * picture_h / picture_w)
                          : out_h;
  }
  place.x = (out_w - place.w) / 2;
  place.y = (out_h - place.h) / 2;
  return place;
}

window_place window_first_place(int picture_w, int picture_h, int usable_w, int usable_h,
                                const window_frame_size& frame) {
  if (usable_w <= 0 || usable_h <= 0)
    return window_place_picture(picture_w, picture_h, picture_w, picture_h);
  // A frame wider than the area itself is not believed.
  const int inside_w = usable_w - std::max(0, frame.left) - std::max(0, frame.right);
  const int inside_h = usable_h - std::max(0, frame.top) - std::max(0, frame.bottom);
  window_place place = window_place_picture(
      picture_w, picture_h, inside_w > 0 ? inside_w : usable_w, inside_h > 0 ? inside_h : usable_h);
  // The result is a size for the window itself, so the centring offsets are dropped.
  place.x = 0;
  place.y = 0;
  return place;
}
