#pragma once
// Opening the source file of a read. Only a regular file is read: anything
// else (a folder, a FIFO that would wait for a writer, a device such as
// /dev/zero that never ends) counts as a file that cannot be opened. The
// open does not block, so a FIFO is refused at once.
#include <cstdio>
#include <memory>

struct source_file_closer {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
// The open source, closed when the handle goes.
using source_file = std::unique_ptr<std::FILE, source_file_closer>;

// The regular file name opened for reading, or an empty handle when it
// cannot be opened.
source_file open_source_file(const char* name);
