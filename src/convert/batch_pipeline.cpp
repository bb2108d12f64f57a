// Batches composed on several threads, written in order.
#include "convert/batch_pipeline.h"

#include <sched.h>

#include <algorithm>

namespace {

// Passes batches from the reading thread through the composing threads to one writing thread, over
// a fixed ring of slots. With threads, writing <= composing <= filling holds, and the counters and
// flags change under the lock, while a batch's contents are worked on outside it by the one thread
// whose turn it is. Without threads, hand_over composes and writes slot 0 on the spot and the
// counters stay at 0. A caller starts the pipeline, fills and hands over batches, and finishes it
// before the pipeline goes away.
constexpr int spare_slots = 2;  // batches in flight beyond one for each composing thread
constexpr std::size_t thread_stack = std::size_t{512} << 10;  // ample for composing and writing

function_batch& slot_of(batch_pipeline& p, int64_t batch) {
  return p.slots[static_cast<std::size_t>(batch % p.slot_count)];
}

void* compose_loop(void* seat) {
  const thread_seat& mine = *static_cast<const thread_seat*>(seat);
  batch_pipeline& p = *mine.pipeline;
  std::unique_lock<std::mutex> hold(p.lock);
  for (;;) {
    p.filled.wait(hold, [&] { return p.composing < p.filling || p.closing; });
    if (p.composing == p.filling) return nullptr;  // closing, and nothing left
    // Taking the number under the lock gives each batch to exactly one composing thread.
    function_batch& b = slot_of(p, p.composing++);
    // After a halt, batches still pass through every stage uncomposed, so the counters advance and
    // nobody waits forever.
    const bool dropped = p.halted;
    hold.unlock();
    if (!dropped) p.work.compose(p.work.work, b, mine.number);
    hold.lock();
    b.composed = true;
    p.composed.notify_one();
  }
}

void* write_loop(void* pipeline) {
  batch_pipeline& p = *static_cast<batch_pipeline*>(pipeline);
  std::unique_lock<std::mutex> hold(p.lock);
  for (;;) {
    // Waits for the next batch in order, not for any composed one: if batch 5 is ready before
    // batch 4, it stays in its slot until 4 is written.
    p.composed.wait(hold, [&] {
      return (p.writing < p.filling && slot_of(p, p.writing).composed) ||
             (p.closing && p.writing == p.filling);
    });
    if (p.writing == p.filling) return nullptr;
    function_batch& b = slot_of(p, p.writing);
    const bool dropped = p.halted;
    hold.unlock();
    const bool go_on = dropped || p.work.write(p.work.work, b);
    hold.lock();
    if (!go_on) p.halted = true;
    // Cleared before writing moves on and frees the slot; a leftover true would let the slot's
    // next batch be written before it is composed.
    b.composed = false;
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
    // Set under the lock so that a thread between testing its condition and going to sleep cannot
    // miss the wake-up.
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

bool start_thread(batch_pipeline& p, void* (*loop)(void*), void* argument) {
  pthread_attr_t attributes;
  if (pthread_attr_init(&attributes) != 0) return false;
  pthread_attr_setstacksize(&attributes, thread_stack);
  // The count grows only after success, so the entries below thread_count are exactly the threads
  // to join.
  const int failed = pthread_create(&p.threads[static_cast<std::size_t>(p.thread_count)],
                                    &attributes, loop, argument);
  pthread_attr_destroy(&attributes);
  if (failed != 0) return false;
  ++p.thread_count;
  return true;
}

// Sets aside the memory of up to `wanted` batches; how many got it.
int reserve_batches(batch_pipeline& p, int wanted) {
  for (int i = 0; i < wanted; ++i) {
    function_batch& b = p.slots[static_cast<std::size_t>(i)];
    // A slot counts only when all the buffers it needs were reserved, so the slots before i are
    // complete.
    if (!reserve_text_buffer(b.text, batch_text_capacity) ||
        (p.work.side_text && !reserve_text_buffer(b.side, batch_text_capacity)) ||
        !reserve_text_buffer(b.bytes, batch_bytes_capacity)) {
      return i;
    }
  }
  return wanted;
}

// The label, pair count and extremes, from a function to its head or back.
template <typename from_type, typename to_type>
void copy_head(const from_type& from, to_type& to) {
  to.label = from.label;
  to.pair_count = from.pair_count;
  to.time_min = from.time_min;
  to.time_max = from.time_max;
  to.velocity_min = from.velocity_min;
  to.velocity_max = from.velocity_max;
}

bool is_empty(const function_batch& b) {
  if (b.kind == batch_kind::listing) return b.bytes.size == 0;
  return b.functions.count == 0;
}

}  // namespace

int composing_threads_wanted() {
  const int available = processors();
  if (available < 2) return 0;
  // Two or three processors give 1 composing thread, four give 2, and eight or more give
  // max_composers, 6.
  const int spare = available - 2;
  return spare < 1 ? 1 : (spare > max_composers ? max_composers : spare);
}

bool start_pipeline(batch_pipeline& pipeline, const batch_work& work, int composers) {
  pipeline.work = work;
  // Three composers ask for 5 slots. The slots array holds max_composers + 2, so composers must
  // not exceed max_composers.
  const int wanted = composers > 0 ? composers + spare_slots : 1;
  pipeline.slot_count = reserve_batches(pipeline, wanted);
  if (pipeline.slot_count == 0) return false;
  // Each composing thread needs a batch of its own, and the reading and
  // writing one more each.
  const int composing = pipeline.slot_count - spare_slots;
  // If only 4 of 5 slots were reserved, 2 composing threads are started; with 2 slots or fewer
  // there are none, and the reading thread does the work.
  pipeline.threaded = composing >= 1 && start_thread(pipeline, write_loop, &pipeline);
  for (int i = 0; pipeline.threaded && i < composing; ++i) {
    thread_seat& seat = pipeline.seats[static_cast<std::size_t>(i + 1)];
    seat.pipeline = &pipeline;
    seat.number = i + 1;
    if (start_thread(pipeline, compose_loop, &seat)) continue;
    // A failure at i = 0 leaves a writing thread with nobody to compose for it, so the threads are
    // given up altogether.
    pipeline.threaded = i > 0;  // with fewer composing threads, those started do
    break;
  }
  if (!pipeline.threaded) {
    end_threads(pipeline);
    pipeline.closing = false;
    pipeline.slot_count = 1;
  }
  return true;
}

function_batch& batch_to_fill(batch_pipeline& pipeline) {
  function_batch& b = slot_of(pipeline, pipeline.filling);
  // Until it is handed over, the same batch is returned with its contents kept, which lets
  // add_function call this for every function.
  if (pipeline.holding) return b;
  if (pipeline.threaded) {
    // The slot is free once the batch that used it before is written.
    std::unique_lock<std::mutex> hold(pipeline.lock);
    // With 5 slots, batch 7 needs slot 2 and waits while writing is 2, as 7 - 2 is not below 5;
    // once batch 2 is written it may go on.
    pipeline.written.wait(
        hold, [&] { return pipeline.filling - pipeline.writing < pipeline.slot_count; });
  }
  pipeline.holding = true;
  // Resetting sizes and counts is enough to empty the batch. The kind is left as it was, so
  // whoever fills the batch sets it.
  b.bytes.size = 0;
  b.text.size = 0;
  b.side.size = 0;
  b.outcome = batch_outcome{};
  b.functions.count = 0;
  b.functions.pair_count = 0;
  return b;
}

void hand_over(batch_pipeline& pipeline) {
  if (!pipeline.holding) return;
  function_batch& b = slot_of(pipeline, pipeline.filling);
  pipeline.holding = false;
  if (!pipeline.threaded) {
    if (pipeline.halted) return;
    pipeline.work.compose(pipeline.work.work, b, 0);
    if (!pipeline.work.write(pipeline.work.work, b)) pipeline.halted = true;
    return;
  }
  {
    std::lock_guard<std::mutex> hold(pipeline.lock);
    // Raising the counter under the lock publishes the batch; from here on the reading thread must
    // not touch it.
    ++pipeline.filling;
  }
  pipeline.filled.notify_one();
}

void add_function(batch_pipeline& pipeline, const velocity_function& function) {
  function_batch& b = batch_to_fill(pipeline);
  b.kind = batch_kind::functions;
  packed_functions& packed = b.functions;
  copy_head(function, packed.heads[static_cast<std::size_t>(packed.count)]);
  const int n = pairs_in_use(function);
  std::copy(function.pairs.begin(), function.pairs.begin() + n,
            packed.pairs.begin() + packed.pair_count);
  packed.pair_count += n;
  ++packed.count;
  // Handing over as soon as a function of max_pairs might not fit means the next call can copy
  // without checking for room.
  if (packed.count == batch_functions || packed.pair_count > batch_pairs - max_pairs) {
    hand_over(pipeline);
  }
}

void unpack_function(const function_head& head, const velocity_pair*& pairs, velocity_function& f) {
  copy_head(head, f);
  const int n = pairs_in_use(f);
  std::copy(pairs, pairs + n, f.pairs.begin());
  pairs += n;
}

bool pipeline_halted(batch_pipeline& pipeline) {
  if (!pipeline.threaded) return pipeline.halted;
  std::lock_guard<std::mutex> hold(pipeline.lock);
  return pipeline.halted;
}

bool drain_pipeline(batch_pipeline& pipeline) {
  if (!pipeline.threaded) return pipeline.halted;
  std::unique_lock<std::mutex> hold(pipeline.lock);
  // A batch still being filled is not counted here; hand it over first if it must be written too.
  pipeline.written.wait(hold, [&] { return pipeline.writing == pipeline.filling; });
  return pipeline.halted;
}

void finish_pipeline(batch_pipeline& pipeline) {
  if (pipeline.holding) {
    // An empty batch is let go, so compose and write are not called for nothing.
    if (is_empty(slot_of(pipeline, pipeline.filling))) {
      pipeline.holding = false;
    } else {
      hand_over(pipeline);
    }
  }
  // The threads leave their loops only when their counter reaches filling, so batches already
  // handed over are still dealt with before the joins return.
  if (pipeline.threaded) end_threads(pipeline);
}
