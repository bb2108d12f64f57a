// The interval velocity curve of the function view (F8): its pieces laid
// out from the layers, the same interval velocities as the window title's,
// and the curve on the screen of every adapter, on a printed copy and after
// an insert, a delete and an undo.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/edit_history.h"
#include "funcedit/function_editor.h"
#include "funcedit/interval_curve.h"
#include "funcedit/interval_velocity.h"
#include "views/function_screen.h"
#include "views/pair_edit_fixture.h"

namespace {

using kind = interval_piece_kind;

// Velocities 1500 to 3000, times 0 to 4000. Its layers in time order:
// 0..1000 ms at 2000; 1000..2000 ms at 3742, beyond the axis; a layer of no
// thickness at 2000 ms; 2000..3000 ms unstable (2000^2 * 3000 is less than
// 2800^2 * 2000); 3000..4000 ms at sqrt(5.64e6) = 2374.9.
const velocity_function fixture =
    function_of({{0, 1500}, {1000, 2000}, {2000, 3000}, {2000, 2800}, {3000, 2000}, {4000, 2100}});

struct expected_piece {
  kind k;
  int column, top, bottom;
  bool joined;
  int join_column;
};

void expect_pieces(const interval_curve_layout& curve, const std::vector<expected_piece>& pieces) {
  ASSERT_EQ(curve.count, static_cast<int16_t>(pieces.size()));
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    SCOPED_TRACE(i);
    const interval_piece& got = curve.pieces[i];
    EXPECT_EQ(got.kind, pieces[i].k);
    EXPECT_EQ(got.column, pieces[i].column);
    EXPECT_EQ(got.top_row, pieces[i].top);
    EXPECT_EQ(got.bottom_row, pieces[i].bottom);
    EXPECT_EQ(got.joined, pieces[i].joined);
    if (pieces[i].joined) {
      EXPECT_EQ(got.join_column, pieces[i].join_column);
    }
  }
}

// On the round area (columns 10..210, rows 10..310): row = 10 + 0.075 t,
// column = 10 + (v - 1500) * 2 / 15.
TEST(interval_curve_layout, pieces_of_every_kind_of_layer) {
  expect_pieces(lay_out_interval_curve(fixture, round_area()),
                {
                    {kind::step, 10, 10, 10, false, 0},           // above 0 ms: 1500
                    {kind::step, 76, 10, 85, true, 10},           // 2000
                    {kind::beyond_high, 210, 85, 160, true, 76},  // 3742
                    {kind::cross, 210, 160, 160, false, 0},       // no thickness
                    {kind::cross, 210, 160, 235, false, 0},       // unstable
                    // 2374.9; the step before it ended at 2000 ms, not 3000.
                    {kind::step, 126, 235, 310, false, 0},
                });
}

TEST(interval_curve_layout, below_the_axis_above_the_first_pair_and_joins_over_no_thickness) {
  // 1900..2100 over 0..3000 ms on rows 10..310; the first pair lies below
  // time_min, as after a pair was moved down in the section view. The layer
  // 1000..2000 ms (sqrt(3.22e6) = 1794.4) lies below 1900; the layer of no
  // thickness at 2000 ms passes the join on to the layer after it
  // (sqrt((2100^2 * 3000 - 2000^2 * 2000) / 1000) = 2299.3, beyond 2100).
  velocity_function f = function_of({{1000, 2000}, {2000, 1900}, {2000, 2000}, {3000, 2100}});
  f.time_min = 0.0f;
  expect_pieces(lay_out_interval_curve(f, round_area()),
                {
                    {kind::step, 110, 10, 110, false, 0},
                    {kind::beyond_low, 10, 110, 210, true, 110},
                    {kind::cross, 210, 210, 210, false, 0},
                    {kind::beyond_high, 210, 210, 310, true, 10},
                });
}

