// tarnwick: keyboard-driven editor of seismic stacking-velocity functions.
#include "app/file_loop.h"
#include "pc/run_status.h"

int main() {
  run_settings settings;
  return run_exit_status(run_file_loop(settings));
}
