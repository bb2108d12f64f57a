#pragma once
// The two runs of tarnwick-convert: converting one input to one output,
// and checking inputs. Each returns the exit status (convert_messages.h).
#include "convert/convert_options.h"

int run_conversion(const convert_options& options);
int run_check(const convert_options& options);
