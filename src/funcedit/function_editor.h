#pragma once
#include "section/plot_layout.h"

// Edits function in place in the function view until Q; box is the section
// editor's readout box.
void function_editor(velocity_function& function, readout_box& box);
