// The output file made without a name (or beside its name) and named once whole.
#include "convert/output_target.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "convert/convert_messages.h"
#include "sys/descriptor.h"
#include "sys/unnamed_file.h"

namespace {

std::string folder_of(const std::string& name) {
  const std::size_t slash = name.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return name.substr(0, slash);
}

// The mode of the new file: that of the output it replaces, else what a
// new file gets under the process's umask.
mode_t output_mode(const char* name) {
  struct stat info {};
  if (stat(name, &info) == 0 && S_ISREG(info.st_mode)) return info.st_mode & 07777;
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

bool tell_write_error(const output_target& target, int error) {
  convert_error("cannot write %s: %s", target.name.c_str(), std::strerror(error));
  return false;
}

// An output that is not a regular file (a device, a FIFO) is written in
// place: a file beside it renamed over it would replace the device itself.
bool open_in_place(output_target& target) {
  const int fd = open(target.name.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0 || (target.out = fdopen(fd, "w")) == nullptr) {
    const int error = errno;
    if (fd >= 0) close(fd);
    return tell_write_error(target, error);
  }
  return true;
}

// The new file for a regular output: without a name where the file system
// has such files, else a hidden name beside the output, held against the
// ending signals while it exists.
bool open_new_file(output_target& target) {
  const mode_t mode = output_mode(target.name.c_str());
  descriptor file;
  const unnamed_result opened = open_unnamed_file(folder_of(target.name).c_str(), mode, file);
  if (opened == unnamed_result::failed) return tell_write_error(target, errno);
  target.unnamed = opened == unnamed_result::made;
  if (!target.unnamed) {
    target.hold = std::make_unique<ending_signals_hold>();
    target.temporary = folder_of(target.name) + "/.tarnwick-convert-XXXXXX";
    file.fd = mkostemp(target.temporary.data(), O_CLOEXEC);
    if (file.fd < 0) {
      const int error = errno;
      target.temporary.clear();
      target.hold.reset();
      return tell_write_error(target, error);
    }
  }
  fchmod(file.fd, mode);  // the set-id and sticky bits of the output too
  target.out = fdopen(file.fd, "w");
  if (target.out == nullptr) {
    const int error = errno;
    drop_output_target(target);
    return tell_write_error(target, error);
  }
  file.release();
  return true;
}

// Closes the stream of an unnamed file and gives the file its name. The
// stream is closed on a duplicate of its descriptor, which keeps the file
// open for the naming.
bool name_new_file(output_target& target) {
  descriptor file{fcntl(fileno(target.out), F_DUPFD_CLOEXEC, 0)};
  const int dup_error = errno;
  const bool written = std::ferror(target.out) == 0;
  const int saved = errno;
  const bool closed = std::fclose(target.out) == 0;
  const int close_error = errno;
  target.out = nullptr;
  if (file.fd < 0) return tell_write_error(target, dup_error);
  if (!written || !closed) return tell_write_error(target, written ? close_error : saved);
  std::string temp(target.name.size() + 40, '\0');
  const unnamed_result named =
      name_unnamed_file(file, target.name.c_str(), temp.data(), temp.size());
  if (named == unnamed_result::made) return true;
  return tell_write_error(target, named == unnamed_result::needs_a_name ? ENOENT : errno);
}

}  // namespace

bool open_output_target(output_target& target, const char* name) {
  if (name == nullptr) {
    target.out = stdout;
    return true;
  }
  target.name = name;
  struct stat info {};
  if (stat(name, &info) == 0) {
    if (S_ISDIR(info.st_mode)) {
      convert_error("cannot write %s: it is a folder", name);
      return false;
    }
    if (!S_ISREG(info.st_mode)) return open_in_place(target);
    // A link is followed: the file it leads to is replaced, the link stays.
    char* resolved = realpath(name, nullptr);
    if (resolved != nullptr) {
      target.name = resolved;
      std::free(resolved);
    }
  }
  return open_new_file(target);
}

bool close_output_target(output_target& target) {
  if (target.name.empty()) {
    const bool sound = std::fflush(stdout) == 0 && std::ferror(stdout) == 0;
    if (!sound) convert_error("cannot write standard output: %s", std::strerror(errno));
    return sound;
  }
  if (target.unnamed) return name_new_file(target);
  const bool written = std::ferror(target.out) == 0;
  const int saved = errno;
  const bool closed = std::fclose(target.out) == 0;
  const int close_error = errno;
  target.out = nullptr;
  if (!written || !closed) {
    tell_write_error(target, written ? close_error : saved);
    drop_output_target(target);
    return false;
  }
  if (target.temporary.empty()) return true;  // written in place
  if (std::rename(target.temporary.c_str(), target.name.c_str()) != 0) {
    tell_write_error(target, errno);
    drop_output_target(target);
    return false;
  }
  target.temporary.clear();
  target.hold.reset();
  return true;
}

void drop_output_target(output_target& target) {
  if (target.out != nullptr && target.out != stdout) std::fclose(target.out);
  target.out = nullptr;
  if (!target.temporary.empty()) unlink(target.temporary.c_str());
  target.temporary.clear();
  target.hold.reset();  // held signals take effect once the file is gone
}
