// The graphics window: the framebuffer shown through SDL, scaled by a whole
// factor at the adapter's pixel aspect, and the window's keys. The only
// file that talks to SDL (and to Xlib, for its error handler).
#include "pc/window.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <sys/socket.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "pc/adapters.h"
#include "pc/character_type.h"
#include "pc/console.h"
#include "pc/display_loss.h"
#include "pc/window_keys.h"
#include "pc/window_layout.h"
#include "pc/window_pointer.h"

#if defined(__SANITIZE_ADDRESS__)
#define TARNWICK_LEAK_CHECKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TARNWICK_LEAK_CHECKS 1
#endif
#endif
#ifdef TARNWICK_LEAK_CHECKS
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// SDL and the X and D-Bus libraries under it keep allocations for the life
// of the process, some in libraries that SDL unloads at its end. In builds
// with the leak checker, allocations made inside the window calls are not
// counted; the window code itself allocates nothing.
struct library_allocations {
#ifdef TARNWICK_LEAK_CHECKS
  library_allocations() {
    __lsan_disable();
  }
  ~library_allocations() {
    __lsan_enable();
  }
  library_allocations(const library_allocations&) = delete;
  library_allocations& operator=(const library_allocations&) = delete;
#endif
};

struct window_state {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  bool video_started = false;
  bool closed = false;  // the user closed the window
  bool lost = false;    // the display went away: SDL is not called again in this run
  int x_socket = -1;    // the X connection of the open window, or -1 (not X)
  window_frame_size frame = usual_window_frame;  // the window system's borders, once seen
  uint8_t typed_echo = 0;                        // text that repeats the last key press's character
  window_geometry geometry;
  window_key last_pressed;  // the key press whose text may follow
};

window_state& state() {
  static window_state s;
  return s;
}

// The picture in the window's colours. Apart from the window's state, and
// all zero at start, so that it takes no room in the program's file.
std::array<uint32_t, adapter_max_pixels> window_rgb;

int picture_w(const frame_view& frame) {
  return frame.width * frame.aspect_cols;
}
int picture_h(const frame_view& frame) {
  return frame.height * frame.aspect_rows;
}

void destroy_window() {
  window_state& s = state();
  if (s.texture) SDL_DestroyTexture(s.texture);
  if (s.renderer) SDL_DestroyRenderer(s.renderer);
  if (s.window) SDL_DestroyWindow(s.window);
  s.texture = nullptr;
  s.renderer = nullptr;
  s.window = nullptr;
}

bool failed(char* reason, std::size_t size) {
  std::snprintf(reason, size, "%s", SDL_GetError());
  destroy_window();
  return false;
}

// The window's first size: the largest whole scale at which the window
// with its frame fits the desktop's usable area.
window_place first_place(const frame_view& frame) {
  SDL_Rect desktop{0, 0, 1024, 768};
  SDL_GetDisplayUsableBounds(0, &desktop);
  return window_first_place(picture_w(frame), picture_h(frame), desktop.w, desktop.h,
                            state().frame);
}

// Once the window system has framed the window, its real borders count
// (and are kept for the later windows of the run): a window that no longer
// fits with them takes the size that does.
void fit_real_frame(const frame_view& frame) {
  window_state& s = state();
  window_frame_size real;
  if (SDL_GetWindowBordersSize(s.window, &real.top, &real.left, &real.bottom, &real.right) != 0)
    return;
  if (real.top == 0 && real.left == 0 && real.bottom == 0 && real.right == 0) return;
  s.frame = real;
  const window_place place = first_place(frame);
  int w = 0, h = 0;
  SDL_GetWindowSize(s.window, &w, &h);
  if (place.w >= w && place.h >= h) return;
  SDL_SetWindowSize(s.window, place.w, place.h);
  SDL_SetWindowPosition(s.window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

// The socket of the window's X connection, or -1 when it is not on X.
int x_socket_of(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return -1;
  return ConnectionNumber(info.info.x11.display);
}

// Under a UTF-8 locale Xlib stores WM_NAME in an encoding of its own that
// older window managers and tools cannot read; a title in ASCII (as all the
// program's titles are) is stored again as the plain STRING every X client
// reads. _NET_WM_NAME stays as SDL set it.
void store_plain_window_name(SDL_Window* window, const char* title) {
  for (const char* c = title; *c != '\0'; ++c)
    if (static_cast<unsigned char>(*c) >= 0x80) return;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  XStoreName(info.info.x11.display, info.info.x11.window, title);
}

bool create_window(const char* title, const frame_view& frame, char* reason, std::size_t size) {
  window_state& s = state();
  const window_place place = first_place(frame);
  s.window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, place.w,
                              place.h, SDL_WINDOW_RESIZABLE);
  if (!s.window) return failed(reason, size);
  store_plain_window_name(s.window, title);
  s.x_socket = x_socket_of(s.window);
  fit_real_frame(frame);
  // SDL's software renderer on the window's own framebuffer: no OpenGL
  // driver is loaded, whose libraries keep memory at every start of SDL.
  s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_SOFTWARE);
  if (!s.renderer) return failed(reason, size);
  s.texture = SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                frame.width, frame.height);
  if (!s.texture) return failed(reason, size);
  SDL_RaiseWindow(s.window);  // the keys of the graphic views go to this window
  return true;
}