TEST(interval_curve_layout, no_pairs_no_curve_one_pair_one_segment) {
  EXPECT_EQ(lay_out_interval_curve(velocity_function{}, round_area()).count, 0);
  // One pair: both axes have no span, so it stands in the middle (110, 160).
  expect_pieces(lay_out_interval_curve(function_of({{2000, 2500}}), round_area()),
                {{kind::step, 110, 10, 160, false, 0}});
}

// The window title's interval velocity inside each layer is the one the
// curve draws there.
TEST(interval_curve_layout, the_titles_interval_velocity_inside_every_layer) {
  const function_plot_area area = round_area();
  const interval_curve_layout curve = lay_out_interval_curve(fixture, area);
  std::array<velocity_pair, max_pairs> pairs{};
  const int n = pairs_in_time_order(fixture, pairs);
  for (int i = 0; i + 1 < n; ++i) {
    const velocity_pair& top = pairs[static_cast<std::size_t>(i)];
    const velocity_pair& bottom = pairs[static_cast<std::size_t>(i + 1)];
    if (top.time == bottom.time) continue;  // the title shows the layer that ends there
    SCOPED_TRACE(i);
    const interval_piece& piece = curve.pieces[static_cast<std::size_t>(i + 1)];
    const interval_velocity title = interval_velocity_at(fixture, (top.time + bottom.time) / 2);
    if (title.kind != interval_kind::value) {
      EXPECT_EQ(piece.kind, kind::cross);
      continue;
    }
    const float v = static_cast<float>(title.velocity);
    if (v > fixture.velocity_max) {
      EXPECT_EQ(piece.kind, kind::beyond_high);
    } else {
      EXPECT_EQ(piece.kind, kind::step);
      EXPECT_EQ(piece.column, curve_pixel(v, fixture.velocity_min, fixture.velocity_max,
                                          area.first_velocity_column, area.last_velocity_column));
    }
  }
}

// ---- On the screen --------------------------------------------------------------

const std::string f2("\0<", 2), f5("\0?", 2), f8("\0B", 2);
const std::string undo = "\x1a";

struct view_run {
  velocity_function function;
  std::vector<uint8_t> screen;
  std::vector<printed_job> printed;

  view_run(const velocity_function& f, const std::string& keys, int16_t driver = driver_egavga)
      : function(f) {
    open_test_screen(keys + "q", driver);
    readout_box box;
    edit_history history{};
    begin_visit(history, 0);
    function_editor(function, box, &history);
    end_visit(history);
    screen = screen_pixels();
    printed = test_printed_jobs();
  }
};

// The fixture's pieces in screen pixels of one adapter, from the layout's
// closed forms: row = first + trunc(t * rows / 4000), column = first +
// trunc((v - 1500) * columns / 1500).
struct screen_piece {
  kind k;
  int x, top, bottom;
  int join_x;  // -1: not joined
};

std::vector<screen_piece> fixture_on_screen(const view_geometry& g) {
  const auto row = [&](double t) {
    return g.top + g.first_row + static_cast<int>(t * (g.last_row - g.first_row) / 4000.0);
  };
  const auto column = [&](double v) {
    return g.left + g.first_column +
           static_cast<int>((v - 1500.0) * (g.last_column - g.first_column) / 1500.0);
  };
  const int edge = g.left + g.last_column;
  return {
      {kind::step, column(1500), row(0), row(0), -1},
      {kind::step, column(2000), row(0), row(1000), column(1500)},
      {kind::beyond_high, edge, row(1000), row(2000), column(2000)},
      {kind::cross, edge, row(2000), row(2000), -1},
      {kind::cross, edge, row(2000), row(3000), -1},
      {kind::step, column(2374.87), row(3000), row(4000), -1},
  };
}

