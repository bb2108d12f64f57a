// Owned descriptors and whole writes.
#include "sys/descriptor.h"

#include <unistd.h>

#include <cerrno>

// Closes a descriptor that is still owned, and writes a buffer piece by piece.
descriptor::~descriptor() {
  if (fd >= 0) close(fd);
}

int descriptor::release() {
  const int held = fd;
  fd = -1;
  return held;
}

bool write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    // Interrupted before any byte went out, so the same bytes are tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}
