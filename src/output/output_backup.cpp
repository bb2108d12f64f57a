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
#include "sys/ending_signals.h"
#include "sys/file_identity.h"
#include "sys/unnamed_file.h"

namespace {

// Room for an output name (80 characters) and "~"; a temporary name adds
// its suffix.
constexpr std::size_t backup_capacity = 128;
constexpr char temp_suffix[] = ".XXXXXX";
constexpr std::size_t temp_capacity = backup_capacity + 32;
using backup_text = std::array<char, backup_capacity>;
using temp_text = std::array<char, temp_capacity>;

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

// The folder that path names a file in: its text before the last '/'
// ("/" for a file at the root), "." for a name without one.
void folder_of(const char* path, temp_text& folder) {
  const char* slash = std::strrchr(path, '/');
  if (slash == nullptr) {
    std::snprintf(folder.data(), folder.size(), ".");
  } else if (slash == path) {
    std::snprintf(folder.data(), folder.size(), "/");
  } else {
    std::snprintf(folder.data(), folder.size(), "%.*s", static_cast<int>(slash - path), path);
  }
}

// Copies name into a file without a name in backup's folder
// (sys/unnamed_file.h), with the permission bits of name, and names it
// backup once whole. A signal that ends the program during the copy leaves
// nothing behind: the file has no name yet. needs_a_name when the file
// system has no unnamed files (or no /proc to link one in); failed with
// errno set otherwise.
unnamed_result copy_unnamed(const char* name, const char* backup, temp_text& temp) {
  descriptor from{open(name, O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK)};
  struct stat info {};
  if (from.fd < 0 || fstat(from.fd, &info) != 0) return unnamed_result::failed;
  temp_text folder{};
  folder_of(backup, folder);
  descriptor to;
  const unnamed_result opened = open_unnamed_file(folder.data(), info.st_mode & 0777, to);
  if (opened != unnamed_result::made) return opened;
  if (!copy_all(from.fd, to.fd)) return unnamed_result::failed;
  return name_unnamed_file(to, backup, temp.data(), temp.size());
}

// The copy for file systems without unnamed files: into a new file named
// temp (a pattern for mkostemp), then renamed to backup. The ending
// signals are held for the whole copy, so that the temporary is renamed or
// removed before any of them takes effect. False with errno set when it
// fails; a temp file that was made is removed again.
bool copy_named(const char* name, const char* backup, temp_text& temp) {
  std::snprintf(temp.data(), temp.size(), "%s%s", backup, temp_suffix);
  const ending_signals_hold hold;
  descriptor from{open(name, O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK)};
  struct stat info {};
  if (from.fd < 0 || fstat(from.fd, &info) != 0) return false;
  descriptor to{mkostemp(temp.data(), O_CLOEXEC)};
  if (to.fd < 0) return false;
  const bool copied = fchmod(to.fd, info.st_mode & 0777) == 0 && copy_all(from.fd, to.fd);
  const int copy_error = errno;
  const bool closed = close(to.release()) == 0;  // a delayed write error shows here
  if (copied && closed && std::rename(temp.data(), backup) == 0) return true;
  const int error = copied ? errno : copy_error;
  unlink(temp.data());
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
  const unnamed_result unnamed = copy_unnamed(name, backup.data(), temp);
  if (unnamed == unnamed_result::made) return true;
  if (unnamed == unnamed_result::failed || !copy_named(name, backup.data(), temp)) {
    say(reason, size, backup.data(), errno);
    return false;
  }
  return true;
}