// True when (x, y) lies on a piece, its join or within its mark's box
// (two thirds of a character across, at most as many rows).
bool on_the_curve(const std::vector<screen_piece>& pieces, int x, int y, int w) {
  const int k = 2 * w / 3;
  for (const screen_piece& p : pieces) {
    const int middle = (p.top + p.bottom) / 2;
    const bool in_mark_rows = y >= middle - k && y <= middle + k;
    if (p.k == kind::cross) {
      if (in_mark_rows && x >= p.x - k && x <= p.x + k) return true;
      continue;
    }
    if (x == p.x && y >= p.top && y <= p.bottom) return true;
    if (p.join_x >= 0 && y == p.top && x >= std::min(p.join_x, p.x) && x <= std::max(p.join_x, p.x))
      return true;
    if (p.k == kind::beyond_high && in_mark_rows && x > p.x && x <= p.x + 1 + k) return true;
  }
  return false;
}

int index_of(int x, int y) {
  return y * current_frame().width + x;
}

TEST(interval_curve_screen, drawn_over_the_curve_on_every_adapter) {
  const struct {
    int16_t driver;
    int mark_rows;  // the mark's 4 columns in rows of the adapter's shape
  } cases[] = {{driver_egavga, 4}, {driver_cga, 2}, {driver_hercules, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.driver);
    const view_run plain(fixture, f2, c.driver);
    const view_run with_curve(fixture, f8, c.driver);
    const view_geometry g = expected_geometry();
    const std::vector<screen_piece> pieces = fixture_on_screen(g);

    // The curve only adds pixels, and only on its pieces, joins and marks.
    int added = 0;
    for (int y = 0; y <= g.my; ++y) {
      for (int x = 0; x <= g.mx; ++x) {
        const uint8_t before = plain.screen[static_cast<std::size_t>(index_of(x, y))];
        const uint8_t after = with_curve.screen[static_cast<std::size_t>(index_of(x, y))];
        if (before == after) continue;
        ASSERT_EQ(before, 0) << x << "," << y;
        EXPECT_TRUE(on_the_curve(pieces, x, y, g.w)) << x << "," << y;
        ++added;
      }
    }
    EXPECT_GT(added, 200);

    const auto drawn = [&](int x, int y) {
      return with_curve.screen[static_cast<std::size_t>(index_of(x, y))] != 0;
    };
    const auto added_at = [&](int x, int y) {
      return drawn(x, y) && plain.screen[static_cast<std::size_t>(index_of(x, y))] == 0;
    };
    // Dashed, 12 on and 4 off from the top: the layer at 2000 and the one
    // along the edge.
    for (const screen_piece& p : {pieces[1], pieces[2]}) {
      for (int i = 0; i < 12; ++i) EXPECT_TRUE(drawn(p.x, p.top + i)) << p.x << "," << p.top + i;
      for (int i = 12; i < 16; ++i) EXPECT_FALSE(added_at(p.x, p.top + i)) << p.top + i;
    }
    // The step from 1500 to 2000 on the first pair's row, the step into the
    // layer beyond the axis on the row of 1000 ms.
    // Each line starts its dash at its first end: the join's at the column
    // it comes from.
    for (const screen_piece& p : {pieces[1], pieces[2]}) {
      for (int i = 0; i < 12; ++i) EXPECT_TRUE(drawn(p.join_x + i, p.top)) << p.join_x + i;
    }
    // The mark beyond the edge: its tip 1 + 4 columns out on the middle row,
    // its ends the mark's rows above and below, one column out.
    const int k = 2 * g.w / 3;
    ASSERT_EQ(k, 4);
    const int middle = (pieces[2].top + pieces[2].bottom) / 2;
    EXPECT_TRUE(added_at(pieces[2].x + 1 + k, middle));
    EXPECT_TRUE(added_at(pieces[2].x + 1, middle - c.mark_rows));
    EXPECT_TRUE(added_at(pieces[2].x + 1, middle + c.mark_rows));
    EXPECT_FALSE(added_at(pieces[2].x + 2 + k, middle));
    // The crosses: the unstable layer's on the edge at the middle of its
    // rows, its ends four columns across and as tall on the screen;
    // the one of no thickness on the row of 2000 ms (over the marker of the
    // pair at 3000 there).
    const int m = (pieces[4].top + pieces[4].bottom) / 2;
    for (const int dx : {-k, 0, k}) {
      const int dy = dx == 0 ? 0 : c.mark_rows;
      EXPECT_TRUE(added_at(pieces[4].x + dx, m - dy)) << dx;
      EXPECT_TRUE(added_at(pieces[4].x + dx, m + dy)) << dx;
    }
    EXPECT_FALSE(added_at(pieces[4].x - k, m - c.mark_rows - 1));
    EXPECT_TRUE(drawn(pieces[3].x - k, pieces[3].top - c.mark_rows));
    EXPECT_TRUE(drawn(pieces[3].x + k, pieces[3].top + c.mark_rows));
    // The last layer is not joined across the unstable one.
    EXPECT_FALSE(added_at((pieces[4].x + pieces[5].x) / 2, pieces[5].top));
  }
}

