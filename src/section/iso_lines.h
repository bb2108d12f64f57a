#pragma once
// Iso-velocity contouring drawn over the section view.
#include "data/run_settings.h"
#include "data/text_field.h"
#include "data/velocity_function.h"
#include "section/plot/plot_layout.h"
#include "section/section_layout.h"

constexpr int iso_legend_capacity = 75;

// Draws the iso-velocity legend over the title line and the iso-velocity
// lines into the plot viewport; fills legend. Leaves the plot viewport
// current, the drawing colour of entry, horizontal small font, centred.
void draw_iso_lines(const plot_layout& layout, const section_plot_area& area,
                    const run_settings& settings, const function_table& table,
                    text_field<iso_legend_capacity>& legend);
