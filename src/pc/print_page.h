#pragma once
// One printed page: the header text written to the printer device, and the
// screen's picture under it, as a one-page PDF document (A4 portrait).
#include <cstdint>
#include <string>
#include <string_view>

#include "pc/graphics.h"

// How many times the embedded image repeats each screen pixel across and
// down: a whole number k times the adapter's aspect (k * aspect_cols across,
// k * aspect_rows down), with k chosen so that the picture has about 300
// dots per inch on the page. It stays sharp even where a viewer or printer
// smooths images.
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
