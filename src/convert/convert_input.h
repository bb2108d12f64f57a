#pragma once
// Opening an input of the converter and reading it function by function.
#include <cstdio>
#include <memory>

#include "data/function_stream.h"
#include "data/line_source.h"

struct convert_input {
  const char* name = "-";     // as given; "-" for standard input
  std::FILE* file = nullptr;  // stdin or an opened file
  bool owned = false;         // closed at the end
  std::unique_ptr<line_source> source;
  std::unique_ptr<function_stream> stream;
  ~convert_input();
};

// Opens name ("-" or nullptr: standard input); any file but a folder is
// read, so pipes and process substitutions work. False (with a message)
// when it cannot be opened.
bool open_convert_input(convert_input& input, const char* name);

// True when a read error (not the end) stopped the input; says so.
bool input_read_failed(const convert_input& input);
