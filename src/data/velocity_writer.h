#pragma once
// The two writers of the function table. Both write entries 0 to count - 1
// at the stream's current position (they neither open, rewind, flush nor
// close it), every time and velocity with "%.0f", every label as stored.
// Write errors are left to the stream's error flag.
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "data/rounded_text.h"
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

// The bytes of one function as the writers write it, composed in memory for
// callers that gather many functions into one large write (the batch
// converter). text holds at least function_text_capacity bytes; the length
// is returned and no terminator is written. compose_iso_function composes
// a function without pairs too (write_iso leaves those out).
constexpr std::size_t function_text_capacity =
    64 + std::size_t{max_pairs} * (2 * rounded_text_capacity + 8);
std::size_t compose_iso_function(const velocity_function& function, char* text);
std::size_t compose_define_function(const velocity_function& function, char* text);
