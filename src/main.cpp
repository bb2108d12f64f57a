// tarnwick: keyboard-driven editor of seismic stacking-velocity functions.
#include "app/file_loop.h"

int main() {
  run_settings settings;
  run_file_loop(settings);
  return 0;
}
