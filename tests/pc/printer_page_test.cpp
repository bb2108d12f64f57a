// The printed page read back as a reader of the PDF sees it: the embedded
// picture pixel for pixel, and the header text with its double rules.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "pc/cp437.h"
#include "pc/print_page.h"
#include "pc/print_reading.h"

namespace {

using print_reading::rgb_image;

// What a framebuffer index looks like on paper: background white, drawing
// colour black, the rest the usual 16-colour palette.
uint32_t expected_ink(uint8_t index, int16_t max_colour) {
  constexpr std::array<uint32_t, 16> palette{
      0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
      0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
  if (index == 0) return 0xFFFFFF;
  if (index == max_colour) return 0x000000;
  return palette[index];
}

struct page_case {
  const char* name;
  int16_t width, height, max_colour, aspect_rows, aspect_cols;
};

class printed_picture : public ::testing::TestWithParam<page_case> {};

TEST_P(printed_picture, embedded_image_repeats_every_screen_pixel_sharply) {
  const page_case c = GetParam();
  std::vector<uint8_t> pixels(static_cast<std::size_t>(c.width * c.height));
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x)
      pixels[static_cast<std::size_t>(y * c.width + x)] =
          static_cast<uint8_t>((x * 7 + y * 3) % (c.max_colour + 1));
  frame_view frame{pixels.data(), c.width, c.height, c.max_colour, c.aspect_rows, c.aspect_cols};

  print_reading::scratch_dir dir;
  const auto pdf = dir.path / "page.pdf";
  print_reading::write_file(pdf, render_print_page("header\n", frame));
  rgb_image image = print_reading::pdf_image(pdf, dir.path);

  // A whole number of image pixels per screen pixel, in the adapter's aspect.
  ASSERT_GT(image.width, 0);
  ASSERT_EQ(image.width % (c.width * c.aspect_cols), 0);
  const int scale = image.width / (c.width * c.aspect_cols);
  const int across = scale * c.aspect_cols, down = scale * c.aspect_rows;
  ASSERT_EQ(image.height, c.height * down);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      uint8_t index = pixels[static_cast<std::size_t>((y / down) * c.width + x / across)];
      ASSERT_EQ(image.at(x, y), expected_ink(index, c.max_colour)) << "at " << x << "," << y;
    }
}

INSTANTIATE_TEST_SUITE_P(adapters, printed_picture,
                         ::testing::Values(page_case{"two_colours_doubled_rows", 37, 11, 1, 2, 1},
                                           page_case{"sixteen_colours", 23, 9, 15, 1, 1},
                                           page_case{"wide_and_tall_pixels", 29, 7, 1, 3, 2}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(printed_header, pc_characters_become_their_unicode_forms) {
  struct decode_case {
    std::string cp437, utf8;
  };
  const std::vector<decode_case> cases{
      {"\xCD", "\xE2\x95\x90"},                  // double rule U+2550
      {"\xB3\xC4", "\xE2\x94\x82\xE2\x94\x80"},  // single rules U+2502, U+2500
      {"\x82t\xE9", "\xC3\xA9t\xCE\x98"},        // e acute U+00E9, capital theta U+0398
      {"a\tb\n", "a\tb\n"},
      {"\x1B"
       "E\r",
       "E"},  // printer controls are not characters
  };
  for (const auto& c : cases) EXPECT_EQ(cp437_to_utf8(c.cp437), c.utf8) << c.cp437;
}

TEST(printed_header, reads_back_as_text_with_double_rules_and_long_lines_whole) {
  const std::string rule_bytes(80, '\xCD');
  const std::string long_name(80, 'n');
  const std::string header = rule_bytes +
                             "\nMarch 5, 1991     14:07:09.33\n\nOUTPUT FILE: " + long_name + "\n" +
                             rule_bytes + "\n";
  print_reading::scratch_dir dir;
  const auto pdf = dir.path / "page.pdf";
  print_reading::write_file(pdf, render_print_page(header, frame_view{}));
  const std::string text = print_reading::pdf_text(pdf, dir.path);

  std::string rule_text;
  for (int i = 0; i < 80; ++i) rule_text += "\xE2\x95\x90";
  EXPECT_NE(text.find(rule_text + "\n"), std::string::npos) << text;
  EXPECT_NE(text.find("March 5, 1991     14:07:09.33"), std::string::npos) << text;
  EXPECT_NE(text.find("OUTPUT FILE: " + long_name), std::string::npos) << text;
}

}  // namespace
