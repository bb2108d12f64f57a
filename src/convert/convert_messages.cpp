// Messages on standard error.
#include "convert/convert_messages.h"

#include <cstdarg>
#include <cstdio>

namespace {

// Writes a message to standard error as program name, formatted text and newline, so callers pass
// no newline of their own; a usage error adds the line that points at the help. An input without a
// name is shown as "-".
void vmessage(const char* format, std::va_list args) {
  std::fputs("tarnwick-convert: ", stderr);
  std::vfprintf(stderr, format, args);
  std::fputc('\n', stderr);
}

}  // namespace

void convert_error(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  vmessage(format, args);
  va_end(args);
}

void usage_error(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  vmessage(format, args);
  va_end(args);
  std::fputs("Try 'tarnwick-convert --help' for more information.\n", stderr);
}

const char* input_name(const char* name) {
  return name == nullptr ? "-" : name;
}
