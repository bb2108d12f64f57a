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

std::FILE* open_output_file(const char* name, char* reason, std::size_t size) {
  // Non-blocking only for the open itself: a FIFO with no reader fails with
  // ENXIO instead of hanging; the writes then block as usual.
  const int fd = open(name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
  if (fd >= 0) {
    const int flags = fcntl(fd, F_GETFL);
    if (flags != -1 && fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != -1) {
      if (std::FILE* out = fdopen(fd, "w")) return out;
    }
    const int error = errno;
    close(fd);
    errno = error;
  }
  std::snprintf(reason, size, "%s", std::strerror(errno));
  return nullptr;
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
