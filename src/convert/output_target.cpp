// The output file written beside its name and renamed.
#include "convert/output_target.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "convert/convert_messages.h"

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

// An output that is not a regular file (a device, a FIFO) is written in
// place: a file beside it renamed over it would replace the device itself.
bool open_in_place(output_target& target) {
  const int fd = open(target.name.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0 || (target.out = fdopen(fd, "w")) == nullptr) {
    convert_error("cannot write %s: %s", target.name.c_str(), std::strerror(errno));
    if (fd >= 0) close(fd);
    return false;
  }
  return true;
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
  target.temporary = folder_of(target.name) + "/.tarnwick-convert-XXXXXX";
  const int fd = mkostemp(target.temporary.data(), O_CLOEXEC);
  if (fd < 0) {
    convert_error("cannot write %s: %s", name, std::strerror(errno));
    target.temporary.clear();
    return false;
  }
  fchmod(fd, output_mode(target.name.c_str()));
  target.out = fdopen(fd, "w");
  if (target.out == nullptr) {
    convert_error("cannot write %s: %s", name, std::strerror(errno));
    close(fd);
    drop_output_target(target);
    return false;
  }
  return true;
}

bool close_output_target(output_target& target) {
  if (target.name.empty()) {
    const bool sound = std::fflush(stdout) == 0 && std::ferror(stdout) == 0;
    if (!sound) convert_error("cannot write standard output: %s", std::strerror(errno));
    return sound;
  }
  const bool written = std::ferror(target.out) == 0;
  const int saved = errno;
  const bool closed = std::fclose(target.out) == 0;
  target.out = nullptr;
  if (!written || !closed) {
    convert_error("cannot write %s: %s", target.name.c_str(),
                  std::strerror(written ? errno : saved));
    drop_output_target(target);
    return false;
  }
  if (target.temporary.empty()) return true;  // written in place
  if (std::rename(target.temporary.c_str(), target.name.c_str()) != 0) {
    convert_error("cannot write %s: %s", target.name.c_str(), std::strerror(errno));
    drop_output_target(target);
    return false;
  }
  target.temporary.clear();
  return true;
}

void drop_output_target(output_target& target) {
  if (target.out != nullptr && target.out != stdout) std::fclose(target.out);
  target.out = nullptr;
  if (!target.temporary.empty()) unlink(target.temporary.c_str());
  target.temporary.clear();
}
