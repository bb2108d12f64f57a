// Opening a regular file for reading, without blocking on a FIFO.
#include "data/source_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

source_file open_source_file(const char* name) {
  const int fd = open(name, O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return nullptr;
  struct stat info {};
  const int flags = fcntl(fd, F_GETFL);
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || flags == -1 ||
      fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == -1) {
    close(fd);
    return nullptr;
  }
  source_file file(fdopen(fd, "rb"));
  if (!file) close(fd);
  return file;
}
