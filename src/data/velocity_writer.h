#pragma once
// The two writers of the function table. Both write entries 0 to count - 1
// at the stream's current position (they neither open, rewind, flush nor
// close it), every time and velocity with "%.0f", every label as stored.
// Write errors are left to the stream's error flag.
#include <cstdint>
#include <cstdio>

#include "data/velocity_function.h"

// The label line of a function without a label in the iso format: not a
// blank line (which would end the data), and read back as an empty label.
constexpr const char* empty_label_line = "-";
// The label line of a function labelled "HANDVEL": that word alone on the
// first line would make the file read as cards, while "HANDVEL-" reads back
// as the same label in a listing.
constexpr const char* handvel_label_line = "HANDVEL-";

// Iso format, read back by the reader: per function the label line (the
// label, or empty_label_line, or handvel_label_line), one line "time   velocity" per pair, then an
// empty line. A function without pairs is left out: the iso file has no block
// for it, and its label line alone would end the data. Returns count.
int16_t write_iso(std::FILE* out, const function_table& table, int16_t count);

// Define format: per function a "HANDVEL label" line, then card lines of up
// to four tab-separated time/velocity pairs. Returns count.
int16_t write_define(std::FILE* out, const function_table& table, int16_t count);
