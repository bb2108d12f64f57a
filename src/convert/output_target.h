#pragma once
// Where a conversion writes: standard output, or a named file that appears
// whole or not at all. A named output is written to a new file beside it
// (same folder, a hidden name) and renamed over the name only when every
// byte was written and the file closed; on any failure the new file is
// removed and an existing output stays as it was. A link is followed (the
// file it leads to is replaced, the link stays); an output that is not a
// regular file (a device, a FIFO) is written in place.
#include <cstdio>
#include <string>

struct output_target {
  std::FILE* out = nullptr;
  std::string name;       // the output's name; empty for standard output
  std::string temporary;  // the file beside it being written
};

// Opens the target. False (with a message) when the file beside cannot be
// made.
bool open_output_target(output_target& target, const char* name);

// Finishes the target: flushes standard output, or closes the new file and
// renames it over the name. False (with a message) on any write error.
bool close_output_target(output_target& target);

// Gives up a named target: the new file is removed.
void drop_output_target(output_target& target);
