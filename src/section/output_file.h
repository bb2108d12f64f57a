#pragma once
// The output file of an edit on disk: opened without losing what it held,
// never the source under another name, and cut back after a write that did
// not reach the disk whole, so that it only ever holds whole tables.
//
// Every descriptor is opened close-on-exec, so that programs started
// during the edit (the printing) do not inherit it.
#include <sys/types.h>

#include <cstddef>
#include <cstdio>

// Why an output file could not be opened: one console line, or empty.
constexpr std::size_t output_reason_capacity = 200;

// True when both names lead to one existing file on disk, however written
// (links included).
bool same_file(const char* first, const char* second);

// Before an output file is emptied: when name is a regular file that is not
// empty, its content is copied to name + "~". An older "~" file is replaced
// only once the new copy is whole. False when a copy was needed and could not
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

// The length of the output before a write (its data flushed first); -1 when
// it cannot be told (a device, say).
off_t output_length(std::FILE* out);

// Drops everything written after length (buffered or on disk), clears the
// stream's error and puts the stream back at its end. Nothing is cut when
// length is -1.
void cut_back_output(std::FILE* out, off_t length);
