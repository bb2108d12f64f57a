#pragma once
// The two rules that convert between pixels and data values along one axis
// of a graphic view.
#include <cstdint>

// The data value at pixel p of an axis whose pixel p_first carries v_first
// and p_last carries v_last; p is clamped to p_last, then to p_first.
// Equal pixel ends give v_first.
float value_at_pixel(int16_t p, int16_t p_first, int16_t p_last, float v_first, float v_last);

// The pixel of value v, truncated toward zero (saturating at 16 bits), not
// clamped. Equal value ends give p_first.
int16_t pixel_at_value(float v, float v_first, float v_last, int16_t p_first, int16_t p_last);
