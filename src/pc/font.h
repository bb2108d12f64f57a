#pragma once
// The small stroked font drawn on a raster target. Font units are scaled by
// one third at size 0 (size n above 4 magnifies n / 4 times): a capital runs
// over 8 rows, from the box's top row to its baseline row, and each
// character advances by its own scaled width.
#include <cstdint>
#include <string_view>

#include "pc/raster.h"

// Rows of the text box: capitals fill it, descenders reach below it.
int32_t font_text_height(int16_t size);
// Sum of the characters' scaled advances (64 bits: a long text at a large
// size is wider than 32 bits count).
int64_t font_text_width(std::string_view text, int16_t size);

// Draws text whose box has its top-left corner at (left, top), relative to
// the target's origin. Vertical text is turned a quarter turn and reads
// upwards: its box (font_text_height wide, font_text_width tall) has its
// bottom-left corner at (left, bottom) and the tops of the letters face left.
// Only the characters that reach the target's clip rectangle are drawn.
void font_draw_horizontal(const raster_target& target, int64_t left, int32_t top,
                          std::string_view text, int16_t size, uint8_t colour);
void font_draw_vertical(const raster_target& target, int32_t left, int64_t bottom,
                        std::string_view text, int16_t size, uint8_t colour);
