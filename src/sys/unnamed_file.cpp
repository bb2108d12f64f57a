// Unnamed files linked in under their name once whole.
#include "sys/unnamed_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "sys/ending_signals.h"

namespace {

// The name under /proc through which an open file can be linked in.
struct fd_path {
  char text[40];
  explicit fd_path(int fd) { std::snprintf(text, sizeof text, "/proc/self/fd/%d", fd); }
};

}  // namespace

unnamed_result open_unnamed_file(const char* folder, mode_t mode, descriptor& file) {
  descriptor made{open(folder, O_TMPFILE | O_WRONLY | O_CLOEXEC, mode & 0777)};
  if (made.fd < 0) {
    const bool unsupported = errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL;
    return unsupported ? unnamed_result::needs_a_name : unnamed_result::failed;
  }
  // Without /proc the file could never be linked in.
  struct stat info {};
  if (stat(fd_path(made.fd).text, &info) != 0) return unnamed_result::needs_a_name;
  if (fchmod(made.fd, mode & 0777) != 0) return unnamed_result::failed;
  file.fd = made.release();
  return unnamed_result::made;
}

unnamed_result name_unnamed_file(descriptor& file, const char* name, char* temp,
                                 std::size_t temp_size) {
  const fd_path path(file.fd);
  const ending_signals_hold hold;
  for (int attempt = 0;; ++attempt) {
    std::snprintf(temp, temp_size, "%s.%ld-%d", name, static_cast<long>(getpid()), attempt);
    if (linkat(AT_FDCWD, path.text, AT_FDCWD, temp, AT_SYMLINK_FOLLOW) == 0) break;
    if (errno == ENOENT) return unnamed_result::needs_a_name;
    if (errno != EEXIST || attempt == 99) return unnamed_result::failed;
  }
  const bool closed = close(file.release()) == 0;  // a delayed write error shows here
  if (closed && std::rename(temp, name) == 0) return unnamed_result::made;
  const int error = errno;
  unlink(temp);
  errno = error;
  return unnamed_result::failed;
}
