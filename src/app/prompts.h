#pragma once
// Prompted field input: write a prompt, read one line, clean it, recognise
// "exit" and "quit" in any case, check a number's form.
#include <cstddef>
#include <cstdint>

#include "data/status.h"
#include "pc/console.h"

// answer must hold limit characters and a terminator; limit is at least 1.
status_code prompt_string(const char* prompt, char* answer, std::size_t limit,
                          line_completion completion = line_completion::none);
status_code prompt_integer(const char* prompt, int16_t& value);
status_code prompt_real(const char* prompt, float& value);
