// The close request sent as a window manager sends it (kept apart from the
// test files: Xlib's macros clash with the test framework's names).
#include "faults/window_close_request.h"

#include <X11/Xlib.h>

#include <cstdlib>

bool request_window_close(const std::string& display, const std::string& window_id) {
  Display* connection = XOpenDisplay(display.c_str());
  if (connection == nullptr) return false;
  const Window window = std::strtoul(window_id.c_str(), nullptr, 10);
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(connection, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(connection, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  const bool sent = XSendEvent(connection, window, False, NoEventMask, &event) != 0;
  XSync(connection, False);
  XCloseDisplay(connection);
  return sent;
}
