#pragma once
// Where a conversion writes: standard output, or a named file that appears
// whole or not at all. A named output is written to a new file without a
// name in its folder (sys/unnamed_file.h), which takes the name only when
// every byte was written and the file closed: a run that ends on the way,
// however it ends, leaves no file behind. Where the file system has no
// unnamed files, the new file gets a hidden name beside the output and the
// signals that end the program are held (sys/ending_signals.h) until it
// is renamed or removed. On any failure an existing output stays as it was. A link is followed (the
// file it leads to is replaced, the link stays); an output that is not a
// regular file (a device, a FIFO) is written in place.
#include <cstdio>
#include <memory>
#include <string>

#include "sys/ending_signals.h"

struct output_target {
  std::FILE* out = nullptr;
  std::string name;       // the output's name; empty for standard output
  bool unnamed = false;   // out writes a file without a name, to be linked in
  std::string temporary;  // the named file beside it, where there are no unnamed files
  std::unique_ptr<ending_signals_hold> hold;  // while the named file exists
};

// Opens the target. False (with a message) when the file beside cannot be
// made.
bool open_output_target(output_target& target, const char* name);

// Finishes the target: flushes standard output, or closes the new file and
// renames it over the name. False (with a message) on any write error.
bool close_output_target(output_target& target);

// Gives up a named target: the new file is removed.
void drop_output_target(output_target& target);
