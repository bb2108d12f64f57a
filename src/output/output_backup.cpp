// Keeping the earlier content of an output file as name~ before it is
// emptied.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "output/output_file.h"
#include "sys/descriptor.h"
#include "sys/file_identity.h"

namespace {

// Room for an output name (80 characters) and "~"; the temporary name adds
// its suffix.
constexpr std::size_t backup_capacity = 128;
constexpr char temp_suffix[] = ".XXXXXX";
using backup_text = std::array<char, backup_capacity>;
using temp_text = std::array<char, backup_capacity + sizeof temp_suffix>;

// True when name is a regular file with something in it.
bool holds_data(const char* name) {
  struct stat info {};
  return stat(name, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0;
}

bool copy_all(int from, int to) {
  std::array<char, 65536> chunk{};
  for (;;) {
    const ssize_t n = read(from, chunk.data(), chunk.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    if (!write_all(to, std::string_view(chunk.data(), static_cast<std::size_t>(n)))) return false;
  }
}

// Copies name into a new file named temp (a pattern for mkostemp), with the
// permission bits of name. False with errno set when it fails; a temp file
// that was made is removed again.
bool copy_to_new_file(const char* name, char* temp) {
  descriptor from{open(name, O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK)};
  struct stat info {};
  if (from.fd < 0 || fstat(from.fd, &info) != 0) return false;
  descriptor to{mkostemp(temp, O_CLOEXEC)};
  if (to.fd < 0) return false;
  const bool copied = fchmod(to.fd, info.st_mode & 0777) == 0 && copy_all(from.fd, to.fd);
  const int copy_error = errno;
  const bool closed = close(to.release()) == 0;  // a delayed write error shows here
  if (copied && closed) return true;
  const int error = copied ? errno : copy_error;
  unlink(temp);
  errno = error;
  return false;
}

void say(char* reason, std::size_t size, const char* backup, int error) {
  std::snprintf(reason, size, "The earlier output could not be kept as %s: %s", backup,
                std::strerror(error));
}

}  // namespace

bool keep_earlier_output(const char* name, const char* source, char* reason, std::size_t size) {
  if (!holds_data(name)) return true;
  backup_text backup{};
  temp_text temp{};
  const int length = std::snprintf(backup.data(), backup.size(), "%s~", name);
  if (length < 0 || static_cast<std::size_t>(length) >= backup.size()) {
    say(reason, size, name, ENAMETOOLONG);
    return false;
  }
  // The copy replaces whatever name~ is; when that is the source, it stays.
  if (same_file(backup.data(), source)) {
    std::snprintf(reason, size,
                  "%s is the input file: keeping the earlier output there would replace the "
                  "input file.",
                  backup.data());
    return false;
  }
  std::snprintf(temp.data(), temp.size(), "%s%s", backup.data(), temp_suffix);
  if (!copy_to_new_file(name, temp.data())) {
    say(reason, size, backup.data(), errno);
    return false;
  }
  if (std::rename(temp.data(), backup.data()) != 0) {
    const int error = errno;
    unlink(temp.data());
    say(reason, size, backup.data(), error);
    return false;
  }
  return true;
}
