#pragma once
// The function editor: one velocity function in the function view.
#include "data/velocity_function.h"
#include "section/plot/plot_layout.h"

struct edit_history;

// Edits function in place in the function view until Q; box is the section
// editor's readout box. With a history (its visit begun on this function),
// inserts and deletes are recorded in it and Ctrl+Z / Ctrl+Y take back and
// make again the steps of this visit.
void function_editor(velocity_function& function, readout_box& box,
                     edit_history* history = nullptr);
