#pragma once
// Files that get their name only once they are whole: made without a name
// (O_TMPFILE) in the folder they belong to, then linked in under a
// temporary name of this process's own and renamed over their name, with
// the ending signals (sys/ending_signals.h) held from the link to the
// rename. A program that ends while such a file is written, by any signal
// (SIGKILL too), leaves nothing behind. Where the file system has no
// unnamed files, or /proc cannot link one in, the caller makes a named
// temporary instead and holds the ending signals itself for as long as it
// exists.
#include <sys/types.h>

#include <cstddef>

#include "sys/descriptor.h"

enum class unnamed_result { made, failed, needs_a_name };

// Opens a new file without a name in folder, for writing, close-on-exec,
// with the permission bits mode (set again past the umask). made with
// file.fd set; needs_a_name when the file system has no unnamed files or
// /proc cannot name it later (nothing is open then); failed with errno set
// otherwise.
unnamed_result open_unnamed_file(const char* folder, mode_t mode, descriptor& file);

// Gives the unnamed file its name, replacing whatever held that name: linked
// in as temp (name and a suffix of this process's own, written into temp of
// temp_size bytes), closed (a delayed write error shows there), renamed.
// made when done; needs_a_name when /proc cannot link it in (the file stays
// open and unnamed); failed with errno set otherwise, with no temp left.
unnamed_result name_unnamed_file(descriptor& file, const char* name, char* temp,
                                 std::size_t temp_size);
