#pragma once
// File descriptors for the parts that write files and pipes themselves: a
// descriptor closed when it goes, and a write that goes on until every
// byte is written.
#include <string_view>

// Owns fd (-1 for none) and closes it at the end of its scope.
struct descriptor {
  int fd = -1;
  descriptor() = default;
  explicit descriptor(int owned) : fd(owned) {}
  ~descriptor();
  descriptor(const descriptor&) = delete;
  descriptor& operator=(const descriptor&) = delete;
  // Gives up ownership: the caller closes it.
  int release();
};

// Writes all of bytes to fd, going on after partial writes and
// interruptions. False on any other failure (errno tells why) or when the
// system wrote nothing.
bool write_all(int fd, std::string_view bytes);
