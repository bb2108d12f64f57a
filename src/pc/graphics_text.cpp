// Text of the graphics functions: style, justification, metrics and output
// with the small stroked font.
#include <algorithm>
#include <cstdint>
#include <string_view>

#include "pc/font.h"
#include "pc/graphics.h"
#include "pc/graphics_state.h"

namespace {

// Start of a box of extent pixels placed at anchor: at the anchor (left or
// top), centred on it, or ending just before it (right or bottom).
int64_t box_start(int64_t anchor, int64_t extent, int16_t justify, bool ends_at_anchor) {
  if (justify == center_text) return anchor - extent / 2;
  return ends_at_anchor ? anchor - extent : anchor;
}

// A metric as the 16-bit result of the text functions; larger ones stay at
// the largest value rather than turning negative.
int16_t metric16(int64_t pixels) {
  return static_cast<int16_t>(std::min<int64_t>(pixels, INT16_MAX));
}

}  // namespace

void settextstyle(int16_t font, int16_t direction, int16_t size) {
  graphics_state& g = graphics();
  if (font != small_font || (direction != horiz_dir && direction != vert_dir) || size < 0) {
    g.result = gr_invalid_font;
    return;
  }
  g.text.font = font;
  g.text.direction = direction;
  g.text.size = size;
}

void settextjustify(int16_t horizontal, int16_t vertical) {
  const bool known = horizontal >= left_text && horizontal <= right_text &&
                     vertical >= bottom_text && vertical <= top_text;
  if (!known) return;
  graphics().text.horizontal = horizontal;
  graphics().text.vertical = vertical;
}

int16_t textwidth(const char* text) {
  if (text == nullptr) return 0;
  return metric16(font_text_width(std::string_view(text), graphics().text.size));
}

int16_t textheight(const char*) {
  return metric16(font_text_height(graphics().text.size));
}

void outtextxy(int16_t x, int16_t y, const char* text) {
  if (text == nullptr) return;
  const text_settings& style = graphics().text;
  const std::string_view view(text);
  const int64_t width = font_text_width(view, style.size);
  const int32_t height = font_text_height(style.size);
  const raster_target target = graphics_target();
  const auto colour = static_cast<uint8_t>(graphics().colour);
  const bool from_right = style.horizontal == right_text;
  const bool from_bottom = style.vertical == bottom_text;
  if (style.direction == vert_dir) {
    const auto left = static_cast<int32_t>(box_start(x, height, style.horizontal, from_right));
    const int64_t top = box_start(y, width, style.vertical, from_bottom);
    font_draw_vertical(target, left, top + width - 1, view, style.size, colour);
  } else {
    const int64_t left = box_start(x, width, style.horizontal, from_right);
    const auto top = static_cast<int32_t>(box_start(y, height, style.vertical, from_bottom));
    font_draw_horizontal(target, left, top, view, style.size, colour);
  }
}
