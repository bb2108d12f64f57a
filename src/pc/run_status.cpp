// The failures noted during a run, and the exit status they give.
#include "pc/run_status.h"

namespace {

struct run_failures {
  bool output = false;
  bool display = false;
};

run_failures& failures() {
  static run_failures f;
  return f;
}

// The file loop's status for a malformed number (the status codes live with
// the data; the platform keeps its own copy of the one value it needs).
constexpr int16_t malformed_status = -3;

}  // namespace

void note_output_failure() {
  failures().output = true;
}

void note_display_lost() {
  failures().display = true;
}

bool output_failure_noted() {
  return failures().output;
}

bool display_loss_noted() {
  return failures().display;
}

int run_exit_status(int16_t final_status) {
  if (failures().display) return exit_display_lost;
  if (failures().output) return exit_output_failed;
  if (final_status == malformed_status) return exit_malformed;
  return exit_ok;
}

void reset_run_status() {
  failures() = run_failures{};
}
