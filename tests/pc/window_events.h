#pragma once
// Events put on SDL's queue as the window system would send them, for tests
// of what the window's readers make of them.
#include <SDL.h>

// A key pressed in the window.
inline void push_key(SDL_Scancode scancode, SDL_Keycode sym) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.state = SDL_PRESSED;
  event.key.keysym.scancode = scancode;
  event.key.keysym.sym = sym;
  SDL_PushEvent(&event);
}
