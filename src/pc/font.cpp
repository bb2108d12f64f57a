// Rendering and metrics of the small stroked font from its stroke table.
#include "pc/font.h"

#include "pc/small_font_data.h"

namespace {

constexpr int32_t cap_top_units = -12;  // top of the capitals, font units
constexpr int32_t cap_rows_span = 7;    // rows from cap top to baseline at size 0

int32_t magnification(int16_t size) {
  return size > 4 ? size / 4 : 1;
}

// Font units to pixels, rounded to the nearest pixel (halves cannot occur).
int32_t to_pixels(int32_t units, int32_t magnify) {
  const int32_t twice = 2 * units * magnify + 3;
  return twice >= 0 ? twice / 6 : -((-twice + 5) / 6);
}

// Bytes the font lacks are drawn as '?'.
const small_font_glyph& glyph_of(char c) {
  const int code = static_cast<unsigned char>(c);
  const int index = (code >= small_font_first_code && code < 127) ? code - small_font_first_code
                                                                  : '?' - small_font_first_code;
  return small_font_glyphs[index];
}

int32_t advance(const small_font_glyph& glyph, int32_t magnify) {
  return to_pixels(glyph.right - glyph.left, magnify);
}

// Walks the strokes of one glyph; emit(along1, across1, along2, across2)
// gets each segment in pixels from the glyph's cell corner: along the text
// from the advance's left edge, across it from the cap top downwards.
template <typename emit_segment>
void walk_glyph(const small_font_glyph& glyph, int32_t magnify, emit_segment emit) {
  bool pen_down = false;
  int32_t last_along = 0, last_across = 0;
  for (int i = 0; i < glyph.count; ++i) {
    const int8_t gx = small_font_points[2 * (glyph.first + i)];
    const int8_t gy = small_font_points[2 * (glyph.first + i) + 1];
    if (gx == small_font_pen_up && gy == small_font_pen_up) {
      pen_down = false;
      continue;
    }
    const int32_t along = to_pixels(gx - glyph.left, magnify);
    const int32_t across = to_pixels(gy - cap_top_units, magnify);
    if (pen_down) emit(last_along, last_across, along, across);
    last_along = along, last_across = across;
    pen_down = true;
  }
}

}  // namespace

int32_t font_text_height(int16_t size) {
  return cap_rows_span * magnification(size) + 1;
}

int64_t font_text_width(std::string_view text, int16_t size) {
  const int32_t magnify = magnification(size);
  int64_t width = 0;
  for (char c : text) width += advance(glyph_of(c), magnify);
  return width;
}

// A glyph's ink lies within its advance, so a character whose advance
// misses the clip rectangle along the text draws nothing; the ones that
// reach it lie near the screen, where positions fit 32 bits.
void font_draw_horizontal(const raster_target& target, int64_t left, int32_t top,
                          std::string_view text, int16_t size, uint8_t colour) {
  const int32_t magnify = magnification(size);
  const raster_pen pen{colour, raster_solid_pattern, 1};
  const int64_t clip_left = target.clip.left - target.origin_x;
  const int64_t clip_right = target.clip.right - target.origin_x;
  int64_t pen_x = left;
  for (char c : text) {
    if (pen_x > clip_right) break;
    const small_font_glyph& glyph = glyph_of(c);
    const int32_t step = advance(glyph, magnify);
    if (pen_x + step >= clip_left) {
      const auto x = static_cast<int32_t>(pen_x);
      walk_glyph(glyph, magnify, [&](int32_t a1, int32_t c1, int32_t a2, int32_t c2) {
        raster_line(target, x + a1, top + c1, x + a2, top + c2, pen);
      });
    }
    pen_x += step;
  }
}

void font_draw_vertical(const raster_target& target, int32_t left, int64_t bottom,
                        std::string_view text, int16_t size, uint8_t colour) {
  const int32_t magnify = magnification(size);
  const raster_pen pen{colour, raster_solid_pattern, 1};
  const int64_t clip_top = target.clip.top - target.origin_y;
  const int64_t clip_bottom = target.clip.bottom - target.origin_y;
  int64_t pen_y = bottom;
  for (char c : text) {
    if (pen_y < clip_top) break;
    const small_font_glyph& glyph = glyph_of(c);
    const int32_t step = advance(glyph, magnify);
    if (pen_y - step <= clip_bottom) {
      const auto y = static_cast<int32_t>(pen_y);
      walk_glyph(glyph, magnify, [&](int32_t a1, int32_t c1, int32_t a2, int32_t c2) {
        raster_line(target, left + c1, y - a1, left + c2, y - a2, pen);
      });
    }
    pen_y -= step;
  }
}
