#pragma once
// The function editor: one velocity function in the function view.
#include <cstdint>

#include "data/velocity_function.h"
#include "section/plot/plot_layout.h"

struct edit_history;

// How the function view was left: Q, or a walk to the next or the previous
// function of the section's columns (Ctrl+Right, Ctrl+Left, the wheel).
enum class function_exit : uint8_t { quit, next, previous };

// What the function view is opened with when the caller lets it walk: the
// neighbours that exist (a walk towards none does nothing and the view
// stays), and F8's interval curve, on at the opening as the caller gives it
// and left as the view had it at return.
struct function_walk {
  bool has_next = false;
  bool has_previous = false;
  bool interval_curve = false;
};

// Edits function in place in the function view until Q or a walk; box is
// the section editor's readout box. With a history (its visit begun on this
// function), inserts and deletes are recorded in it and Ctrl+Z / Ctrl+Y
// take back and make again the steps of this visit. Without walk the view
// opens with the interval curve off and is left by Q alone.
function_exit function_editor(velocity_function& function, readout_box& box,
                              edit_history* history = nullptr, function_walk* walk = nullptr);
