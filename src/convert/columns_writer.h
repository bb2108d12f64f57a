#pragma once
// The column table writer: a header line "cdp,time_ms,velocity", then one
// row "cdp,time,velocity" per pair, times in milliseconds; values rounded
// to whole numbers as the listing's writer rounds ("%.0f"). Nothing at all
// is written for no function.
#include <cstdint>

#include "convert/text_block.h"
#include "data/velocity_function.h"

struct columns_writer {
  text_block* block = nullptr;  // where the rows go
  int64_t count = 0;
};

// Adds one function; its label must be a CDP number (digits only).
void write_columns_function(columns_writer& writer, const velocity_function& function);
