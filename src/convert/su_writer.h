#pragma once
// The SU par file writer: what Seismic Unix's NMO program reads with par=,
//     cdp=100,200
//     tnmo=0,1.2,2.5
//     vnmo=1500,2100,2900
//     tnmo=...
// one tnmo= and one vnmo= line per function in the order of the cdp= list,
// times in seconds. Times are rounded to whole milliseconds and velocities
// to whole numbers, as the listing's writer rounds ("%.0f").
// The cdp= list comes first but is known only at the end: the CDPs and the
// tnmo=/vnmo= lines are held in two unnamed temporary files until then, so
// memory stays flat whatever the count. The lines of each function are
// composed by compose_su_lists and written to `lists` by the caller; its
// CDP, composed by compose_su_cdp, is added by add_su_cdps, in the same
// order.
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "convert/text_buffer.h"
#include "data/velocity_function.h"

struct su_writer {
  std::FILE* out = nullptr;
  std::FILE* cdps = nullptr;   // "100,200,..."
  std::FILE* lists = nullptr;  // the tnmo= and vnmo= lines
  int64_t count = 0;
};

// Opens the two temporary files. False when they cannot be made.
bool start_su_writer(su_writer& writer, std::FILE* out);

// Appends ",<CDP>" of one function to text; its label must be a CDP number
// (digits only).
void compose_su_cdp(const velocity_function& function, text_buffer& text);

// Adds the CDPs of `functions` functions, as compose_su_cdp composed them,
// to the cdp= list.
void add_su_cdps(su_writer& writer, std::string_view cdps, int64_t functions);

// Appends the function's tnmo= and vnmo= lines to text.
void compose_su_lists(const velocity_function& function, text_buffer& text);

// Writes the par file to out (once everything written to lists is there)
// and closes the temporary files. False on a write or read error of the
// temporary files (out's own errors are left to its error flag).
bool finish_su_writer(su_writer& writer);

// Closes the temporary files without writing.
void drop_su_writer(su_writer& writer);

// The seconds of a time in milliseconds as the par file holds them: the
// whole milliseconds ("%.0f") with the decimal point moved three places,
// trailing zeros dropped ("1.5", "0", "-0.005"). Returns the length.
int seconds_text(float time_ms, char* text, int capacity);
