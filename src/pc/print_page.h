#pragma once
// One printed page: the header text written to the printer device, and the
// screen's picture under it, as a one-page PDF document (A4 portrait).
#include <cstdint>
#include <string>
#include <string_view>

#include "pc/graphics.h"

// How many times the embedded image repeats each screen pixel across and
// down: the adapter's pixel shape (aspect_cols across, aspect_rows down), so
// that the image is the adapter's frame at its aspect and no larger. The page
// scales it up with the nearest-pixel filter (the PDF asks viewers and
// printers not to smooth it), so every screen pixel stays a sharp block.
struct pixel_repeat {
  int across = 1, down = 1;
};
pixel_repeat page_pixel_repeat(const frame_view& frame);

// Colour of a framebuffer index on paper: the background (0) is the white
// of the paper, the drawing colour (max_colour) is black ink, other indices
// are the 16-colour palette. Packed 0xRRGGBB.
uint32_t page_ink(uint8_t index, int16_t max_colour);

// Renders the page. header is in the PC character set (line ends "\n");
// frame may be empty (no pixels), then only the header is printed. Returns
// the PDF bytes, or an empty string when rendering failed.
std::string render_print_page(std::string_view header, const frame_view& frame);
