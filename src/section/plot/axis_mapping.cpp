// Conversion between pixels and data values along one axis. The pixel
// differences are 16-bit integers; the rest is evaluated in double
// precision, as the PC's numeric coprocessor evaluated it in extended
// precision, and the results are stored as a 32-bit float or truncated to a
// 16-bit pixel.
#include "section/plot/axis_mapping.h"

#include "data/numeric.h"

float value_at_pixel(int16_t p, int16_t p_first, int16_t p_last, float v_first, float v_last) {
  if (p > p_last) p = p_last;
  if (p < p_first) p = p_first;
  const int16_t pixel_offset = wrap16(p - p_first);
  const int16_t pixel_span = wrap16(p_last - p_first);
  if (pixel_span == 0) return v_first;
  const double value = static_cast<double>(pixel_offset) *
                           (static_cast<double>(v_last) - static_cast<double>(v_first)) /
                           static_cast<double>(pixel_span) +
                       static_cast<double>(v_first);
  return static_cast<float>(value);
}

int16_t pixel_at_value(float v, float v_first, float v_last, int16_t p_first, int16_t p_last) {
  const double value_span = static_cast<double>(v_last) - static_cast<double>(v_first);
  if (value_span == 0.0) return p_first;
  const int16_t pixel_span = wrap16(p_last - p_first);
  const double pixel = (static_cast<double>(v) - static_cast<double>(v_first)) *
                           static_cast<double>(pixel_span) / value_span +
                       static_cast<double>(p_first);
  return trunc16(pixel);
}
