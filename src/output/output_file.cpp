// Opening and closing the output file of an edit.
#include "output/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "sys/file_identity.h"

namespace {

// Opens name for writing without emptying it. Non-blocking only for the
// open itself: a FIFO with no reader fails with ENXIO instead of hanging;
// the writes then block as usual.
int open_unemptied(const char* name) {
  const int fd = open(name, O_WRONLY | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
  if (fd < 0) return -1;
  const int flags = fcntl(fd, F_GETFL);
  if (flags != -1 && fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != -1) return fd;
  const int error = errno;
  close(fd);
  errno = error;
  return -1;
}

// Empties a regular file (a device or a FIFO has nothing to empty).
bool empty_file(int fd) {
  struct stat info {};
  if (fstat(fd, &info) != 0) return false;
  return !S_ISREG(info.st_mode) || ftruncate(fd, 0) == 0;
}

}  // namespace

std::FILE* open_output_file(const char* name, const char* source, char* reason, std::size_t size) {
  const int fd = open_unemptied(name);
  if (fd < 0) {
    std::snprintf(reason, size, "%s", std::strerror(errno));
    return nullptr;
  }
  if (!keep_earlier_output(name, source, reason, size)) {
    close(fd);
    return nullptr;
  }
  std::FILE* out = empty_file(fd) ? fdopen(fd, "w") : nullptr;
  if (out == nullptr) {
    std::snprintf(reason, size, "%s", std::strerror(errno));
    close(fd);
  }
  return out;
}

bool open_output(output_file& output, const char* name, const char* source, char* reason,
                 std::size_t size) {
  if (same_file(name, source)) {
    std::snprintf(reason, size, "It is the input file: opening it would empty the input file.");
    return false;
  }
  output.stream = open_output_file(name, source, reason, size);
  output.last_write_failed = false;
  return output.stream != nullptr;
}

bool close_output(output_file& output) {
  if (!output_is_open(output)) return true;
  bool failed = output.last_write_failed || std::ferror(output.stream) != 0;
  failed = std::fclose(output.stream) != 0 || failed;
  output.stream = nullptr;
  return !failed;
}
