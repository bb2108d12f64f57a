#pragma once
// The column table writer: a header line "cdp,time_ms,velocity", then one
// row "cdp,time,velocity" per pair, times in milliseconds; values rounded
// to whole numbers as the listing's writer rounds ("%.0f"). Nothing at all
// is written for no function: the caller writes the header before the
// first function's rows.
#include <string_view>

#include "convert/text_buffer.h"
#include "data/velocity_function.h"

constexpr std::string_view columns_header = "cdp,time_ms,velocity\n";

// Appends the rows of one function to text; its label must be a CDP
// number (digits only).
void compose_columns_rows(const velocity_function& function, text_buffer& text);
