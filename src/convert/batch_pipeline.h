#pragma once
// Composing and writing beside the reading. The reading thread adds each
// function it reads to a batch, packed (its pairs in use only, after those
// of the functions before it), so that handing a function to another
// processor moves few bytes; a full batch goes to one of a few composing
// threads, which turns it into its text, and one writing thread writes the
// texts in the order the functions were read. The output is
// byte for byte what composing and writing each function in turn gives,
// and memory stays flat: a fixed number of batches is in flight, and the
// reading waits for a free one.
// With one processor, or where threads cannot be started, the reading
// thread composes and writes each batch itself when it is full.
#include <pthread.h>

#include <array>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <string_view>

#include "convert/text_buffer.h"
#include "data/velocity_function.h"

constexpr int batch_functions = 2048;             // functions of one batch, at most
constexpr int batch_pairs = 8 * batch_functions;  // pairs of one batch, at most
constexpr int batch_slots = 8;                    // batches in flight
constexpr int max_composers = 4;                  // composing threads

// Appends the text of one function to text.
using function_composer = void (*)(const velocity_function& function, text_buffer& text);

enum class batch_stage : uint8_t { filling, filled, composing, composed };

// A function of a batch but for its pairs.
struct function_head {
  std::array<char, label_capacity + 1> label{};
  int16_t pair_count = 0;
  float time_min = 0.0f;
  float time_max = 0.0f;
  float velocity_min = 0.0f;
  float velocity_max = 0.0f;
};

struct function_batch {
  batch_stage stage = batch_stage::filling;
  int count = 0;       // functions
  int pair_count = 0;  // pairs of all of them
  std::array<function_head, batch_functions> heads;
  std::array<velocity_pair, batch_pairs> pairs;
  text_buffer text;
};

struct batch_pipeline {
  std::FILE* out = nullptr;
  function_composer compose = nullptr;
  std::string_view preface;  // written once, before the first function's text
  bool preface_written = false;
  std::array<function_batch, batch_slots> slots;
  // Batches are counted from 0; batch n uses slots[n % batch_slots].
  int64_t filling = 0;    // the batch being read into
  int64_t composing = 0;  // the next batch for a composing thread
  int64_t writing = 0;    // the next batch to write
  bool holding = false;   // the reading thread holds the slot of `filling`
  bool closing = false;   // no more batches: the threads end when done
  std::mutex lock;
  std::condition_variable filled;    // a batch for the composing threads, or closing
  std::condition_variable composed;  // a batch for the writing thread, or closing
  std::condition_variable written;   // a slot for the reading thread
  std::array<pthread_t, max_composers + 1> threads{};
  int thread_count = 0;
  bool threaded = false;
};

// Starts the threads of a pipeline writing to out. The pipeline must stay
// where it is until finish_pipeline.
void start_pipeline(batch_pipeline& pipeline, std::FILE* out, function_composer compose,
                    std::string_view preface);

// Adds a function (the reading thread); it is copied.
void add_function(batch_pipeline& pipeline, const velocity_function& function);

// Composes and writes what is kept, then ends the threads. Errors of out
// are left to its error flag.
void finish_pipeline(batch_pipeline& pipeline);
