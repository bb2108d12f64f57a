#pragma once
// What a conversion does with its batches (batch_pipeline.h): the
// composing threads turn functions, or a listing's chunks read apart
// (listing_chunks.h), into the output format's text; the writing thread
// writes the texts in order and says what the chunks tell (a function
// that stops the conversion, the end of the listing's data) with the line
// numbers and in the place where reading the listing in turn says it.
#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>

#include "convert/batch_pipeline.h"
#include "convert/convert_options.h"
#include "convert/su_writer.h"
#include "data/function_stream.h"
#include "data/line_source.h"
#include "data/velocity_function.h"

// Why a function read stops the conversion.
enum class function_fault : uint8_t { none, too_many_pairs, not_cdp_number };

// Whether the function is within the options' CDP range (kept), and
// else, why a kept function stops the conversion.
bool in_cdp_range(const convert_options& options, const velocity_function& function);
function_fault fault_of(const convert_options& options, const velocity_function& function,
                        const function_place& place);

// Tells a fault on standard error: "tarnwick-convert: name:line: CDP ...".
void tell_fault(const char* name, int32_t line, const char* label, function_fault fault,
                int32_t pairs_given, source_format to);

// What a thread reads a listing's chunks with.
struct chunk_reader {
  line_source source;
  function_stream stream;
};

struct conversion_work {
  const convert_options* options = nullptr;  // read by the composing threads
  // The reader of each seat (batch_pipeline.h), made by
  // start_conversion_work.
  std::array<std::unique_ptr<chunk_reader>, max_composers + 1> readers;
  // The writing thread's.
  const char* input_name = "-";
  std::FILE* out = nullptr;  // where the texts go (a par file's lines: its temporary file)
  su_writer* su = nullptr;   // a par file's CDPs, or nullptr
  bool header_written = false;
  int32_t next_line = 1;    // the line of the next chunk's first line
  bool data_ended = false;  // the listing's data ended in a chunk before
  int32_t rest_line = 0;    // the first line past the end of the data (0: none found)
  int status = 0;           // exit_malformed after a fault
};

// Makes the readers of seat 0 and of up to `composers` composing seats.
// Returns how many composing seats have one, or -1 when seat 0 has none
// (there is no memory for it).
int start_conversion_work(conversion_work& work, int composers);

batch_work conversion_batch_work(conversion_work& work);
