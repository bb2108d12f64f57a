#pragma once
// Work done beside the reading, and written in the reading's order. The
// reading thread fills batches (functions it read, packed, or bytes of a
// listing to be read apart); a full batch goes to one of a few composing
// threads, which turns it into its texts, and one writing thread takes the
// batches in the order they were filled. What a batch holds and how it is
// composed and written is the caller's (batch_work); the pipeline only
// moves the batches, a fixed number of them, so that memory stays flat:
// the reading waits for a free batch.
// With one processor, or where threads cannot be started, the reading
// thread composes and writes each batch itself when it hands it over.
#include <pthread.h>

#include <array>
#include <condition_variable>
#include <cstdint>
#include <mutex>

#include "convert/text_buffer.h"
#include "data/velocity_function.h"

// Packed functions of one batch, and their pairs, at most: so few that no
// output format's text of them (at most about 100 bytes a pair and 32 a
// function) passes batch_text_capacity.
constexpr int batch_functions = 512;
constexpr int batch_pairs = 2048;
constexpr int max_composers = 6;  // composing threads
// Memory of each batch, set aside when the pipeline starts: the texts
// composed, and the bytes of a listing's chunk.
constexpr std::size_t batch_text_capacity = std::size_t{320} << 10;
constexpr std::size_t batch_bytes_capacity = std::size_t{512} << 10;

// A function of a batch but for its pairs.
struct function_head {
  std::array<char, label_capacity + 1> label{};
  int16_t pair_count = 0;
  float time_min = 0.0f;
  float time_max = 0.0f;
  float velocity_min = 0.0f;
  float velocity_max = 0.0f;
};

// Packed functions: the pairs in use of each, after those of the ones
// before it.
struct packed_functions {
  int count = 0;
  int pair_count = 0;
  std::array<function_head, batch_functions> heads;
  std::array<velocity_pair, batch_pairs> pairs;
};

// What composing a batch gave beside its texts; for a listing's chunk,
// line numbers count from 1 at the chunk's first line.
struct batch_outcome {
  int32_t functions = 0;        // functions composed
  int32_t lines = 0;            // line ends in the chunk (when the conversion goes on past it)
  int32_t first_not_blank = 0;  // the first line that is not blank (0: none)
  bool data_ended = false;      // the listing's data ended in the chunk
  int32_t rest_line = 0;        // then the first line not read (0: none in the chunk)
  bool deferred = false;        // composing was given up: the writing thread does it in turn
  uint8_t fault = 0;            // the caller's code for why the conversion stops there (0: none)
  int32_t fault_line = 0;
  int32_t fault_pairs = 0;  // the pairs the function held
  std::array<char, label_capacity + 1> fault_label{};
};

enum class batch_kind : uint8_t { functions, listing };

struct function_batch {
  // Composed and not yet written (under the lock); the pipeline's counters
  // tell where each batch is otherwise.
  bool composed = false;
  batch_kind kind = batch_kind::functions;
  packed_functions functions;  // kind functions
  text_buffer bytes;           // kind listing
  // What composing gives: the output's text, a second text beside it (the
  // CDPs of a par file) and, for a listing chunk, its outcome.
  text_buffer text;
  text_buffer side;
  batch_outcome outcome;
};

// The caller's part. compose runs on any composing thread, each with its
// seat, a number from 1 to max_composers of its own (it must only read
// work, but for what belongs to its seat); write runs on the writing
// thread, seat 0, batch after batch in order, and returns false to halt:
// the batches after it are dropped. Where the reading thread composes and
// writes itself, it does both with seat 0.
struct batch_work {
  void (*compose)(void* work, function_batch& batch, int seat) = nullptr;
  bool (*write)(void* work, function_batch& batch) = nullptr;
  void* work = nullptr;
  bool side_text = false;  // batches compose a side text too (memory is set aside for it)
};

struct batch_pipeline;

struct thread_seat {
  batch_pipeline* pipeline = nullptr;
  int number = 0;
};

struct batch_pipeline {
  batch_work work;
  int slot_count = 0;
  std::array<function_batch, max_composers + 2> slots;
  // Batches are counted from 0; batch n uses slots[n % slot_count].
  int64_t filling = 0;    // the batch being filled
  int64_t composing = 0;  // the next batch for a composing thread
  int64_t writing = 0;    // the next batch to write
  bool holding = false;   // the reading thread holds the slot of `filling`
  bool halted = false;    // write said to halt
  bool closing = false;   // no more batches: the threads end when done
  std::mutex lock;
  std::condition_variable filled;    // a batch for the composing threads, or closing
  std::condition_variable composed;  // a batch for the writing thread, or closing
  std::condition_variable written;   // a slot for the reading thread, or all written
  std::array<pthread_t, max_composers + 1> threads{};
  std::array<thread_seat, max_composers + 1> seats;  // of the composing threads
  int thread_count = 0;
  bool threaded = false;
};

// The composing threads for the processors this process may run on: none
// with one processor, else up to max_composers, two processors left for
// the reading and the writing.
int composing_threads_wanted();

// Sets aside the batches' memory and starts the writing thread and up to
// `composers` composing threads, seats 1 to composers (fewer where memory
// or threads are short; with none, the reading thread does all). The
// pipeline must stay where it is until finish_pipeline. False when not
// even one batch's memory can be had.
bool start_pipeline(batch_pipeline& pipeline, const batch_work& work, int composers);

// The batch to fill (the reading thread), waiting for a free one; its
// texts are empty, and so are its functions or bytes when it is new.
function_batch& batch_to_fill(batch_pipeline& pipeline);

// Hands the batch being filled on to be composed and written.
void hand_over(batch_pipeline& pipeline);

// Adds a function to the batch being filled (of kind functions), handing
// it over when it is full.
void add_function(batch_pipeline& pipeline, const velocity_function& function);

// True once write said to halt (the reading thread may stop reading).
bool pipeline_halted(batch_pipeline& pipeline);

// Waits until every batch handed over is written; true when write said to
// halt.
bool drain_pipeline(batch_pipeline& pipeline);

// Hands over what is being filled, waits for it all to be written and
// ends the threads.
void finish_pipeline(batch_pipeline& pipeline);

// A packed function, unpacked into f; pairs points at its pairs and moves
// past them.
void unpack_function(const function_head& head, const velocity_pair*& pairs, velocity_function& f);
