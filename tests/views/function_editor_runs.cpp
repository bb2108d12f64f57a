// Whole runs of the function editor on the off-screen machine with scripted
// keys: the readout box, F2, F3, F4 and their limits, leaving, and the
// cursor's image buffer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "funcedit/function_editor.h"
#include "section/plot/cursor.h"
#include "section/plot/cursor_buffer.h"
#include "views/function_screen.h"
#include "views/pair_edit_fixture.h"

namespace {

// The second code of an extended key, after its 0.
std::string ext(char code) {
  return std::string(1, '\0') + code;
}

std::string repeat(const std::string& keys, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += keys;
  return out;
}

// Far more steps than any screen needs: the cursor ends on the boundary.
const std::string to_first_corner =
    repeat("L", 8) + repeat(ext('K'), 20) + repeat("U", 8) + repeat(ext('H'), 20);
const std::string to_last_corner =
    repeat("R", 80) + repeat(ext('M'), 20) + repeat("D", 60) + repeat(ext('P'), 20);

// The section view's readout box, from its layout formulas.
readout_box section_box() {
  const view_geometry g = expected_geometry();
  readout_box box;
  box.viewport =
      rect16{static_cast<int16_t>(g.mx - 20 * g.w), static_cast<int16_t>(g.h / 2),
             static_cast<int16_t>(g.mx - 5 * g.w), static_cast<int16_t>(2 * g.h + g.h / 2)};
  box.char_height = static_cast<int16_t>(g.h);
  box.char_width = static_cast<int16_t>(g.w);
  box.time = -1.0f;
  box.velocity = -1.0f;
  return box;
}

struct run_result {
  velocity_function function;
  readout_box box;
  std::vector<uint8_t> screen;
};

run_result run_editor(const velocity_function& f, const std::string& keys) {
  open_test_screen(keys);
  run_result r{f, section_box(), {}};
  function_editor(r.function, r.box);
  r.screen = screen_pixels();
  return r;
}

// 0..4000 ms and 1000..3000.
const velocity_function two_pairs = function_of({{0, 1000}, {4000, 3000}});

TEST(function_editor_readout, shows_the_axis_ends_at_the_boundaries) {
  run_result r = run_editor(two_pairs, to_first_corner + "q");
  EXPECT_EQ(r.box.time, 0.0f);
  EXPECT_EQ(r.box.velocity, 1000.0f);

  r = run_editor(two_pairs, to_last_corner + "q");
  EXPECT_EQ(r.box.time, 4000.0f);
  EXPECT_EQ(r.box.velocity, 3000.0f);

  // The box on the screen is the readout of those values.
  const std::vector<uint8_t> after_run = r.screen;
  readout_box expected = section_box();
  expected.time = 4000.0f;
  expected.velocity = 3000.0f;
  show_readout(expected);
  EXPECT_EQ(screen_pixels(), after_run);
}

TEST(function_editor_readout, is_drawn_after_a_key_that_does_not_move) {
  // F3 at the first corner deletes the pair on it, so the extremes become
  // 2000..4000 and 2000..3000; the up arrow at the first row then moves
  // nothing but shows the new time_min and velocity_min.
  const velocity_function f = function_of({{0, 1000}, {2000, 2000}, {4000, 3000}});
  const run_result r = run_editor(f, to_first_corner + ext('=') + ext('H') + "q");
  EXPECT_EQ(r.function.pair_count, 2);
  EXPECT_EQ(r.box.time, 2000.0f);
  EXPECT_EQ(r.box.velocity, 2000.0f);
}

TEST(function_editor_readout, values_follow_the_cursor_by_ten_pixel_keys) {
  // Ins (second code 0x52) moves 10 right, then Shift-F2 (0x55) 10 up:
  // the cursor stands at (60, 40).
  const run_result r = run_editor(two_pairs, ext('R') + ext('U') + "q");
  const view_geometry g = expected_geometry();
  const double velocity =
      (60.0 - g.first_column) * 2000.0 / (g.last_column - g.first_column) + 1000.0;
  const double time = (40.0 - g.first_row) * 4000.0 / (g.last_row - g.first_row);
  EXPECT_FLOAT_EQ(r.box.velocity, static_cast<float>(velocity));
  EXPECT_FLOAT_EQ(r.box.time, static_cast<float>(time));
}

TEST(function_editor_readout, box_record_keeps_its_place_and_the_last_values) {
  const readout_box lent = [] {
    open_test_screen("");
    return section_box();
  }();
  const run_result r = run_editor(two_pairs, ext('P') + "q");
  EXPECT_EQ(r.box.viewport.left, lent.viewport.left);
  EXPECT_EQ(r.box.viewport.top, lent.viewport.top);
  EXPECT_EQ(r.box.viewport.right, lent.viewport.right);
  EXPECT_EQ(r.box.viewport.bottom, lent.viewport.bottom);
  EXPECT_EQ(r.box.time_anchor.y, 4);
  EXPECT_EQ(r.box.velocity_anchor.y, 12);
  const view_geometry g = expected_geometry();
  const double time = (51.0 - g.first_row) * 4000.0 / (g.last_row - g.first_row);
  EXPECT_FLOAT_EQ(r.box.time, static_cast<float>(time));
}

TEST(function_editor_keys, arrow_leaving_help_page_one_moves_the_cursor) {
  // The 0 of the down arrow leaves page 1, its 'P' moves the cursor down.
  const run_result r = run_editor(two_pairs, ext(';') + ext('P') + "q");
  const view_geometry g = expected_geometry();
  const double time = (51.0 - g.first_row) * 4000.0 / (g.last_row - g.first_row);
  EXPECT_FLOAT_EQ(r.box.time, static_cast<float>(time));
}

TEST(function_editor_keys, q_and_page_down_leave) {
  EXPECT_EQ(run_editor(two_pairs, ext('>') + "q").function.pair_count, 3);
  EXPECT_EQ(run_editor(two_pairs, "q" + ext('>')).function.pair_count, 2);
  EXPECT_EQ(run_editor(two_pairs, ext('Q') + ext('>')).function.pair_count, 2);
  // End of input leaves too.
  EXPECT_EQ(run_editor(two_pairs, ext('>')).function.pair_count, 3);
}

TEST(function_editor_redraw, f2_leaves_the_picture_whole) {
  EXPECT_EQ(run_editor(two_pairs, ext('<') + "q").screen, run_editor(two_pairs, "q").screen);
}

TEST(function_editor_redraw, f5_prints_the_screen_and_changes_nothing) {
  const run_result r = run_editor(two_pairs, ext('?') + "q");
  ASSERT_EQ(test_printed_jobs().size(), 1u);
  EXPECT_EQ(test_printed_jobs()[0].pixels, r.screen);
  EXPECT_EQ(r.screen, run_editor(two_pairs, "q").screen);
}

TEST(function_editor_redraw, f4_saves_the_square_anew_under_the_cursor) {
  // The new pair's marker lies under the cursor; after a step away the
  // picture must equal the view of the changed function with that step.
  const run_result inserted = run_editor(two_pairs, ext('>') + ext('M') + "q");
  ASSERT_EQ(inserted.function.pair_count, 3);
  velocity_function changed = inserted.function;
  EXPECT_EQ(run_editor(changed, ext('M') + "q").screen, inserted.screen);
}

TEST(function_editor_edit, f4_then_f3_at_the_same_place_gives_the_pairs_back) {
  const run_result r = run_editor(two_pairs, ext('>') + ext('=') + "q");
  ASSERT_EQ(r.function.pair_count, 2);
  EXPECT_EQ(r.function.pairs[0].time, 0.0f);
  EXPECT_EQ(r.function.pairs[1].time, 4000.0f);
  EXPECT_EQ(r.function.velocity_max, 3000.0f);
}

TEST(function_editor_edit, insertion_limit_and_deletion_without_pairs) {
  struct limit_case {
    int pairs;
    int16_t after;
  };
  for (const limit_case c : {limit_case{48, 49}, limit_case{49, 49}, limit_case{50, 50}}) {
    SCOPED_TRACE(c.pairs);
    const velocity_function f = function_of_count(c.pairs);
    const run_result r = run_editor(f, ext('>') + "q");
    EXPECT_EQ(r.function.pair_count, c.after);
    if (c.after == c.pairs) {
      EXPECT_EQ(r.screen, run_editor(f, "q").screen);
    }
  }
  const run_result empty = run_editor(velocity_function{}, ext('=') + "q");
  EXPECT_EQ(empty.function.pair_count, 0);
  EXPECT_EQ(empty.screen, run_editor(velocity_function{}, "q").screen);
}

TEST(function_editor_edit, refused_f4_comes_back_after_a_deletion) {
  // 49 pairs at 10..490 ms: F4 is refused; F3 on the pair nearest the
  // first corner (10 ms, 1000) deletes it and F4 then inserts.
  const velocity_function f = function_of_count(49);
  const run_result r = run_editor(f, ext('>') + to_first_corner + ext('=') + ext('>') + "q");
  EXPECT_EQ(r.function.pair_count, 49);
  EXPECT_EQ(r.function.pairs[0].time, 20.0f);
  EXPECT_EQ(r.function.pairs[0].velocity, 1010.0f);
}

void* no_heap(std::size_t) {
  return nullptr;
}

TEST(function_editor_cursor, q_gives_the_image_buffer_back) {
  // With no heap the buffers come from two fixed blocks; runs that did not
  // give theirs back would use them up.
  set_cursor_allocator(no_heap);
  for (int i = 0; i < 3; ++i) run_editor(two_pairs, ext('M') + "q");
  void* first = take_cursor_buffer(64);
  void* second = take_cursor_buffer(64);
  EXPECT_NE(first, nullptr);
  EXPECT_NE(second, nullptr);
  give_back_cursor_buffer(first);
  give_back_cursor_buffer(second);
  set_cursor_allocator(nullptr);
}

TEST(function_editor_cursor, runs_without_an_image_buffer) {
  set_cursor_allocator(no_heap);
  void* first = take_cursor_buffer(64);
  void* second = take_cursor_buffer(64);
  ASSERT_EQ(take_cursor_buffer(64), nullptr);
  const run_result r = run_editor(velocity_function{}, ext('<') + ext('M') + ext('M') + "q");
  give_back_cursor_buffer(first);
  give_back_cursor_buffer(second);
  set_cursor_allocator(nullptr);

  const view_geometry g = expected_geometry();
  const int radius = g.w;
  auto pixel = [&](int x, int y) {
    return r.screen[static_cast<std::size_t>(g.top + y) * (g.mx + 1) + g.left + x];
  };
  EXPECT_NE(pixel(52 + radius, 50), 0);
  EXPECT_NE(pixel(52 - radius, 50), 0);
  EXPECT_EQ(pixel(50 - radius, 50), 0);
}

}  // namespace
