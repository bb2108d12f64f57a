// An X error provoked on the window's own connection (kept apart from the
// test files: Xlib's macros clash with the test framework's names).
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

bool provoke_x_error_on_window_connection() {
  for (Uint32 id = 1; id < 1000; ++id) {
    SDL_Window* window = SDL_GetWindowFromID(id);
    if (window == nullptr) continue;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) continue;
    Display* connection = info.info.x11.display;
    XEvent event{};
    event.type = ClientMessage;
    event.xclient.format = 32;
    XSendEvent(connection, 0x3fffffff, False, 0, &event);  // no such window: BadWindow
    XSync(connection, False);
    return true;
  }
  return false;
}
