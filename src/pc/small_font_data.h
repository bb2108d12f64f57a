#pragma once
// Stroke data of the small stroked font: the Hershey simplex font (public
// domain), one glyph per printable ASCII code 32 to 127, generated at build
// time from the font's .jhf file.
#include <cstdint>

constexpr int small_font_first_code = 32;
constexpr int small_font_glyph_count = 96;
constexpr int8_t small_font_pen_up = -128;  // a point (pen_up, pen_up) lifts the pen

struct small_font_glyph {
  int8_t left = 0;     // left edge of the advance, font units
  int8_t right = 0;    // right edge of the advance
  uint16_t first = 0;  // index of the first point in small_font_points
  uint16_t count = 0;  // number of points, pen-ups included
};

// Font units: y grows downwards; capitals run from y = -12 to the baseline
// at y = 9.
extern const small_font_glyph small_font_glyphs[small_font_glyph_count];
extern const int8_t small_font_points[];  // x, y pairs
