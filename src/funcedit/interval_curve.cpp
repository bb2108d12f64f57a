// The interval velocity curve: laid out from the layers' Dix velocities,
// then drawn as dashed segments, steps and marks.
#include "funcedit/interval_curve.h"

#include <cfloat>

#include "data/numeric.h"
#include "funcedit/interval_velocity.h"
#include "pc/graphics.h"

namespace {

int16_t row_of(const velocity_function& f, const function_plot_area& area, float time) {
  return curve_pixel(time, f.time_min, f.time_max, area.first_time_row, area.last_time_row);
}

// A segment at velocity v: at its column, or along the edge it lies beyond.
// The velocity is compared as the float the axis holds, so a layer of one
// velocity throughout lands on that velocity's column.
void place_velocity(interval_piece& piece, const velocity_function& f,
                    const function_plot_area& area, float v) {
  if (v > f.velocity_max) {
    piece.kind = interval_piece_kind::beyond_high;
    piece.column = area.last_velocity_column;
  } else if (v < f.velocity_min) {
    piece.kind = interval_piece_kind::beyond_low;
    piece.column = area.first_velocity_column;
  } else {
    piece.kind = interval_piece_kind::step;
    piece.column = curve_pixel(v, f.velocity_min, f.velocity_max, area.first_velocity_column,
                               area.last_velocity_column);
  }
}

// The mark's half-size: two thirds of a character across (it fits in the
// margin beside either edge column), as tall on the screen.
struct mark_size {
  int16_t across = 0, down = 0;
};

mark_size mark_size_of(const function_plot_area& area) {
  int16_t xasp = 0, yasp = 0;
  getaspectratio(&xasp, &yasp);
  mark_size m;
  m.across = saturate16(2 * area.char_width / 3);
  const int down = yasp > 0 ? (m.across * xasp + yasp / 2) / yasp : m.across;
  m.down = saturate16(down < 1 ? 1 : down);
  return m;
}

// An arrow head on row y whose tip lies `across` pixels beyond column x in
// the direction dx (+1 right, -1 left).
void draw_arrow_head(int16_t x, int16_t y, int dx, const mark_size& m) {
  const int16_t tip = saturate16(x + dx * m.across);
  line(x, saturate16(y - m.down), tip, y);
  line(tip, y, x, saturate16(y + m.down));
}

void draw_cross(int16_t x, int16_t y, const mark_size& m) {
  const int16_t left = saturate16(x - m.across), right = saturate16(x + m.across);
  line(left, saturate16(y - m.down), right, saturate16(y + m.down));
  line(left, saturate16(y + m.down), right, saturate16(y - m.down));
}

void draw_piece(const interval_piece& p, const mark_size& m) {
  const int16_t middle = saturate16((p.top_row + p.bottom_row) / 2);
  if (p.kind == interval_piece_kind::cross) {
    draw_cross(p.column, middle, m);
    return;
  }
  if (p.joined) line(p.join_column, p.top_row, p.column, p.top_row);
  line(p.column, p.top_row, p.column, p.bottom_row);
  if (p.kind == interval_piece_kind::beyond_high) {
    draw_arrow_head(saturate16(p.column + 1), middle, 1, m);
  } else if (p.kind == interval_piece_kind::beyond_low) {
    draw_arrow_head(saturate16(p.column - 1), middle, -1, m);
  }
}

// An interval velocity as the float of the axis; one too large for a float
// is the largest float.
float axis_velocity(double v) {
  return v > static_cast<double>(FLT_MAX) ? FLT_MAX : static_cast<float>(v);
}

}  // namespace

interval_curve_layout lay_out_interval_curve(const velocity_function& function,
                                             const function_plot_area& area) {
  interval_curve_layout curve;
  std::array<velocity_pair, max_pairs> pairs{};
  const int n = pairs_in_time_order(function, pairs);
  if (n == 0) return curve;

  interval_piece& above = curve.pieces[0];
  place_velocity(above, function, area, pairs[0].velocity);
  above.top_row = area.first_time_row;
  above.bottom_row = row_of(function, area, pairs[0].time);
  curve.count = 1;
  int16_t last_column = above.column;  // of the segment drawn last
  float last_end = pairs[0].time;      // the time where it ends

  for (int i = 0; i + 1 < n; ++i) {
    const velocity_pair& top = pairs[static_cast<std::size_t>(i)];
    const velocity_pair& bottom = pairs[static_cast<std::size_t>(i + 1)];
    interval_piece& piece = curve.pieces[static_cast<std::size_t>(curve.count++)];
    piece.top_row = row_of(function, area, top.time);
    piece.bottom_row = row_of(function, area, bottom.time);
    const interval_velocity layer = layer_interval_velocity(top, bottom);
    if (layer.kind != interval_kind::value) {
      piece.kind = interval_piece_kind::cross;
      piece.column = area.last_velocity_column;
      continue;
    }
    place_velocity(piece, function, area, axis_velocity(layer.velocity));
    piece.joined = last_end == top.time;
    piece.join_column = last_column;
    last_column = piece.column;
    last_end = bottom.time;
  }
  return curve;
}

void draw_interval_curve(const function_plot_area& area, const velocity_function& function) {
  const interval_curve_layout curve = lay_out_interval_curve(function, area);
  set_viewport(area.viewport);
  linesettingstype saved;
  getlinesettings(&saved);
  setlinestyle(userbit_line, interval_curve_pattern, norm_width);
  const mark_size m = mark_size_of(area);
  for (int i = 0; i < curve.count; ++i) draw_piece(curve.pieces[static_cast<std::size_t>(i)], m);
  setlinestyle(saved.linestyle, saved.upattern, saved.thickness);
}