// F8 a second time takes the curve off: the screen is the one of F2. While
// it is on, F2 and the return from help (F1, a key, F2) draw it again.
TEST(interval_curve_screen, toggled_off_and_redrawn_with_the_view) {
  const view_run plain(fixture, f2);
  const view_run with_curve(fixture, f8);
  ASSERT_NE(with_curve.screen, plain.screen);
  EXPECT_EQ(view_run(fixture, f8 + f8).screen, plain.screen);
  EXPECT_EQ(view_run(fixture, "b").screen, with_curve.screen) << "the typed character of F8";
  EXPECT_EQ(view_run(fixture, f8 + f2).screen, with_curve.screen);
  EXPECT_EQ(view_run(fixture, f8 + std::string("\0;", 2) + " " + f2).screen, with_curve.screen);
}

TEST(interval_curve_screen, printed_copy_shows_the_curve_as_on_the_screen) {
  const view_run plain(fixture, f5);
  const view_run with_curve(fixture, f8 + f5);
  ASSERT_EQ(plain.printed.size(), 1u);
  ASSERT_EQ(with_curve.printed.size(), 1u);
  EXPECT_EQ(with_curve.printed[0].pixels, with_curve.screen);
  EXPECT_EQ(with_curve.printed[0].header, plain.printed[0].header);
  EXPECT_NE(with_curve.printed[0].pixels, plain.printed[0].pixels);
  EXPECT_EQ(with_curve.screen, view_run(fixture, f8).screen);
}

// With the curve on, an insert, a delete and an undo leave the screen that
// the changed function shows when its view is opened and F8 pressed: the
// curve follows every change. The cursor ten right and ten down of its start
// lies on no pair (0..4000 ms on rows 9..416, 1500..3000 on columns 8..567).
TEST(interval_curve_screen, follows_an_insert_a_delete_and_an_undo) {
  const std::string to_spot = "RD";
  const view_run inserted(fixture, to_spot + f8 + ">");
  ASSERT_EQ(inserted.function.pair_count, fixture.pair_count + 1);
  EXPECT_EQ(inserted.screen, view_run(inserted.function, to_spot + f8).screen);
  EXPECT_NE(inserted.screen, view_run(inserted.function, to_spot + f2).screen);

  const view_run deleted(inserted.function, to_spot + f8 + "=");
  ASSERT_EQ(deleted.function.pair_count, fixture.pair_count);
  EXPECT_EQ(deleted.screen, view_run(deleted.function, to_spot + f8).screen);
  EXPECT_NE(deleted.screen, inserted.screen);

  const view_run undone(fixture, to_spot + f8 + ">" + undo);
  ASSERT_TRUE(same_function(undone.function, fixture));
  EXPECT_EQ(undone.screen, view_run(fixture, to_spot + f8).screen);
}

}  // namespace
