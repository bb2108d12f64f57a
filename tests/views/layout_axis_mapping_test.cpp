// The two conversions between pixels and data values along one axis, with
// expected values worked out by hand from the rules.
#include <gtest/gtest.h>

#include "section/plot/axis_mapping.h"
#include "section/plot/plot_layout.h"
#include "section/section_layout.h"

namespace {

TEST(ValueAtPixel, ClampsThenMapsWithoutTruncating) {
  const struct {
    const char* name;
    int16_t p, p_first, p_last;
    float v_first, v_last, expected;
  } cases[] = {
      {"inside", 50, 9, 377, 0.0f, 3680.0f, 410.0f},  // 41 * 3680 / 368
      {"at the first pixel", 9, 9, 377, 250.4f, 4000.0f, 250.4f},
      {"before the first pixel", 0, 9, 377, 250.4f, 4000.0f, 250.4f},
      {"beyond the last pixel", 400, 9, 377, 0.0f, 3680.0f, 3680.0f},
      {"not truncated", 1, 0, 3, 0.0f, 1.0f, 1.0f / 3.0f},
      // Reversed ends: p goes to p_last first, then to p_first.
      {"reversed ends, between", 50, 100, 10, 0.0f, 1000.0f, 0.0f},
      {"reversed ends, below both", 5, 100, 10, 0.0f, 1000.0f, 0.0f},
      // The span 60000 taken as a 16-bit integer is -5536.
      {"16-bit pixel span", 0, -30000, 30000, 0.0f, 1.0f, 30000.0f / -5536.0f},
      {"equal pixel ends", 5, 5, 5, 100.0f, 200.0f, 100.0f},
  };
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(value_at_pixel(c.p, c.p_first, c.p_last, c.v_first, c.v_last), c.expected)
        << c.name;
  }
}

TEST(PixelAtValue, TruncatesTowardZeroAndDoesNotClamp) {
  const struct {
    const char* name;
    float v, v_first, v_last;
    int16_t p_first, p_last, expected;
  } cases[] = {
      {"label 250 of 1 to 500", 250.0f, 1.0f, 500.0f, 8, 567, 286},  // 249 * 559 / 499 + 8
      {"at the last value", 1000.0f, 0.0f, 1000.0f, 9, 377, 377},
      {"before the first value", -100.0f, 0.0f, 1000.0f, 9, 377, -27},  // -27.8
      {"beyond the last value", 1100.0f, 0.0f, 1000.0f, 9, 377, 413},   // 413.8
      {"equal value ends", 700.0f, 500.0f, 500.0f, 9, 377, 9},
      {"saturates", 1e30f, 0.0f, 1.0f, 0, 100, 32767},
      // The span 60000 taken as a 16-bit integer is -5536: -5536 - 30000.
      {"16-bit pixel span", 1.0f, 0.0f, 1.0f, -30000, 30000, -32768},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(pixel_at_value(c.v, c.v_first, c.v_last, c.p_first, c.p_last), c.expected) << c.name;
  }
}

}  // namespace
