// Reading the source file named in the run settings.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <memory>

#include "data/velocity_reader.h"
#include "pc/console.h"
#include "pc/keyboard.h"

namespace {

struct file_closer {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using source_handle = std::unique_ptr<std::FILE, file_closer>;

// Opens name for reading. Only a regular file is read: anything else (a
// folder, a FIFO that would wait for a writer, a device such as /dev/zero
// that never ends) counts as a file that cannot be opened. The open does not
// block, so a FIFO is refused at once.
source_handle open_source(const char* name) {
  const int fd = open(name, O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return nullptr;
  struct stat info {};
  const int flags = fcntl(fd, F_GETFL);
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || flags == -1 ||
      fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == -1) {
    close(fd);
    return nullptr;
  }
  source_handle file(fdopen(fd, "rb"));
  if (!file) close(fd);
  return file;
}

}  // namespace

status_code read_velocity_file(run_settings& settings, function_table& table) {
  source_handle file = open_source(settings.source_file.data());
  if (!file) {
    console_printf("\n***ERROR OPENING %s***\n", settings.source_file.data());
    console_printf("press any key to continue...\n");
    read_key('\r');
    return status_nothing;
  }
  line_source source = file_line_source(file.get());
  return read_velocity_stream(source, settings, table);
}
