#pragma once
// The state of one edit of the section editor that lives through all its
// passes, and the graphic stage of one pass.
#include "data/run_settings.h"
#include "data/velocity_function.h"
#include "output/output_file.h"
#include "section/iso_lines.h"
#include "section/plot/plot_layout.h"

struct section_edit {
  run_settings* settings = nullptr;
  output_file output;      // the open output file; not open for "none"
  function_table table{};  // filled anew by every pass's read
  text_field<footer_capacity> footer{' ', '\0'};
  text_field<iso_legend_capacity> legend{};  // the legend the contouring last drew
};

// The graphic stage of one pass, after a successful read: start graphics,
// lay out and draw the section view, run the key loop until Q, close
// graphics. When graphics cannot be started it says so on the console,
// waits for a key and returns, so that the pass loop shows the display setup
// dialog again.
void run_graphic_stage(section_edit& edit);
