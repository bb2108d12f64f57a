// Opening the output file of an edit and cutting it back after a failed
// write.
#include "section/output_file.h"

#include <fcntl.h>
#include <stdio_ext.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

bool same_file(const char* first, const char* second) {
  struct stat a {
  }, b{};
  if (stat(first, &a) != 0 || stat(second, &b) != 0) return false;
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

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

off_t output_length(std::FILE* out) {
  if (std::fflush(out) != 0) return -1;
  struct stat info {};
  if (fstat(fileno(out), &info) != 0 || !S_ISREG(info.st_mode)) return -1;
  return info.st_size;
}

void cut_back_output(std::FILE* out, off_t length) {
  // Bytes still held in the stream's buffer would reach the file at the
  // next flush: drop them first.
  __fpurge(out);
  std::clearerr(out);
  if (length >= 0 && ftruncate(fileno(out), length) != 0) return;
  fseeko(out, 0, SEEK_END);
}
