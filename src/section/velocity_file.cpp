// The source file of a pass: opened, read, or reported when it cannot be
// opened.
#include "section/velocity_file.h"

#include "data/line_source.h"
#include "data/source_file.h"
#include "data/velocity_reader.h"
#include "pc/console.h"
#include "pc/keyboard.h"

status_code read_velocity_file(run_settings& settings, function_table& table) {
  source_file file = open_source_file(settings.source_file.data());
  if (!file) {
    console_printf("\n***ERROR OPENING %s***\n", settings.source_file.data());
    console_printf("press any key to continue...\n");
    read_key('\r');
    return status_nothing;
  }
  line_source source = file_line_source(file.get());
  return read_velocity_stream(source, settings, table);
}
