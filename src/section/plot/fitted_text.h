#pragma once
// Texts centred on a point of the screen that would run past the screen's
// edges are shortened visibly: the middle is cut out and replaced by "~",
// so that the start and the end of the text stay readable.
#include <cstddef>
#include <cstdint>

constexpr std::size_t fitted_text_capacity = 160;

// Writes into out the text as it is drawn centred at x on a screen whose
// last column is screen_right, in the current text style: the text itself
// when it fits between the border columns, otherwise its start and end
// joined by "~".
void fit_centred_text(const char* text, int16_t x, int16_t screen_right,
                      char (&out)[fitted_text_capacity]);
