#pragma once
// What the field grammars (SU par files, column tables) and the streaming
// reader tell beside a function: where it stood, how many pairs the file
// gave for it, and, when a source is refused, the line and the reason.
#include <array>
#include <cstdint>
#include <string_view>

#include "data/velocity_function.h"

constexpr int problem_capacity = 200;  // characters of a problem's text

// A refusal: the line it was found on (0 when it concerns the whole
// source) and the reason, in the program's words, without a line end.
struct read_problem {
  int32_t line = 0;
  std::array<char, problem_capacity + 1> text{};
};

// Sets the problem's line and text (printf format); the text is cut to
// problem_capacity characters.
void set_problem(read_problem& problem, int32_t line, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

// True when a problem was set.
inline bool has_problem(const read_problem& problem) {
  return problem.text[0] != '\0';
}

inline std::string_view problem_text(const read_problem& problem) {
  return std::string_view(problem.text.data());
}

// Where a function read from a source stood.
struct function_place {
  int32_t line = 0;         // the line that starts it (label, HANDVEL, tnmo= or first row)
  int32_t pairs_given = 0;  // pairs the source holds for it; above max_pairs the rest is cut
  std::array<int32_t, max_pairs> pair_lines{};  // the line of each stored pair
};
