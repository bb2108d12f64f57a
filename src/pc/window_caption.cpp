// The window's title.
#include "pc/window_caption.h"

#include <cstdio>

#include "pc/graphics_state.h"
#include "pc/screen.h"
#include "pc/window.h"

// Builds the graphics window's title from the adapter's name and an optional detail, cut to the
// buffer's size by snprintf, and sets it only while graphics run in a window.
void compose_window_caption(const char* mode_name, const char* detail, char* out,
                            std::size_t size) {
  if (out == nullptr || size == 0) return;
  const char* mode = mode_name != nullptr ? mode_name : "";
  if (detail == nullptr || *detail == '\0') {
    std::snprintf(out, size, "Tarnwick - %s", mode);
  } else {
    std::snprintf(out, size, "Tarnwick - %s - %s", mode, detail);
  }
}

void set_window_caption(const char* detail) {
  const graphics_state& g = graphics();
  // The adapter pointer is tested here because its name is read below.
  if (!g.running || g.adapter == nullptr || !screen_is_window()) return;
  char title[window_caption_capacity];
  compose_window_caption(g.adapter->name, detail, title, sizeof title);
  window_set_title(title);
}
