#pragma once
// What the end of a run tells the shell. Failures that do not end the run
// at once (an output file that could not be written, a display that went
// away) are noted as they happen; the exit status is worked out at the end.
#include <cstdint>

constexpr int exit_ok = 0;             // ended by "exit", "quit" or end of input
constexpr int exit_registration = 1;   // a graphics driver or font could not be registered
constexpr int exit_malformed = 2;      // ended by a malformed number
constexpr int exit_output_failed = 3;  // an output file could not be opened, written or closed
constexpr int exit_display_lost = 4;   // the window's display went away

// An output file could not be opened, written or closed.
void note_output_failure();
// The window's display was lost.
void note_display_lost();
bool output_failure_noted();
bool display_loss_noted();

// The exit status of a run whose file loop ended with final_status: a lost
// display first, then a failed output, then an end by a malformed number.
int run_exit_status(int16_t final_status);

// Tests: forget what was noted.
void reset_run_status();
