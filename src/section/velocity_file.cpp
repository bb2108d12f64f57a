// The source file of a pass: opened, read, or reported when it cannot be
// opened.
#include "section/velocity_file.h"

#include "data/line_source.h"
#include "data/source_file.h"
#include "data/velocity_reader.h"
#include "pc/console.h"
#include "pc/keyboard.h"

namespace {

// A source that is none of the formats, or that its grammar refused: what
// it looked like and why, then a key, as for a file that cannot be opened.
void tell_refused(const run_settings& settings, const source_verdict& verdict) {
  console_printf("\n***NOT A VELOCITY FILE: %s***\n", settings.source_file.data());
  if (verdict.problem.line > 0) {
    console_printf("It looks like %s, refused at line %d: %s.\n",
                   format_description(verdict.format), static_cast<int>(verdict.problem.line),
                   verdict.problem.text.data());
  } else {
    console_printf("It looks like %s: %s.\n", format_description(verdict.format),
                   verdict.problem.text.data());
  }
  console_printf("press any key to continue...\n");
  read_key('\r');
}

}  // namespace

status_code read_velocity_file(run_settings& settings, function_table& table) {
  source_file file = open_source_file(settings.source_file.data());
  if (!file) {
    console_printf("\n***ERROR OPENING %s***\n", settings.source_file.data());
    console_printf("press any key to continue...\n");
    read_key('\r');
    return status_nothing;
  }
  line_source source = file_line_source(file.get());
  source_verdict verdict;
  const status_code status = read_velocity_stream(source, settings, table, verdict);
  if (verdict.refused) tell_refused(settings, verdict);
  return status;
}
