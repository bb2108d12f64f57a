#pragma once
// The output file of an edit: opened without losing what it held, never the
// source under another name; written a whole table at a time at its end,
// cut back after a write that did not reach the disk whole, so that it only
// ever holds whole tables; closed with a word on whether everything
// written reached the disk. Messages to the user are the caller's: the
// operations hand back what happened and, for an open, why it failed.
//
// Every descriptor is opened close-on-exec, so that programs started
// during the edit (the printing) do not inherit it.
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "data/velocity_function.h"

// Why an output file could not be opened: one console line, or empty.
constexpr std::size_t output_reason_capacity = 200;

struct output_file {
  std::FILE* stream = nullptr;     // the open file; nullptr while none is open
  bool last_write_failed = false;  // the last write did not reach the disk (and was cut back)
};

inline bool output_is_open(const output_file& output) {
  return output.stream != nullptr;
}

// ---- Opening -------------------------------------------------------------------

// Opens name as the output of an edit whose source is source: refused when
// both lead to one file (same_file, sys/file_identity.h); otherwise
// open_output_file. On failure the output
// stays closed and reason holds why.
bool open_output(output_file& output, const char* name, const char* source, char* reason,
                 std::size_t size);

// Before an output file is emptied: when name is a regular file that is not
// empty, its content is copied to name + "~". An older "~" file is replaced
// only once the new copy is whole. The copy is made in a file without a name
// (O_TMPFILE) that is linked in and renamed only when whole, with the ending
// signals held for those two steps; where the file system has no such files,
// a named temporary is used with the ending signals held for the whole
// copy. Either way no temporary file is left, however the program ends
// (but by SIGKILL or a power cut). False when a copy was needed and could not
// be made, or when name + "~" is the source file (which is left alone); the
// reason is then written into reason.
bool keep_earlier_output(const char* name, const char* source, char* reason, std::size_t size);

// Opens name for writing, emptied ("w"), after keeping what it held as
// name~ (keep_earlier_output). The file is opened before anything is
// copied or emptied, so a refusal changes no file: not the output, not an
// older name~. A FIFO without a reader is refused at once instead of
// waiting for one. On failure returns nullptr and writes the reason (the
// system's words, or why name~ could not be made) into reason.
std::FILE* open_output_file(const char* name, const char* source, char* reason, std::size_t size);

// ---- Writing -------------------------------------------------------------------

// Writes entries 0 to count - 1 of table at the output's end, in the define
// format for format 'd' and in the iso format otherwise. True when every
// byte reached the file; a write that fails part way is cut back to the
// length before it, so that no cut-off function is left to read back as a
// shorter one. Sets last_write_failed. The signals that end the program are
// held (sys/ending_signals.h) from before the first byte until the table is
// flushed whole or cut back: a hang-up, SIGTERM, SIGINT or SIGQUIT then
// ends the program with the file holding whole tables only.
bool write_output_table(output_file& output, const function_table& table, int16_t count,
                        char format);

// The length of the output before a write (its data flushed first); -1 when
// it cannot be told (a device, say).
off_t output_length(std::FILE* out);

// Drops everything written after length (buffered or on disk), clears the
// stream's error and puts the stream back at its end. Nothing is cut when
// length is -1.
void cut_back_output(std::FILE* out, off_t length);

// ---- Closing -------------------------------------------------------------------

// Closes an open output. False when data written during the edit did not
// reach the disk (the last write failed, the stream holds an error, or the
// close reported one). Closing an output that is not open does nothing and
// gives true.
bool close_output(output_file& output);
