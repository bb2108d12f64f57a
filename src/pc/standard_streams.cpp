// Standard descriptors that were closed at start, opened on /dev/null.
#include "pc/standard_streams.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

void open_missing_standard_streams() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    const int opened = open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
    if (opened < 0 || opened == fd) continue;
    dup2(opened, fd);
    close(opened);
  }
}
