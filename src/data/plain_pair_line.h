#pragma once
// The common pair lines of a listing, read straight from a line source's
// bytes: optional spaces and tabs, 1 to 7 digits, spaces and tabs, 1 to 7
// digits, then LF, each line within the bytes at hand and within one line
// piece. Such a line reads through the line pieces and the pair grammar
// (iso_reader.h) to the same two values, each the float of its digits;
// every other line is left to them.
#include "data/line_source.h"
#include "data/velocity_function.h"

// Reads plain pair lines into pairs while they last, at most room of them,
// and moves the source past them. Returns how many were read: 0 when the
// next line is not one (or is not wholly at hand).
int take_plain_pair_lines(line_source& source, velocity_pair* pairs, int room);

// Reads an empty line (a lone LF at hand) and moves the source past it.
// False when the next line is not one: nothing is read.
bool take_empty_line(line_source& source);
