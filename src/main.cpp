// tarnwick: keyboard-driven editor of seismic stacking-velocity functions.
// The program entry: the arguments (--help, --version, a source file that
// becomes the first default), the character-type locale of the user (typed
// names), the run settings with their defaults, and the file loop of file
// setup and section editor, again and again while both return 1. The status
// that ends the loop gives the exit status.
#include "app/command_line.h"
#include "app/exit_status.h"
#include "app/file_setup_dialog.h"
#include "data/text_field.h"
#include "pc/character_type.h"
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

int main(int argc, char** argv) {
  open_missing_standard_streams();
  // Only the character type follows the environment: numbers are read and
  // written the same way in every locale.
  take_user_character_type();
  command_line line = parse_command_line(argc, argv);
  if (line.action != command_action::run) return answer_command_line(line);
  run_settings settings;
  if (!line.source.empty()) set_text(settings.source_file, line.source);
  return run_exit_status(run_file_loop(settings));
}
