// The viewport of a rectangle of a layout.
#include "section/plot/plot_layout.h"

#include "pc/graphics.h"

void set_viewport(const rect16& r) {
  setviewport(r.left, r.top, r.right, r.bottom, 1);
}
