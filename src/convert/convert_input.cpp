// Inputs: standard input or a named file, each with its stream.
#include "convert/convert_input.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>

#include "convert/convert_messages.h"

// Turns an input name into an open file with a line source and a function stream over it, and
// tells a read error apart from the end of the input. Only a file opened here is closed by the
// destructor; standard input stays open.
convert_input::~convert_input() {
  if (owned && file != nullptr) std::fclose(file);
}

bool open_convert_input(convert_input& input, const char* name) {
  if (name == nullptr || std::string_view(name) == "-") {
    input.name = "-";
    input.file = stdin;
  } else {
    input.name = name;
    const int fd = open(name, O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
      convert_error("cannot read %s: %s", name, std::strerror(errno));
      return false;
    }
    struct stat info {};
    // Opening a folder for reading succeeds, so it is refused here, before any read fails.
    if (fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
      convert_error("cannot read %s: it is a folder", name);
      close(fd);
      return false;
    }
    input.file = fdopen(fd, "rb");
    if (input.file == nullptr) {
      convert_error("cannot read %s: %s", name, std::strerror(errno));
      // A failed fdopen leaves the descriptor open; closing it after the message keeps errno
      // intact.
      close(fd);
      return false;
    }
    input.owned = true;
  }
  input.source = std::make_unique<line_source>();
  input.source->file = input.file;
  input.stream = std::make_unique<function_stream>();
  return true;
}

bool input_read_failed(const convert_input& input) {
  if (std::ferror(input.file) == 0) return false;
  convert_error("cannot read %s: %s", input.name, std::strerror(errno));
  return true;
}
