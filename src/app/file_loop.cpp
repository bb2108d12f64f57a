// The program entry's file loop.
#include "app/file_loop.h"

#include "app/dialogs.h"
#include "section/section_editor.h"

// Alternates file setup and section editor on the same settings, so each round offers the previous
// round's answers again.
status_code run_file_loop(run_settings& settings) {
  status_code status = status_go_on;
  while (status == status_go_on) {
    status = file_setup_dialog(settings);
    if (status == status_go_on) status = section_editor(settings);
  }
  return status;
}
