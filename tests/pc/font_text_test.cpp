// The small stroked font through the text functions: metrics, the anchor
// of each justification, vertical text and clipping. Expected boxes are
// worked out from the font file's glyphs: "Z" advances 20 units (7 pixels
// at one third) with ink from 3 to 17 units (columns 1 to 6) and from the
// cap top to the baseline (rows 0 to 7); "L" advances 17 units (6 pixels)
// with its stem at 4 units (column 1) and its foot on the baseline to 16
// units (column 5); "I" advances 8 units (3 pixels).
#include <string>

#include "graphics_support.h"

namespace {

class font_text : public ::testing::Test {
 protected:
  void SetUp() override {
    start_off_screen(driver_egavga);
    settextstyle(small_font, horiz_dir, 0);
  }
};

TEST_F(font_text, metrics_of_the_small_font) {
  EXPECT_EQ(textheight("Z"), 8);
  EXPECT_EQ(textheight("gy"), 8);
  EXPECT_EQ(textwidth("Z"), 7);
  EXPECT_EQ(textwidth("ZZZ"), 21);
  EXPECT_EQ(textwidth("L"), 6);
  EXPECT_EQ(textwidth("I"), 3);
  EXPECT_EQ(textwidth(""), 0);
  EXPECT_EQ(textwidth("\x80"), textwidth("?"));
  settextstyle(small_font, vert_dir, 0);
  EXPECT_EQ(textwidth("ZZZ"), 21);
  EXPECT_EQ(textheight("Z"), 8);
}

// Size 32767 magnifies 8191 times: "Z" would be 7 * 8191 + 1 = 57338 rows
// tall and (2 * 20 * 8191 + 3) / 6 = 54607 columns wide, beyond 16 bits.
TEST_F(font_text, metrics_beyond_sixteen_bits_stay_at_the_largest_value) {
  EXPECT_EQ(textwidth(std::string(5000, 'Z').c_str()), 32767);  // 35000 at size 0
  settextstyle(small_font, horiz_dir, 32767);
  EXPECT_EQ(textheight("Z"), 32767);
  EXPECT_EQ(textwidth("Z"), 32767);
}

// At size 32767 a "-" advances (2 * 26 * 8191 + 3) / 6 = 70989 columns and
// its stroke runs from column 10921 to 60067 of its advance, 32764 rows
// below the cap top. 70001 of them are wider than 32 bits count; centred on
// x = 320, the middle one starts at 320 - 4969300989 / 2 + 35000 * 70989 =
// -35174, so its stroke covers the whole screen row (or, turned, column).
TEST_F(font_text, text_wider_than_32_bits_is_centred_by_its_whole_width) {
  const std::string dashes(70001, '-');
  settextstyle(small_font, horiz_dir, 32767);
  settextjustify(center_text, top_text);
  outtextxy(320, -32764, dashes.c_str());
  EXPECT_EQ(ink_in(0, 0, 639, 0).count, 640);
  EXPECT_EQ(ink_in(0, 1, 639, 479).count, 0);
  clearviewport();
  settextstyle(small_font, vert_dir, 32767);
  settextjustify(left_text, center_text);
  outtextxy(-32764, 240, dashes.c_str());
  EXPECT_EQ(ink_in(0, 0, 0, 479).count, 480);
  EXPECT_EQ(ink_in(1, 0, 639, 479).count, 0);
}

TEST_F(font_text, readout_lines_fit_the_box_of_fifteen_z_widths) {
  const int box = 15 * textwidth("Z");
  EXPECT_LE(2 + textwidth("VELOCITY: 99999"), box);
  EXPECT_LE(2 + textwidth("    TIME: 99999"), box);
}

struct justify_case {
  const char* name;
  int16_t horizontal, vertical;
  int left, top;  // expected top-left of the text box of "ZZZ" anchored at (100, 100)
};

TEST_F(font_text, each_justification_places_the_box_around_the_anchor) {
  const justify_case cases[] = {
      {"left top", left_text, top_text, 100, 100},
      {"left centre", left_text, center_text, 100, 96},
      {"left bottom", left_text, bottom_text, 100, 92},
      {"centre centre", center_text, center_text, 90, 96},
      {"right top", right_text, top_text, 79, 100},
      {"right bottom", right_text, bottom_text, 79, 92},
  };
  for (const justify_case& c : cases) {
    SCOPED_TRACE(c.name);
    clearviewport();
    settextjustify(c.horizontal, c.vertical);
    outtextxy(100, 100, "ZZZ");
    const ink_box ink = ink_in(50, 50, 150, 150);
    EXPECT_EQ(ink.left, c.left + 1);
    EXPECT_EQ(ink.right, c.left + 20);
    EXPECT_EQ(ink.top, c.top);
    EXPECT_EQ(ink.bottom, c.top + 7) << picture(c.left - 2, c.top - 2, c.left + 23, c.top + 10);
  }
}

TEST_F(font_text, text_is_drawn_in_the_drawing_colour_relative_to_the_viewport) {
  setviewport(300, 200, 400, 300, 1);
  setcolor(9);
  settextjustify(left_text, top_text);
  outtextxy(0, 0, "L");
  EXPECT_EQ(screen_pixel(301, 200), 9);  // top of the stem
  EXPECT_EQ(screen_pixel(301, 207), 9);  // foot
  EXPECT_EQ(screen_pixel(305, 207), 9);
  EXPECT_EQ(screen_pixel(306, 207), 0);
  EXPECT_EQ(ink_in(290, 190, 320, 220).count, 8 + 4);
}

TEST_F(font_text, text_is_clipped_to_the_viewport) {
  setviewport(100, 100, 110, 120, 1);
  settextjustify(left_text, top_text);
  outtextxy(0, 0, "ZZZ");
  const ink_box ink = ink_in(50, 50, 200, 200);
  EXPECT_EQ(ink.left, 101);
  EXPECT_EQ(ink.right, 110);
}

struct vertical_case {
  const char* name;
  int16_t horizontal, vertical;
  int left, top;  // expected top-left of the turned box (8 wide, 21 tall)
};

TEST_F(font_text, vertical_text_box_follows_the_justification) {
  settextstyle(small_font, vert_dir, 0);
  const vertical_case cases[] = {
      {"left centre: starts at x, centred on y", left_text, center_text, 100, 90},
      {"left bottom", left_text, bottom_text, 100, 79},
      {"left top", left_text, top_text, 100, 100},
      {"centre centre", center_text, center_text, 96, 90},
      {"right bottom", right_text, bottom_text, 92, 79},
  };
  for (const vertical_case& c : cases) {
    SCOPED_TRACE(c.name);
    clearviewport();
    settextjustify(c.horizontal, c.vertical);
    outtextxy(100, 100, "ZZZ");
    const ink_box ink = ink_in(50, 50, 150, 150);
    EXPECT_EQ(ink.left, c.left);
    EXPECT_EQ(ink.right, c.left + 7);
    EXPECT_EQ(ink.top, c.top) << picture(c.left - 2, c.top - 2, c.left + 10, c.top + 23);
    EXPECT_EQ(ink.bottom, c.top + 19);
  }
}

TEST_F(font_text, vertical_text_reads_upwards_with_the_letter_tops_to_the_left) {
  settextstyle(small_font, vert_dir, 0);
  settextjustify(left_text, bottom_text);
  outtextxy(100, 100, "LI");  // box rows 91..99, columns 100..107
  // "L" comes first, at the bottom: its stem runs across at row 98, its
  // foot runs up along the baseline side (column 107) from row 98 to 94.
  EXPECT_EQ(ink_in(100, 98, 107, 98).count, 8);
  EXPECT_EQ(ink_in(107, 93, 107, 99).count, 5);
  EXPECT_EQ(ink_in(107, 94, 107, 98).count, 5);
  EXPECT_EQ(ink_in(100, 90, 100, 99).count, 2);  // the cap-top ends of L and I
  // "I" follows above it: one stroke across at row 99 - 6 - 1.
  EXPECT_EQ(ink_in(100, 92, 107, 92).count, 8);
  EXPECT_EQ(ink_in(95, 85, 115, 105).count, 8 + 4 + 8) << picture(95, 85, 112, 102);
}

}  // namespace