void upload(const frame_view& frame) {
  window_state& s = state();
  const int count = frame.width * frame.height;
  std::array<uint32_t, 16> colours{};
  for (int i = 0; i < 16; ++i) {
    colours[i] = 0xFF000000u | adapter_rgb(frame.max_colour, static_cast<uint8_t>(i));
  }
  for (int i = 0; i < count; ++i) window_rgb[i] = colours[frame.pixels[i] & 15];
  SDL_UpdateTexture(s.texture, nullptr, window_rgb.data(), frame.width * 4);
}

void draw(const frame_view& frame) {
  window_state& s = state();
  int out_w = 0, out_h = 0;
  SDL_GetRendererOutputSize(s.renderer, &out_w, &out_h);
  const window_place place = window_place_picture(picture_w(frame), picture_h(frame), out_w, out_h);
  const SDL_Rect target{place.x, place.y, place.w, place.h};
  SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);
  SDL_RenderClear(s.renderer);
  SDL_RenderCopy(s.renderer, s.texture, nullptr, &target);
  SDL_RenderPresent(s.renderer);
  s.geometry = window_geometry_of(place, frame.aspect_cols, frame.aspect_rows);
  SDL_GetWindowPosition(s.window, &s.geometry.window_x, &s.geometry.window_y);
}

window_key key_of(const SDL_KeyboardEvent& event) {
  window_key key;
  key.usage = static_cast<uint16_t>(event.keysym.scancode);
  const SDL_Keycode code = event.keysym.sym;
  key.layout_char = (code > 0 && code < 128) ? static_cast<uint8_t>(code) : 0;
  key.shift = (event.keysym.mod & KMOD_SHIFT) != 0;
  key.ctrl = (event.keysym.mod & KMOD_CTRL) != 0;
  key.alt = (event.keysym.mod & KMOD_ALT) != 0;
  key.alt_gr = (event.keysym.mod & (KMOD_MODE | KMOD_RALT)) != 0;
  key.num_lock = (event.keysym.mod & KMOD_NUM) != 0;
  return key;
}

// The user closed the window: key reads end from now on. The window itself
// stays until graphics close, so that a view can still ask before it
// leaves (window_keep_open).
void mark_closed() {
  state().closed = true;
}

// ---- A lost display ----
//
// When the X server ends or drops the connection, the socket reads its end.
// Seen before Xlib sees it (while the window waits for a key, or before the
// picture is shown), the window is abandoned without another call into SDL
// or X, and the view ends as when the window is closed. Seen by Xlib inside
// an SDL call, SDL's state is past saving: the program says so and ends.

// True when the X connection's socket has reached its end (nothing left to
// read and the other side gone).
bool x_connection_ended(int socket) {
  if (socket < 0) return false;
  char byte = 0;
  for (;;) {
    const ssize_t n = recv(socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    if (n > 0) return false;
    if (n == 0) return true;
    if (errno == EINTR) continue;
    return errno != EAGAIN && errno != EWOULDBLOCK;
  }
}

void lose_display() {
  window_state& s = state();
  s.lost = true;
  s.closed = true;
  s.window = nullptr;  // SDL's objects are left as they are: freeing them would talk to X
  s.renderer = nullptr;
  s.texture = nullptr;
  s.x_socket = -1;
}

bool display_gone() {
  window_state& s = state();
  if (!s.lost && x_connection_ended(s.x_socket)) lose_display();
  return s.lost;
}

// Xlib calls this when the connection breaks inside one of its calls; it
// ends the process when this returns, so the program ends here, in its own
// words. exit() puts the terminal back (the console's exit handlers) and
// flushes the output file.
int end_on_lost_display(Display* display) {
  const char* name = display != nullptr ? DisplayString(display) : nullptr;
  console_printf(
      "\n\nTHE DISPLAY WAS LOST: the connection to the X server %s broke.\n"
      "The program ends with exit status %d; what F6 wrote stays in the output file.\n",
      name != nullptr ? name : "", display_lost_exit_status);
  std::fflush(stdout);
  std::exit(display_lost_exit_status);
}

// Waits until the X connection has something to read; false when it ended.
bool wait_for_x(int socket) {
  for (;;) {
    if (x_connection_ended(socket)) return false;
    struct pollfd fd {
      socket, POLLIN, 0
    };
    if (poll(&fd, 1, -1) < 0 && errno != EINTR) return false;
    if (!x_connection_ended(socket)) return true;
  }
}

// The next event for the window. On X the program itself waits on the
// connection, so that its end is seen before SDL reads it. False when no
// event will come any more.
bool next_event(SDL_Event& event) {
  window_state& s = state();
  if (s.x_socket < 0) {
    if (SDL_WaitEvent(&event) != 0) return true;
    mark_closed();  // the event queue failed: nothing more will come
    return false;
  }
  for (;;) {
    if (display_gone()) return false;
    // Pumped and taken apart, not polled: a poll stops at the end of what
    // it pumped and would leave events pushed after that for a wait that
    // only a new X event ends.
    SDL_PumpEvents();
    if (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) return true;
    if (!wait_for_x(s.x_socket)) {
      lose_display();
      return false;
    }
  }
}

bool is_redraw(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      return true;
    default:
      return false;
  }
}

