#pragma once
// The common pair line of a listing, read straight from a line source's
// bytes: optional spaces and tabs, 1 to 7 digits, spaces and tabs, 1 to 7
// digits, then LF, the whole line within the bytes at hand and within one
// line piece. Such a line reads through the line pieces and the pair
// grammar (iso_reader.h) to the same two values, each the float of its
// digits; every other line is left to them.
#include "data/line_source.h"
#include "data/velocity_function.h"

// Reads one plain pair line into pair and moves the source past it. False
// when the next line is not one (or is not wholly at hand): nothing is read.
bool take_plain_pair_line(line_source& source, velocity_pair& pair);
