// tarnwick: keyboard-driven editor of seismic stacking-velocity functions.
#include "app/file_loop.h"
#include "pc/run_status.h"
#include "pc/standard_streams.h"

int main() {
  open_missing_standard_streams();
  run_settings settings;
  return run_exit_status(run_file_loop(settings));
}