// One event: true when it gave a key (in key) or closed the window.
bool take_event(const SDL_Event& event, const frame_view& frame, key_codes& key) {
  window_state& s = state();
  switch (event.type) {
    case SDL_QUIT:
      mark_closed();
      return true;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
        mark_closed();
        return true;
      }
      if (is_redraw(event.window)) draw(frame);
      return false;
    case SDL_KEYDOWN:
      s.last_pressed = key_of(event.key);
      key = window_key_codes(s.last_pressed);
      s.typed_echo = key.count == 1 && key.codes[0] > ' ' ? key.codes[0] : 0;
      return key.count > 0;
    case SDL_TEXTINPUT:
      key = window_text_codes(event.text.text, s.last_pressed);
      if (key.count == 1 && key.codes[0] == s.typed_echo) key.count = 0;
      s.typed_echo = 0;
      return key.count > 0;
    default:
      return false;
  }
}

// A left press (a click, or the second press of a double click) or a move
// with the left button held, in the renderer's pixels.
bool take_pointer(const SDL_Event& event, window_input& input) {
  int x = 0, y = 0;
  if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT) {
    input.kind = event.button.clicks == 2 ? pointer_kind::double_click : pointer_kind::click;
    x = event.button.x, y = event.button.y;
  } else if (event.type == SDL_MOUSEMOTION && (event.motion.state & SDL_BUTTON_LMASK) != 0) {
    input.kind = pointer_kind::drag;
    x = event.motion.x, y = event.motion.y;
  } else {
    return false;
  }
  window_state& s = state();
  int window_w = 0, window_h = 0, out_w = 0, out_h = 0;
  SDL_GetWindowSize(s.window, &window_w, &window_h);
  SDL_GetRendererOutputSize(s.renderer, &out_w, &out_h);
  input.pointer = true;
  input.x = window_w > 0 ? static_cast<int>(static_cast<long long>(x) * out_w / window_w) : x;
  input.y = window_h > 0 ? static_cast<int>(static_cast<long long>(y) * out_h / window_h) : y;
  return true;
}

// A notch of the wheel: vertical turns first (down, towards the user, is
// +1), else a tilt (right is +1); a wheel whose direction the system flips
// counts as it is meant.
bool take_wheel(const SDL_Event& event, window_input& input) {
  if (event.type != SDL_MOUSEWHEEL) return false;
  const int flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
  const int down = -event.wheel.y * flip;
  const int right = event.wheel.x * flip;
  const int turn = down != 0 ? down : right;
  if (turn == 0) return false;
  input.wheel = turn > 0 ? 1 : -1;
  return true;
}

// SDL falls back to drivers that show nothing when there is no display.
bool shows_a_window(const char* driver) {
  for (const char* blind : {"offscreen", "dummy", "evdev"}) {
    if (driver == nullptr || std::strcmp(driver, blind) == 0) return false;
  }
  return true;
}

bool named(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0';
}

// The SDL video drivers for the displays the environment names, or nullptr
// when it names none (then SDL is not asked at all, so that its probing of
// other displays cannot print anything). SDL_VIDEODRIVER set by the user
// is taken as it is.
const char* display_drivers() {
  if (named("SDL_VIDEODRIVER")) return std::getenv("SDL_VIDEODRIVER");
  const bool x11 = named("DISPLAY"), wayland = named("WAYLAND_DISPLAY");
  if (x11 && wayland) return "x11,wayland";
  if (x11) return "x11";
  if (wayland) return "wayland";
  return nullptr;
}

