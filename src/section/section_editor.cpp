// One edit of one file: the output file, the pass loop of display setup,
// read and graphic stage, and the status handed back to the file loop.
#include "section/section_editor.h"

#include <cstdio>
#include <string_view>

#include "app/display_setup_dialog.h"
#include "app/exit_status.h"
#include "data/text_field.h"
#include "output/output_file.h"
#include "pc/console.h"
#include "pc/keyboard.h"
#include "section/graphic_stage.h"
#include "section/velocity_file.h"

namespace {

bool names_no_output(std::string_view name) {
  return equals_ignoring_case(name, "none");
}

// The error line, then the line that says why, then the key.
void report_output_failure(const char* name, const char* reason) {
  note_output_failure();
  console_printf("\n\nERROR OPENING OUTPUT FILE %s\n", name);
  console_printf("%s\n", reason);
  console_printf("Press any key to continue...");
  read_key('\r');
}

// Opens the output file unless it is "none"; false when the edit cannot go
// on. The source is never opened for writing, and what the output held is
// kept as name~ before it is emptied (or, when that cannot be done, the
// output is left as it is and refused).
bool open_edit_output(section_edit& edit) {
  run_settings& settings = *edit.settings;
  const char* name = settings.output_file.data();
  const char* source = settings.source_file.data();
  if (names_no_output(text_of(settings.output_file))) return true;
  char reason[output_reason_capacity] = {};
  if (!open_output(edit.output, name, source, reason, sizeof reason)) {
    report_output_failure(name, reason);
    return false;
  }
  std::snprintf(edit.footer.data(), edit.footer.size(), "Current output file: %s", name);
  return true;
}

// Closes the output file; data that did not reach the disk is reported.
void close_edit_output(section_edit& edit) {
  if (close_output(edit.output)) return;
  note_output_failure();
  console_printf("\n\nERROR WRITING OUTPUT FILE %s\n", edit.settings->output_file.data());
  console_printf("Press any key to continue...");
  read_key('\r');
}

}  // namespace

status_code section_editor(run_settings& settings) {
  section_edit edit;
  edit.settings = &settings;
  if (!open_edit_output(edit)) return status_go_on;
  status_code status = status_go_on;
  while (status == status_go_on) {
    status = display_setup_dialog(settings);
    if (status == status_go_on) status = read_velocity_file(settings, edit.table);
    if (status == status_go_on) run_graphic_stage(edit);
  }
  close_edit_output(edit);
  if (status == status_nothing || status == status_quit) status = status_go_on;
  return status;
}
