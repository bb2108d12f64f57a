// The writers' "%.0f" without printf: byte for byte what printf writes.
#include "data/rounded_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace {

// Ties go to the even neighbour: 0.5 gives 0, while 1.5 and 2.5 both give 2. 0.49999999999999994
// would wrongly become 1 if rounding were done by adding 0.5. The values around 9007199254740992
// (2 to the 53rd) are where doubles stop holding every whole number.
TEST(RoundedText, WritesWhatPrintfWrites) {
  const double values[] = {0.0,
                           -0.0,
                           1.0,
                           -1.0,
                           0.5,
                           1.5,
                           2.5,
                           -2.5,
                           0.49999999999999994,
                           1234.0,
                           1234.5,
                           9999999.0,
                           65535.0,
                           double{FLT_MAX},
                           -double{FLT_MAX},
                           1e-45,
                           9007199254740991.0,
                           9007199254740992.0,
                           9007199254740993.0,
                           -9007199254740992.0,
                           1e300,
                           std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity(),
                           std::nan("")};
  for (double value : values) {
    // 1e300 takes 301 digits, so the capacity must cover far more than the float values need.
    char expected[rounded_text_capacity];
    std::snprintf(expected, sizeof expected, "%.0f", value);
    char text[rounded_text_capacity];
    const std::size_t n = rounded_text(value, text);
    EXPECT_EQ(std::string(text, n), expected) << value;
    // The returned length excludes the terminator, which must still be written right after the
    // text.
    EXPECT_EQ(text[n], '\0');
  }
}

}  // namespace