int pass_over_x_error(Display*, XErrorEvent*) {
  return 0;
}

// Starts SDL's video on a driver that shows windows. A display server can
// refuse a connection for a moment (just after the last one closed), so the
// display is tried a few times.
bool start_video(char* reason, std::size_t size) {
  const char* drivers = display_drivers();
  if (drivers == nullptr) {
    std::snprintf(reason, size, "DISPLAY is not set");
    return false;
  }
  SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers);
  // Xlib's default error handler ends the process. An X error here is a
  // request that met a window already gone (for instance while the window
  // closes): nothing the edit depends on, so it is passed over. Installed
  // before SDL starts, so that SDL's own handler hands errors on to it.
  XSetErrorHandler(pass_over_x_error);
  XSetIOErrorHandler(end_on_lost_display);
  constexpr int attempts = 5;
  for (int attempt = 1; attempt <= attempts; ++attempt) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
      if (shows_a_window(SDL_GetCurrentVideoDriver())) return true;
      std::snprintf(reason, size, "SDL found only its %s video driver",
                    SDL_GetCurrentVideoDriver());
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
    } else {
      std::snprintf(reason, size, "%s", SDL_GetError());
    }
    if (attempt < attempts) SDL_Delay(static_cast<Uint32>(20 * attempt));
  }
  return false;
}

}  // namespace

bool window_open(const char* title, const frame_view& frame, char* reason, std::size_t size) {
  [[maybe_unused]] const library_allocations library;
  window_state& s = state();
  window_close();
  if (s.lost) {
    std::snprintf(reason, size, "the display was lost earlier in this run");
    return false;
  }
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");  // the window's pixels are X's own
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // SDL reads the window's typed text through the X input method in the
  // character type of the moment; in a UTF-8 one it reads past a buffer of
  // its own when a key of a non-Latin layout is typed. In "C" the text of
  // every key still arrives as UTF-8, so the window holds "C" while open;
  // the user's character type stays in use for file names meanwhile.
  hold_c_character_type();
  if (!start_video(reason, size)) {
    release_c_character_type();
    return false;
  }
  s.video_started = true;
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);  // nothing typed before belongs to this window
  if (!create_window(title, frame, reason, size)) {
    window_close();
    return false;
  }
  s.closed = false;
  s.typed_echo = 0;
  upload(frame);
  draw(frame);
  return true;
}

void window_close() {
  [[maybe_unused]] const library_allocations library;
  window_state& s = state();
  if (!s.lost) {
    destroy_window();
    if (s.video_started) SDL_Quit();  // all of SDL: it also lets go of its session-bus connection
  }
  s.video_started = false;
  s.closed = false;
  s.x_socket = -1;
  release_c_character_type();
}

void window_present(const frame_view& frame) {
  [[maybe_unused]] const library_allocations library;
  window_state& s = state();
  if (!s.window || frame.pixels == nullptr || display_gone()) return;
  upload(frame);
  draw(frame);
}

bool window_wait_input(const frame_view& frame, window_input& input) {
  [[maybe_unused]] const library_allocations library;
  window_state& s = state();
  if (s.closed || !s.window) return false;
  window_present(frame);
  SDL_Event event;
  for (;;) {
    input = window_input{};
    if (!next_event(event)) return false;
    if (take_pointer(event, input)) return true;
    if (take_wheel(event, input)) return true;
    if (take_event(event, frame, input.key)) return !s.closed;
  }
}

bool window_wait_key(const frame_view& frame, key_codes& key) {
  window_input input;
  do {
    if (!window_wait_input(frame, input)) return false;
  } while (input.pointer || input.wheel != 0);
  key = input.key;
  return true;
}

void window_keep_open() {
  [[maybe_unused]] const library_allocations library;
  window_state& s = state();
  if (s.lost || !s.window) return;
  // The close of the last window comes as a close event and a quit event;
  // both belong to the close taken back.
  SDL_PumpEvents();
  SDL_FlushEvent(SDL_QUIT);
  s.closed = false;
}

void window_set_title(const char* title) {
  [[maybe_unused]] const library_allocations library;
  SDL_Window* window = state().window;
  if (window == nullptr || display_gone()) return;
  // Set before every key read: only a title that changed goes to the window
  // system (SDL keeps the current one, so the comparison costs no request).
  if (std::strcmp(SDL_GetWindowTitle(window), title) == 0) return;
  SDL_SetWindowTitle(window, title);
  store_plain_window_name(window, title);
}

bool window_display_lost() {
  return state().lost;
}

window_geometry window_current_geometry() {
  return state().geometry;
}
