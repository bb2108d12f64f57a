// The undo history of one pass: a ring of function snapshots with a count of
// the steps in effect and, during a function view visit, the bounds of the
// visit's steps.
#include "data/edit_history.h"

#include <cstring>
#include <utility>

namespace {

// Moves one count, done, back and forth over a ring of snapshots. Recording an edit stores the old
// state at done and advances it; undo and redo swap a snapshot with the live function and step
// done by one, so the same slot serves the opposite move next. Between begin_visit and end_visit
// the two bound functions narrow how far done may travel.
bool same_bits(float a, float b) {
  // Compared as bits because == would call 0.0 and -0.0 equal and a NaN different from itself.
  uint32_t x = 0;
  uint32_t y = 0;
  std::memcpy(&x, &a, sizeof x);
  std::memcpy(&y, &b, sizeof y);
  return x == y;
}

bool same_pair(const velocity_pair& a, const velocity_pair& b) {
  return same_bits(a.time, b.time) && same_bits(a.velocity, b.velocity);
}

// The step n places after the oldest one kept.
edit_step& step_at(edit_history& h, int n) {
  // Wraps round the ring: with oldest at 250, step 10 lies in slot 260 % 256 = 4.
  return h.steps[static_cast<std::size_t>((h.oldest + n) % edit_history_capacity)];
}

int16_t undo_bound(const edit_history& h) {
  return h.visiting ? h.visit_first : 0;
}

int16_t redo_bound(const edit_history& h) {
  return h.visiting ? h.visit_last : h.kept;
}

int16_t lower_by_one(int16_t count) {
  return count > 0 ? static_cast<int16_t>(count - 1) : count;
}

// Makes room for one more step by dropping the oldest.
void drop_oldest(edit_history& h) {
  h.oldest = static_cast<int16_t>((h.oldest + 1) % edit_history_capacity);
  // These counts are measured from the oldest step, so dropping it lowers each by one; one already
  // at 0 stays there.
  h.kept = lower_by_one(h.kept);
  h.done = lower_by_one(h.done);
  h.visit_first = lower_by_one(h.visit_first);
  h.visit_last = lower_by_one(h.visit_last);
}

// The step that undo (redo) would take, or nullptr.
edit_step* step_to_undo(edit_history& h) {
  return h.done > undo_bound(h) ? &step_at(h, h.done - 1) : nullptr;
}

edit_step* step_to_redo(edit_history& h) {
  return h.done < redo_bound(h) ? &step_at(h, h.done) : nullptr;
}

bool in_table(int16_t index) {
  return index >= 0 && index < max_functions;
}

velocity_function& function_of(function_table& table, const edit_step& step) {
  return table[static_cast<std::size_t>(step.function_index)];
}

}  // namespace

bool same_function(const velocity_function& a, const velocity_function& b) {
  if (a.label != b.label || a.pair_count != b.pair_count) return false;
  if (!same_bits(a.time_min, b.time_min) || !same_bits(a.time_max, b.time_max) ||
      !same_bits(a.velocity_min, b.velocity_min) || !same_bits(a.velocity_max, b.velocity_max)) {
    return false;
  }
  // Pairs beyond those in use are leftovers and do not make two functions differ.
  const int n = pairs_in_use(a);
  for (int i = 0; i < n; ++i) {
    if (!same_pair(a.pairs[static_cast<std::size_t>(i)], b.pairs[static_cast<std::size_t>(i)])) {
      return false;
    }
  }
  return true;
}

bool record_edit(edit_history& history, int16_t function_index, const velocity_function& before,
                 const velocity_function& after) {
  if (!in_table(function_index) || same_function(before, after)) return false;
  // Forgetting the undone steps comes first and may itself make room: with 256 kept and 250 done,
  // the new step takes place 250 and no old one is dropped.
  history.kept = history.done;
  // Must come before step_at: with oldest at 0, the drop moves it to 1 and kept to 255, so the new
  // step lands in the freed slot 0.
  if (history.kept == edit_history_capacity) drop_oldest(history);
  edit_step& step = step_at(history, history.kept);
  step.function_index = function_index;
  step.snapshot = before;
  ++history.kept;
  ++history.done;
  if (history.visiting) history.visit_last = history.done;
  return true;
}

int16_t undo_edit(edit_history& history, function_table& table) {
  edit_step* step = step_to_undo(history);
  if (step == nullptr) return -1;
  std::swap(function_of(table, *step), step->snapshot);
  --history.done;
  return step->function_index;
}

int16_t redo_edit(edit_history& history, function_table& table) {
  edit_step* step = step_to_redo(history);
  if (step == nullptr) return -1;
  std::swap(function_of(table, *step), step->snapshot);
  ++history.done;
  return step->function_index;
}

void begin_visit(edit_history& history, int16_t function_index) {
  history.visiting = true;
  history.visit_index = function_index;
  // With both bounds at done, nothing can be undone or redone until the visit records an edit.
  // Steps undone earlier stay in the ring and can be redone after the visit, unless such an edit
  // drops them.
  history.visit_first = history.done;
  history.visit_last = history.done;
}

void end_visit(edit_history& history) {
  history.visiting = false;
  history.visit_index = -1;
}

bool record_visit_edit(edit_history& history, const velocity_function& before,
                       const velocity_function& after) {
  if (!history.visiting) return false;
  return record_edit(history, history.visit_index, before, after);
}

bool undo_visit_edit(edit_history& history, velocity_function& visited) {
  edit_step* step = history.visiting ? step_to_undo(history) : nullptr;
  // The snapshot is swapped into visited itself, not looked up in the table, so a step of another
  // function must be refused or it would overwrite the wrong one.
  if (step == nullptr || step->function_index != history.visit_index) return false;
  std::swap(visited, step->snapshot);
  --history.done;
  return true;
}

bool redo_visit_edit(edit_history& history, velocity_function& visited) {
  edit_step* step = history.visiting ? step_to_redo(history) : nullptr;
  if (step == nullptr || step->function_index != history.visit_index) return false;
  std::swap(visited, step->snapshot);
  ++history.done;
  return true;
}
