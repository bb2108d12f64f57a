#pragma once
// The command line of tarnwick-convert:
//     tarnwick-convert [--from FORMAT] [--to FORMAT] [--cdp FIRST:LAST] [-o OUTPUT] [INPUT]
//     tarnwick-convert --check [--from FORMAT] [--cdp FIRST:LAST] [INPUT...]
// Options may be written "--from su" or "--from=su", "-o out" or "-oout";
// "--" ends the options; INPUT "-" (or none) is standard input.
#include <cstdint>
#include <vector>

#include "data/format_detection.h"

enum class convert_action { convert, check, help, version };

struct convert_options {
  convert_action action = convert_action::convert;
  source_format from = source_format::no_data;  // no_data: detected
  source_format to = source_format::iso;
  bool to_given = false;
  bool cdp_range = false;
  int32_t first_cdp = 0;
  int32_t last_cdp = 0;
  const char* output = nullptr;  // nullptr: standard output
  std::vector<const char*> inputs;
};

// Reads argv into options. Returns true, or false with the reason written
// to standard error as a usage error.
bool parse_convert_options(int argc, char** argv, convert_options& options);

// The format named on the command line (iso, define, su, columns), or no_data.
source_format format_named(const char* name);
