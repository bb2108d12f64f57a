// Reading the source file named in the run settings.
#include <sys/stat.h>

#include <cstdio>
#include <memory>

#include "data/velocity_reader.h"
#include "pc/console.h"
#include "pc/keyboard.h"

namespace {

struct file_closer {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using file_handle = std::unique_ptr<std::FILE, file_closer>;

// Opens name for reading; a directory counts as a file that cannot be opened.
file_handle open_source(const char* name) {
  file_handle file(std::fopen(name, "rb"));
  struct stat info {};
  if (file && fstat(fileno(file.get()), &info) == 0 && S_ISDIR(info.st_mode)) file.reset();
  return file;
}

}  // namespace

status_code read_velocity_file(run_settings& settings, function_table& table) {
  file_handle file = open_source(settings.source_file.data());
  if (!file) {
    console_printf("\n***ERROR OPENING %s***\n", settings.source_file.data());
    console_printf("press any key to continue...\n");
    read_key('\r');
    return status_nothing;
  }
  line_source source = file_line_source(file.get());
  return read_velocity_stream(source, settings, table);
}
