#pragma once
// What the end of a run tells the shell. Failures that do not end the run
// at once (an output file that could not be written) are noted as they
// happen; the exit status is worked out at the end, together with what the
// platform says of a lost display.
#include <cstdint>

#include "pc/display_loss.h"

constexpr int exit_ok = 0;             // ended by "exit", "quit" or end of input
constexpr int exit_registration = 1;   // a graphics driver or font could not be registered
constexpr int exit_malformed = 2;      // ended by a malformed number
constexpr int exit_output_failed = 3;  // an output file could not be opened, written or closed
constexpr int exit_display_lost = display_lost_exit_status;  // the window's display went away

// An output file could not be opened, written or closed.
void note_output_failure();

// The exit status of a run whose file loop ended with final_status: a lost
// display first, then a failed output, then an end by a malformed number.
int run_exit_status(int16_t final_status);
