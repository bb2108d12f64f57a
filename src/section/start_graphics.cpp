// Graphics start-up with the linked drivers and font.
#include "section/start_graphics.h"

#include <cstdint>
#include <cstdlib>

#include "app/exit_status.h"
#include "pc/graphics.h"

namespace {

// Program-wide: detection at the first start writes the adapter back, and
// every later start asks for that same driver and mode.
int16_t graphics_driver = detect;
int16_t graphics_mode = 0;

void register_or_end(int16_t result) {
  if (result < 0) std::exit(exit_registration);
}

}  // namespace

void start_graphics() {
  register_or_end(registerfarbgidriver(hercules_driver_image));
  register_or_end(registerfarbgidriver(cga_driver_image));
  register_or_end(registerfarbgidriver(egavga_driver_image));
  register_or_end(registerfarbgifont(small_font_image));
  initgraph(&graphics_driver, &graphics_mode, "");
}
