// The printed page, drawn with cairo into a PDF held in memory: the header
// in a monospaced face at the top, the screen's picture under it, scaled to
// the page at the adapter's aspect and drawn without smoothing.
#include "pc/print_page.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "pc/adapters.h"
#include "pc/clock.h"
#include "pc/cp437.h"

namespace {

constexpr double page_width = 595.276;  // A4 in points
constexpr double page_height = 841.890;
constexpr double margin = 36.0;
constexpr double usable_width = page_width - 2 * margin;
constexpr double largest_font_size = 10.0;  // 80 columns take about 482 points
constexpr double smallest_font_size = 3.0;
constexpr double line_spacing = 1.2;
constexpr const char* header_face = "DejaVu Sans Mono";

// The header as UTF-8 lines, tabs expanded to columns of eight.
std::vector<std::string> header_lines(std::string_view header) {
  std::vector<std::string> lines(1);
  std::size_t column = 0;
  for (char ch : cp437_to_utf8(header)) {
    if (ch == '\n') {
      lines.emplace_back();
      column = 0;
    } else if (ch == '\t') {
      do lines.back() += ' ';
      while (++column % 8 != 0);
    } else {
      lines.back() += ch;
      if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++column;
    }
  }
  if (lines.back().empty()) lines.pop_back();  // the last line end closes the last line
  return lines;
}

// Largest font size up to 10 points at which every line fits the width.
double fitting_font_size(cairo_t* cr, const std::vector<std::string>& lines) {
  cairo_set_font_size(cr, largest_font_size);
  double widest = 0.0;
  for (const std::string& text : lines) {
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    widest = std::max(widest, extents.x_advance);
  }
  if (widest <= usable_width) return largest_font_size;
  return std::max(smallest_font_size, largest_font_size * usable_width / widest);
}

// Draws the header from the top margin; returns the height it took.
double draw_header(cairo_t* cr, std::string_view header) {
  std::vector<std::string> lines = header_lines(header);
  if (lines.empty()) return 0.0;
  cairo_select_font_face(cr, header_face, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  double size = fitting_font_size(cr, lines);
  cairo_set_font_size(cr, size);
  cairo_font_extents_t font;
  cairo_font_extents(cr, &font);
  double step = size * line_spacing;
  cairo_set_source_rgb(cr, 0, 0, 0);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    cairo_move_to(cr, margin, margin + font.ascent + static_cast<double>(i) * step);
    cairo_show_text(cr, lines[i].c_str());
  }
  return static_cast<double>(lines.size() + 1) * step;  // and one empty line under it
}

// The framebuffer in paper colours, each pixel repeated as
// page_pixel_repeat says.
cairo_surface_t* picture_surface(const frame_view& frame) {
  const pixel_repeat repeat = page_pixel_repeat(frame);
  const int width = frame.width * repeat.across;
  const int height = frame.height * repeat.down;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) return surface;
  cairo_surface_flush(surface);
  std::array<uint32_t, 256> ink{};
  for (std::size_t i = 0; i < ink.size(); ++i)
    ink[i] = page_ink(static_cast<uint8_t>(i), frame.max_colour);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < frame.height; ++y) {
    unsigned char* first = data + static_cast<std::ptrdiff_t>(y) * repeat.down * stride;
    auto* row = reinterpret_cast<uint32_t*>(first);
    const uint8_t* source = frame.pixels + static_cast<std::ptrdiff_t>(y) * frame.width;
    for (int x = 0; x < frame.width; ++x)
      for (int i = 0; i < repeat.across; ++i) *row++ = ink[source[x]];
    for (int copy = 1; copy < repeat.down; ++copy)
      std::memcpy(first + static_cast<std::ptrdiff_t>(copy) * stride, first,
                  static_cast<std::size_t>(width) * 4);
  }
  cairo_surface_mark_dirty(surface);
  return surface;
}

// Draws the picture at the left margin from top, as large as the rest of
// the page allows; its pixels already have the adapter's aspect.
void draw_picture(cairo_t* cr, const frame_view& frame, double top) {
  if (frame.pixels == nullptr || frame.width <= 0 || frame.height <= 0) return;
  cairo_surface_t* picture = picture_surface(frame);
  if (cairo_surface_status(picture) == CAIRO_STATUS_SUCCESS) {
    const double width = cairo_image_surface_get_width(picture);
    const double height = cairo_image_surface_get_height(picture);
    const double room = std::max(1.0, page_height - margin - top);
    const double scale = std::min(usable_width / width, room / height);
    cairo_save(cr);
    cairo_translate(cr, margin, top);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, picture, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_restore(cr);
  }
  cairo_surface_destroy(picture);
}

cairo_status_t append_bytes(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

// The page's creation date is the clock's, as the header's date is.
void set_page_metadata(cairo_surface_t* surface) {
  clock_reading now = read_clock();
  std::array<char, 48> date{};  // room for any 16-bit fields
  std::snprintf(date.data(), date.size(), "%04d-%02d-%02dT%02d:%02d:%02d", now.year, now.month,
                now.day, now.hour, now.minute, now.second);
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, "Tarnwick screen copy");
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATE_DATE, date.data());
}

// The font caches of cairo and fontconfig, given back at exit so that a
// leak checker sees only the program's own memory.
void release_font_caches() {
  cairo_debug_reset_static_data();
  FcFini();
}

}  // namespace

pixel_repeat page_pixel_repeat(const frame_view& frame) {
  return pixel_repeat{std::max<int>(1, frame.aspect_cols), std::max<int>(1, frame.aspect_rows)};
}

uint32_t page_ink(uint8_t index, int16_t max_colour) {
  if (index == 0) return 0xFFFFFF;
  if (index == max_colour || index >= adapter_palette_size) return 0x000000;
  return adapter_palette_rgb(index);
}

std::string render_print_page(std::string_view header, const frame_view& frame) {
  static const bool released_at_exit = std::atexit(release_font_caches) == 0;
  (void)released_at_exit;
  std::string pdf;
  cairo_surface_t* surface =
      cairo_pdf_surface_create_for_stream(append_bytes, &pdf, page_width, page_height);
  set_page_metadata(surface);
  cairo_t* cr = cairo_create(surface);
  double header_height = draw_header(cr, header);
  draw_picture(cr, frame, margin + header_height);
  cairo_show_page(cr);
  bool drawn = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  drawn = drawn && cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  if (!drawn) pdf.clear();
  return pdf;
}
