// Interval (Dix) velocity of the layer at a time, and the window-title
// readouts of both views.
#include "funcedit/interval_velocity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>

#include "funcedit/function_caption.h"
#include "section/section_caption.h"

namespace {

// Appends the pairs in list order without sorting, so a test can put a table out of time order on
// purpose. It counts on a new velocity_function starting with pair_count 0, and the list must fit
// the pairs array.
velocity_function function_of(std::initializer_list<velocity_pair> pairs) {
  velocity_function f;
  for (const velocity_pair& p : pairs) {
    f.pairs[static_cast<std::size_t>(f.pair_count++)] = p;
    widen_extremes(f, p);
  }
  return f;
}

// Gives one comparable text for each outcome. Adding 0.5 before the cast rounds a non-negative
// velocity to the nearest whole number: 2362.2023 becomes 2362.7023 and is cut to 2362.
std::string shown(const interval_velocity& v) {
  switch (v.kind) {
    case interval_kind::value:
      return std::to_string(static_cast<long>(v.velocity + 0.5));
    case interval_kind::unstable:
      return "unstable";
    case interval_kind::none:
      break;
  }
  return "-";
}

// For the pairs 500/1800 and 1000/2100 the result is sqrt((2100^2 * 1000 - 1800^2 * 500) / 500) =
// sqrt(5.58e6), about 2362. A time on a pair goes to the first layer whose bottom is not above it:
// 500 yields 1800 in `three`, but 2362 in `two`, where no layer ends there.
TEST(interval_velocity, table_of_layers) {
  const velocity_function two = function_of({{500, 1800}, {1000, 2100}});
  const velocity_function three = function_of({{0, 1500}, {500, 1800}, {1000, 2100}});
  // Out of time order in the table: the layers follow time.
  const velocity_function unsorted = function_of({{1000, 2100}, {0, 1500}, {500, 1800}});
  // The second pair at 500 ms must be the top of the lower layer: with 2000 the result is 2195,
  // with 1800 it would be 2362.
  const velocity_function equal = function_of({{500, 1800}, {500, 2000}, {1000, 2100}});
  // 2100 at 500 ms over 1400 at 1000 ms: 1400^2 * 1000 < 2100^2 * 500.
  const velocity_function falling = function_of({{500, 2100}, {1000, 1400}});
  const struct {
    const char* name;
    // Brace initialisation of the array keeps the function_of temporaries bound here alive as long
    // as `cases`.
    const velocity_function& f;
    float time;
    const char* expected;
  } cases[] = {
      {"the example", two, 700, "2362"},
      {"at the layer's top", two, 500, "2362"},
      {"at the layer's bottom", two, 1000, "2362"},
      {"above the first pair", two, 100, "1800"},
      {"below the last pair", two, 1001, "-"},
      {"the layer from time 0: its bottom velocity", three, 250, "1800"},
      {"second layer", three, 750, "2362"},
      {"a pair's time: the layer that ends there", three, 500, "1800"},
      {"unsorted pairs", unsorted, 700, "2362"},
      {"equal times: a layer of no thickness", equal, 500, "-"},
      {"under equal times: from the second of them", equal, 700, "2195"},
      {"negative radicand", falling, 700, "unstable"},
      {"no pairs", function_of({}), 700, "-"},
      {"one pair, above it", function_of({{800, 2000}}), 100, "2000"},
      {"one pair, at it", function_of({{800, 2000}}), 800, "-"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(shown(interval_velocity_at(c.f, c.time)), c.expected) << c.name;
  }
  // The value itself, not only its rounding: sqrt(5.58e6).
  EXPECT_NEAR(interval_velocity_at(two, 700).velocity, 2362.2023, 1e-3);
}

// The square of 3.4e38 times the time is about 3.9e115, far past float but within double, so the
// intermediate terms need the wider type.
TEST(interval_velocity, huge_values_from_a_file_stay_finite) {
  const velocity_function f = function_of({{0, 3.4e38f}, {3.4e38f, 3.4e38f}});
  const interval_velocity v = interval_velocity_at(f, 1e38f);
  ASSERT_EQ(v.kind, interval_kind::value);
  EXPECT_TRUE(std::isfinite(v.velocity));
}

TEST(view_captions, texts_of_both_views) {
  char text[function_caption_capacity];
  compose_section_caption(172.6f, 1234.4f, text, sizeof text);
  EXPECT_STREQ(text, "CDP 173 - 1234 ms");
  compose_move_caption("200", 1729.73f, 2992.0f, text, sizeof text);
  EXPECT_STREQ(text, "CDP 200 - 1730 ms - velocity 2992 (moving)");
  const struct {
    interval_velocity interval;
    const char* expected;
  } cases[] = {
      {{interval_kind::value, 2362.2}, "CDP 150 - 700 ms - velocity 1900 - interval velocity 2362"},
      {{interval_kind::none, 0.0}, "CDP 150 - 700 ms - velocity 1900 - interval velocity -"},
      {{interval_kind::unstable, 0.0},
       "CDP 150 - 700 ms - velocity 1900 - interval velocity unstable"},
  };
  for (const auto& c : cases) {
    compose_function_caption("150", 700.0f, 1900.0f, c.interval, text, sizeof text);
    EXPECT_STREQ(text, c.expected);
  }
}

// Of the 24 bytes one holds the terminator, leaving 23 characters: 14 up to the second dash and
// its space, then the first nine digits of the time.
TEST(view_captions, the_longest_texts_are_cut_not_overrun) {
  char text[24];
  compose_function_caption("1234567", 3.4e38f, 3.4e38f, {interval_kind::value, 3.4e38}, text,
                           sizeof text);
  EXPECT_EQ(std::string(text), "CDP 1234567 - 339999995");
}

}  // namespace
