// Batches of functions composed on several threads, written in order.
#include "convert/batch_pipeline.h"

#include <sched.h>

#include <algorithm>

namespace {

function_batch& slot_of(batch_pipeline& p, int64_t batch) {
  return p.slots[static_cast<std::size_t>(batch % batch_slots)];
}

void compose_batch(const batch_pipeline& p, function_batch& b) {
  b.text.size = 0;
  velocity_function f;
  const velocity_pair* pairs = b.pairs.data();
  for (int i = 0; i < b.count; ++i) {
    const function_head& head = b.heads[static_cast<std::size_t>(i)];
    f.label = head.label;
    f.pair_count = head.pair_count;
    f.time_min = head.time_min;
    f.time_max = head.time_max;
    f.velocity_min = head.velocity_min;
    f.velocity_max = head.velocity_max;
    const int n = pairs_in_use(f);
    std::copy(pairs, pairs + n, f.pairs.begin());
    pairs += n;
    p.compose(f, b.text);
  }
}

void write_batch(batch_pipeline& p, const function_batch& b) {
  if (b.count > 0 && !p.preface_written) {
    std::fwrite(p.preface.data(), 1, p.preface.size(), p.out);
    p.preface_written = true;
  }
  if (b.text.size > 0) std::fwrite(b.text.bytes.get(), 1, b.text.size, p.out);
}

void* compose_loop(void* pipeline) {
  batch_pipeline& p = *static_cast<batch_pipeline*>(pipeline);
  std::unique_lock<std::mutex> hold(p.lock);
  for (;;) {
    p.filled.wait(hold, [&] { return p.composing < p.filling || p.closing; });
    if (p.composing == p.filling) return nullptr;  // closing, and nothing left
    function_batch& b = slot_of(p, p.composing++);
    b.stage = batch_stage::composing;
    hold.unlock();
    compose_batch(p, b);
    hold.lock();
    b.stage = batch_stage::composed;
    p.composed.notify_one();
  }
}

void* write_loop(void* pipeline) {
  batch_pipeline& p = *static_cast<batch_pipeline*>(pipeline);
  std::unique_lock<std::mutex> hold(p.lock);
  for (;;) {
    p.composed.wait(hold, [&] {
      return (p.writing < p.filling && slot_of(p, p.writing).stage == batch_stage::composed) ||
             (p.closing && p.writing == p.filling);
    });
    if (p.writing == p.filling) return nullptr;
    function_batch& b = slot_of(p, p.writing);
    hold.unlock();
    write_batch(p, b);
    hold.lock();
    b.stage = batch_stage::filling;
    b.count = 0;
    b.pair_count = 0;
    ++p.writing;
    p.written.notify_one();
  }
}

// Processors this process may run on.
int processors() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) != 0) return 1;
  return CPU_COUNT(&set);
}

void end_threads(batch_pipeline& p) {
  {
    std::lock_guard<std::mutex> hold(p.lock);
    p.closing = true;
  }
  p.filled.notify_all();
  p.composed.notify_all();
  for (int i = 0; i < p.thread_count; ++i) {
    pthread_join(p.threads[static_cast<std::size_t>(i)], nullptr);
  }
  p.thread_count = 0;
}

bool start_thread(batch_pipeline& p, void* (*loop)(void*)) {
  if (pthread_create(&p.threads[static_cast<std::size_t>(p.thread_count)], nullptr, loop, &p) !=
      0) {
    return false;
  }
  ++p.thread_count;
  return true;
}

}  // namespace

void start_pipeline(batch_pipeline& pipeline, std::FILE* out, function_composer compose,
                    std::string_view preface) {
  pipeline.out = out;
  pipeline.compose = compose;
  pipeline.preface = preface;
  const int spare = processors() - 2;
  const int composers = spare < 1 ? 1 : (spare > max_composers ? max_composers : spare);
  pipeline.threaded = processors() > 1 && start_thread(pipeline, write_loop);
  for (int i = 0; pipeline.threaded && i < composers; ++i) {
    pipeline.threaded = start_thread(pipeline, compose_loop);
  }
  if (!pipeline.threaded) {
    end_threads(pipeline);
    pipeline.closing = false;
  }
}

namespace {

void hand_over(batch_pipeline& p) {
  function_batch& b = slot_of(p, p.filling);
  p.holding = false;
  if (!p.threaded) {
    compose_batch(p, b);
    write_batch(p, b);
    b.count = 0;
    b.pair_count = 0;
    return;
  }
  {
    std::lock_guard<std::mutex> hold(p.lock);
    b.stage = batch_stage::filled;
    ++p.filling;
  }
  p.filled.notify_one();
}

}  // namespace

void add_function(batch_pipeline& pipeline, const velocity_function& function) {
  function_batch& b = slot_of(pipeline, pipeline.filling);
  if (!pipeline.holding && pipeline.threaded) {
    // The slot is free once the batch that used it before is written.
    std::unique_lock<std::mutex> hold(pipeline.lock);
    pipeline.written.wait(hold, [&] { return pipeline.filling - pipeline.writing < batch_slots; });
  }
  pipeline.holding = true;
  function_head& head = b.heads[static_cast<std::size_t>(b.count)];
  head.label = function.label;
  head.pair_count = function.pair_count;
  head.time_min = function.time_min;
  head.time_max = function.time_max;
  head.velocity_min = function.velocity_min;
  head.velocity_max = function.velocity_max;
  const int n = pairs_in_use(function);
  std::copy(function.pairs.begin(), function.pairs.begin() + n, b.pairs.begin() + b.pair_count);
  b.pair_count += n;
  ++b.count;
  if (b.count == batch_functions || b.pair_count > batch_pairs - max_pairs) hand_over(pipeline);
}

void finish_pipeline(batch_pipeline& pipeline) {
  if (pipeline.holding && slot_of(pipeline, pipeline.filling).count > 0) hand_over(pipeline);
  if (pipeline.threaded) end_threads(pipeline);
}
