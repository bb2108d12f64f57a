// Setting the text of a problem.
#include "data/read_problem.h"

#include <cstdarg>
#include <cstdio>

// Formats straight into the problem's fixed array, whose extra byte holds the terminating NUL
// after a cut text.
void set_problem(read_problem& problem, int32_t line, const char* format, ...) {
  problem.line = line;
  std::va_list args;
  va_start(args, format);
  std::vsnprintf(problem.text.data(), problem.text.size(), format, args);
  va_end(args);
}
