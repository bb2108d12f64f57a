#pragma once
// The undo history of one pass of the section editor: every edit that
// changed a velocity function of the table (a pair moved in time in the
// section view, a pair inserted or pairs deleted in the function view), in
// order, so that Ctrl+Z takes the last one back and Ctrl+Y makes it again.
//
// A step holds the table index of the changed function and one snapshot of
// that function: the state before the edit while the step is done, the
// state after it while the step is undone. Undo and redo trade the snapshot
// with the function in the table, so one record serves both ways.
//
// The history keeps the last edit_history_capacity steps; a further edit
// drops the oldest step, which can no longer be undone. A new edit drops
// the steps that could be redone.
//
// While the function view is open (a visit), undo and redo reach only the
// steps made during that visit; afterwards the section view reaches all
// steps of the pass again, those of the visit included.
#include <array>
#include <cstdint>

#include "data/velocity_function.h"

constexpr int16_t edit_history_capacity = 256;  // steps kept; about 430 bytes each

struct edit_step {
  int16_t function_index = -1;  // in the function table
  velocity_function snapshot{};
};

struct edit_history {
  std::array<edit_step, edit_history_capacity> steps{};
  int16_t oldest = 0;  // ring index of the oldest step kept
  int16_t kept = 0;    // steps kept, 0 to capacity
  int16_t done = 0;    // steps in effect; steps done to kept - 1 can be redone
  // Bounds of the steps reachable during a visit, as counts from the oldest
  // step: undo stops at visit_first, redo at visit_last.
  bool visiting = false;
  int16_t visit_index = -1;  // the function open in the function view
  int16_t visit_first = 0;
  int16_t visit_last = 0;
};

// True when the two records hold the same label, pairs in use and extremes,
// bit for bit.
bool same_function(const velocity_function& a, const velocity_function& b);

// Records the edit of function function_index from before to its present
// state after; nothing is recorded (false) when the edit changed nothing or
// the index lies outside the table. Drops the steps that could be redone.
bool record_edit(edit_history& history, int16_t function_index, const velocity_function& before,
                 const velocity_function& after);

// Takes back the last step in effect (makes again the first undone step):
// the function it changed is set back into table. Returns that function's
// index, or -1 when there is no step to take back (make again).
int16_t undo_edit(edit_history& history, function_table& table);
int16_t redo_edit(edit_history& history, function_table& table);

// The function view's visit of function function_index: from begin_visit to
// end_visit, undo and redo reach only the steps recorded in between.
void begin_visit(edit_history& history, int16_t function_index);
void end_visit(edit_history& history);

// The function view's side of a visit, on the visited function in place:
// record_visit_edit records an edit of it; undo_visit_edit and
// redo_visit_edit give true when they changed it.
bool record_visit_edit(edit_history& history, const velocity_function& before,
                       const velocity_function& after);
bool undo_visit_edit(edit_history& history, velocity_function& visited);
bool redo_visit_edit(edit_history& history, velocity_function& visited);
