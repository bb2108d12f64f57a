#pragma once
// Status codes shared by every operation that can stop a dialog or a loop.
// Only status_go_on lets a loop go on; every other value travels up to the
// file loop, which ends the program on it.
#include <cstdint>

using status_code = int16_t;

constexpr status_code status_go_on = 1;       // a value was entered / go on
constexpr status_code status_nothing = 0;     // nothing entered, nothing loaded
constexpr status_code status_quit = -1;       // "quit" was typed
constexpr status_code status_exit = -2;       // "exit" was typed
constexpr status_code status_malformed = -3;  // not a number of the required form
