// tarnwick: keyboard-driven editor of seismic stacking-velocity functions.
// The program entry: the run settings with their defaults, and the file
// loop of file setup and section editor, again and again while both return
// 1. The status that ends the loop gives the exit status.
#include "app/exit_status.h"
#include "app/file_setup_dialog.h"
#include "pc/standard_streams.h"
#include "section/section_editor.h"

namespace {

status_code run_file_loop(run_settings& settings) {
  status_code status = status_go_on;
  while (status == status_go_on) {
    status = file_setup_dialog(settings);
    if (status == status_go_on) status = section_editor(settings);
  }
  return status;
}

}  // namespace

int main() {
  open_missing_standard_streams();
  run_settings settings;
  return run_exit_status(run_file_loop(settings));
}
