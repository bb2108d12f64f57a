// Visible shortening of centred texts that do not fit the screen.
#include "section/plot/fitted_text.h"

#include <cstring>

#include "pc/graphics.h"

namespace {

// Widest text centred at x that stays inside the border (columns 0 and
// screen_right are the border itself).
int room_around(int16_t x, int16_t screen_right) {
  const int left_room = x - 2;
  const int right_room = screen_right - 2 - x;
  const int half = left_room < right_room ? left_room : right_room;
  return half > 0 ? 2 * half + 1 : 0;
}

void join_ends(const char* text, std::size_t length, std::size_t keep,
               char (&out)[fitted_text_capacity]) {
  const std::size_t head = (keep + 1) / 2;
  const std::size_t tail = keep - head;
  std::memcpy(out, text, head);
  out[head] = '~';
  std::memcpy(out + head + 1, text + length - tail, tail);
  out[head + 1 + tail] = '\0';
}

}  // namespace

void fit_centred_text(const char* text, int16_t x, int16_t screen_right,
                      char (&out)[fitted_text_capacity]) {
  std::size_t length = std::strlen(text);
  if (length > fitted_text_capacity - 1) length = fitted_text_capacity - 1;
  std::memcpy(out, text, length);
  out[length] = '\0';
  const int room = room_around(x, screen_right);
  if (textwidth(out) <= room || length == 0) return;
  for (std::size_t keep = length - 1; keep > 0; --keep) {
    join_ends(text, length, keep, out);
    if (textwidth(out) <= room) return;
  }
  join_ends(text, length, 0, out);
}
