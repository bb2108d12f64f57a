// Start and stop of graphics: detection, screens, results and their texts,
// mode names.
#include <cstdio>
#include <cstdlib>

#include "pc/adapters.h"
#include "pc/graphics.h"
#include "pc/graphics_state.h"
#include "pc/screen.h"
#include "pc/test_hooks.h"
#include "pc/window_caption.h"

namespace {

// initgraph() closes a running session, picks an adapter, resets the graphics state for it and
// opens the screen; only when all that worked does it mark graphics as running. fail() keeps a
// result code for graphresult() and a text for grapherrormsg(). An adapter installed by
// graphics_install_off_screen() takes the place of the machine setting's.
struct start_record {
  const adapter_mode* detected = nullptr;  // detection result, kept for the run
  int16_t installed_driver = detect;       // a test's adapter (detect: the setting)
  bool detect_next = false;                // a test's install: the next start detects
  char reason[200] = {};                   // why the last start failed
};

start_record& starts() {
  static start_record record;
  return record;
}

void fail(int16_t result, const char* reason) {
  graphics().result = result;
  // The text is copied because initgraph() passes a local buffer; one longer than 199 characters
  // is cut.
  std::snprintf(starts().reason, sizeof starts().reason, "%s", reason);
}

// The adapter of a detection request: the test's, or the machine setting's
// (read once per run).
const adapter_mode* detected_adapter() {
  start_record& s = starts();
  if (s.installed_driver != detect) return adapter_of_driver(s.installed_driver);
  if (s.detected == nullptr) {
    const adapter_detection detection = adapter_detect(std::getenv(adapter_setting_name));
    if (detection.adapter == nullptr) fail(gr_not_detected, detection.reason);
    // Only a success is kept: after a failure this stays nullptr and the next request reads the
    // setting again.
    s.detected = detection.adapter;
  }
  return s.detected;
}

const adapter_mode* requested_adapter(int16_t driver, int16_t mode) {
  // While detect_next is set, the requested driver and mode are ignored, so a program asking for
  // VGA starts on the installed adapter.
  if (driver == detect || starts().detect_next) return detected_adapter();
  const adapter_mode* adapter = adapter_of_driver(driver);
  if (adapter == nullptr) {
    fail(gr_invalid_driver, "Not a graphics driver of this program");
  } else if (adapter->mode != mode) {
    fail(gr_invalid_mode, "Not a graphics mode of the driver");
    adapter = nullptr;
  }
  return adapter;
}

}  // namespace

void initgraph(int16_t* driver, int16_t* mode, const char*) {
  if (graphics().running) closegraph();
  if (driver == nullptr || mode == nullptr) {
    fail(gr_invalid_driver, "No driver and mode to start");
    return;
  }
  const adapter_mode* adapter = requested_adapter(*driver, *mode);
  if (adapter == nullptr) return;
  char title[window_caption_capacity];
  compose_window_caption(adapter->name, nullptr, title, sizeof title);
  // The reset must come before screen_open(), because current_frame() takes its size and pixels
  // from the adapter set here.
  graphics_reset(*adapter);
  char reason[240] = {};
  if (!screen_open(title, current_frame(), reason, sizeof reason)) {
    fail(gr_not_detected, reason);
    return;
  }
  graphics().running = true;
  graphics().result = gr_ok;
  // Cleared only after a full start, so a failed one leaves the next still detecting.
  starts().detect_next = false;
  *driver = adapter->driver;
  *mode = adapter->mode;
}

void closegraph() {
  screen_close();
  graphics().running = false;
}

int16_t graphresult() {
  const int16_t result = graphics().result;
  graphics().result = gr_ok;
  return result;
}

const char* grapherrormsg(int16_t result) {
  switch (result) {
    case gr_ok:
      return "No error";
    case gr_no_init:
      return "Graphics not started";
    case gr_not_detected:
    case gr_invalid_driver:
    case gr_invalid_mode:
      // The three codes share the text of the latest failure, whichever of them is asked for; the
      // next failure overwrites it in place.
      return starts().reason[0] != '\0' ? starts().reason : "No screen to draw on";
    case gr_invalid_font:
      return "Not a font of this program";
    default:
      return "Unknown graphics error";
  }
}

bool graphics_running() {
  return graphics().running;
}

int16_t getgraphmode() {
  const graphics_state& g = graphics();
  return g.running ? g.adapter->mode : gr_no_init;
}

const char* getmodename(int16_t mode) {
  const graphics_state& g = graphics();
  if (g.adapter != nullptr && g.adapter->mode == mode) return g.adapter->name;
  for (int16_t driver : {driver_egavga, driver_cga, driver_hercules}) {
    const adapter_mode* adapter = adapter_of_driver(driver);
    if (adapter->mode == mode) return adapter->name;
  }
  return "Unknown graphics mode";
}

void graphics_install_off_screen(int16_t driver) {
  closegraph();
  screen_install_off_screen();
  starts().installed_driver = driver;
  // Forgetting the kept detection makes a start after an install with driver == detect read the
  // setting afresh.
  starts().detected = nullptr;
  starts().detect_next = true;
}
