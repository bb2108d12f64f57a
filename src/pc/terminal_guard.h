#pragma once
// Keeps the terminal restorable while the program has changed its modes (a
// raw key read, the line editor). While a guard lives, every catchable
// signal that ends or stops the program first puts the terminal back as it
// was when the guard began, then takes its usual effect: the program ends by
// that same signal, stops, or runs the handler that was there before. A
// program that goes on (continued after a stop, or the handler returned)
// gets the terminal back in the modes it had at the signal. An exit while a
// guard lives also restores the terminal.
#include <termios.h>

// Takes the present state of the terminal on standard input as the one to
// restore and starts guarding. False when standard input is no terminal
// (nothing is guarded then). Guards do not nest.
bool terminal_guard_begin(struct termios& saved);
// Stops guarding; the terminal is left as it is.
void terminal_guard_end();

// A descriptor that becomes readable (one byte each time) when the program
// goes on after a stop (Ctrl+Z, then fg) that came while a guard lived, so
// that a reader waiting on the terminal can show its prompt and text again.
// Non-blocking; -1 when it could not be made. Made at the first guard.
int terminal_guard_resume_descriptor();

// A guard for the lifetime of the object.
struct terminal_guard {
  struct termios saved {};  // the terminal as it was at the start
  bool active = false;
  terminal_guard() : active(terminal_guard_begin(saved)) {}
  ~terminal_guard() {
    if (active) terminal_guard_end();
  }
  terminal_guard(const terminal_guard&) = delete;
  terminal_guard& operator=(const terminal_guard&) = delete;
};
