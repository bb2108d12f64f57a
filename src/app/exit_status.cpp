// The failures noted during a run, and the exit status they give.
#include "app/exit_status.h"

#include "data/status.h"

namespace {

bool output_failed = false;

}  // namespace

void note_output_failure() {
  output_failed = true;
}

int run_exit_status(int16_t final_status) {
  if (display_was_lost()) return exit_display_lost;
  if (output_failed) return exit_output_failed;
  if (final_status == status_malformed) return exit_malformed;
  return exit_ok;
}
