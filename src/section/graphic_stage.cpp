// The graphic stage of one pass of the section editor: the section view is
// laid out and drawn, the cursor placed, and the key loop runs the commands
// until Q closes graphics again.
//
// Index: stage state | start and entry | cursor commands | drawing commands
// | write | key loop.
#include "section/graphic_stage.h"

#include "app/exit_status.h"
#include "data/edit_history.h"
#include "funcedit/function_editor.h"
#include "pc/console.h"
#include "pc/graphics.h"
#include "pc/keyboard.h"
#include "section/iso_lines.h"
#include "section/leave_question.h"
#include "section/plot/cursor.h"
#include "section/plot/fitted_text.h"
#include "section/plot/plot_frame.h"
#include "section/plot/screen_copy.h"
#include "section/point_move.h"
#include "section/section_caption.h"
#include "section/section_help.h"
#include "section/section_keys.h"
#include "section/section_layout.h"
#include "section/section_points.h"
#include "section/section_target.h"
#include "section/start_graphics.h"

// ---- Stage state --------------------------------------------------------------

namespace {

struct graphic_stage {
  section_edit& edit;
  run_settings& settings;
  plot_layout layout{};
  section_plot_area area{};
  readout_box box{};
  cursor_state cursor{};
  linesettingstype line_settings{};  // as graphics started, restored after the function view
  int16_t foreground = 0;
  int16_t background = 0;
  edit_history history{};   // the edits of this pass, for undo and redo
  written_table written{};  // the table as the last F6 wrote it, or as read
  bool quit = false;
};

// ---- Start and entry ------------------------------------------------------------

// Starts graphics; when that fails, says so on the console and waits for a
// key.
bool graphics_started() {
  start_graphics();
  const int16_t result = graphresult();
  if (result >= 0 && graphics_running()) return true;
  if (graphics_running()) closegraph();
  console_printf("\n\nGRAPHICS CANNOT BE STARTED: %s\n",
                 grapherrormsg(result < 0 ? result : gr_no_init));
  console_write("Press any key to continue...");
  read_key(' ');
  return false;
}

void draw_section_screen(graphic_stage& s) {
  draw_plot_frame(s.layout);
  draw_section_points(s.area, s.settings, s.edit.table);
}

void enter_view(graphic_stage& s) {
  settextjustify(center_text, center_text);
  getlinesettings(&s.line_settings);
  layout_section_view(s.settings, s.edit.table, s.layout, s.area, s.box);
  set_text(s.layout.footer.text, text_of(s.edit.footer));
  s.foreground = getcolor();
  s.background = getbkcolor();
  draw_section_screen(s);
  place_cursor(s.cursor, s.area.char_width);
  note_written(s.written, s.edit.table, s.settings.function_count);
}

// ---- Cursor commands --------------------------------------------------------------

bool run_cursor_command(graphic_stage& s, section_command command) {
  const cursor_move* m = cursor_move_for(command);
  if (m == nullptr) return false;
  cursor_state& c = s.cursor;
  move_cursor(cursor_limit(*m, s.area), c.x, c.y, c.radius, c.image, m->letter);
  return true;
}

int16_t function_at_cursor(const graphic_stage& s) {
  return function_under_cursor(s.area, s.settings.function_count, s.cursor.x, s.cursor.radius);
}

// ---- Drawing commands ---------------------------------------------------------------

void redraw_points(graphic_stage& s) {
  replace_title_text(s.layout, s.edit.legend.data(), s.layout.title_line.text.data(), s.background,
                     s.foreground);
  set_viewport(s.area.viewport);
  draw_section_points(s.area, s.settings, s.edit.table);
}

void draw_contours(graphic_stage& s, bool alone) {
  if (alone) clearviewport();
  draw_iso_lines(s.layout, s.area, s.settings, s.edit.table, s.edit.legend);
}

// The cursor's circle is taken off at its old place and the square at the
// function's column saved, so that the point move starts from a clean
// picture and the buffer always matches the cursor's place.
void move_point(graphic_stage& s) {
  const int16_t i = function_at_cursor(s);
  if (i < 0) return;
  cursor_state& c = s.cursor;
  hide_cursor(c);
  c.x = s.area.function_columns[static_cast<std::size_t>(i)];
  save_cursor_square(c);
  velocity_function& f = s.edit.table[static_cast<std::size_t>(i)];
  const velocity_function before = f;
  move_point_in_time(c.x, c.y, s.area, f, s.settings.window_time_start, s.settings.window_time_end,
                     c.image, s.box);
  record_edit(s.history, i, before, f);
  // With no pair near the cursor the move draws nothing: show the cursor at
  // the column it moved to. After a move it stands there already.
  circle(c.x, c.y, c.radius);
}

// The function view of function i, then of each function walked to, every
// one a visit of its own; returns the function shown last (walked tells
// whether the view walked at all).
int16_t visit_functions(graphic_stage& s, int16_t i, bool& walked) {
  const int16_t count = s.settings.function_count;
  function_walk walk{};
  for (;;) {
    walk.has_next = neighbour_function(s.area, count, i, 1) >= 0;
    walk.has_previous = neighbour_function(s.area, count, i, -1) >= 0;
    begin_visit(s.history, i);
    const function_exit how =
        function_editor(s.edit.table[static_cast<std::size_t>(i)], s.box, &s.history, &walk);
    end_visit(s.history);
    if (how == function_exit::quit) return i;
    i = neighbour_function(s.area, count, i, how == function_exit::next ? 1 : -1);
    walked = true;
  }
}

// F7: the function view, then the section screen drawn anew. After a walk
// the cursor stands on the column of the function shown last.
void edit_function(graphic_stage& s) {
  const int16_t first = function_at_cursor(s);
  bool walked = false;
  const int16_t last = first >= 0 ? visit_functions(s, first, walked) : first;
  setlinestyle(s.line_settings.linestyle, s.line_settings.upattern, s.line_settings.thickness);
  setcolor(s.foreground);
  draw_section_screen(s);
  if (!walked) return;
  set_viewport(s.area.viewport);
  s.cursor.x = s.area.function_columns[static_cast<std::size_t>(last)];
  show_cursor(s.cursor);
}

// ---- Write ---------------------------------------------------------------------------

void draw_footer(const graphic_stage& s) {
  char shown[fitted_text_capacity];
  fit_centred_text(s.layout.footer.text.data(), s.layout.footer.x, s.layout.screen.right, shown);
  outtextxy(s.layout.footer.x, s.layout.footer.y, shown);
}

// The footer's text replaced on the screen: the old one drawn over in the
// background colour, the new one drawn.
void show_footer(graphic_stage& s, std::string_view text) {
  set_viewport(s.layout.screen);
  settextjustify(center_text, center_text);
  setcolor(s.background);
  draw_footer(s);
  setcolor(s.foreground);
  set_text(s.layout.footer.text, text);
  draw_footer(s);
  set_viewport(s.area.viewport);
}

// F6; true when the table reached the file.
bool write_output(graphic_stage& s) {
  if (!output_is_open(s.edit.output)) return false;
  const bool written = write_output_table(s.edit.output, s.edit.table, s.settings.function_count,
                                          s.settings.output_format);
  if (written) {
    note_written(s.written, s.edit.table, s.settings.function_count);
  } else {
    note_output_failure();
  }
  compose_write_footer(s.settings, written, s.edit.footer);
  show_footer(s, text_of(s.edit.footer));
  return written;
}

// ---- Key loop -------------------------------------------------------------------------

// Before leaving with edits that no F6 wrote, when keys come from the
// window: the footer asks, and one key answers (a close of the window
// again reads as Q). Scripted runs leave at once. True when the view may
// be left.
bool may_leave(graphic_stage& s) {
  if (!keys_from_window()) return true;
  if (!has_unwritten_edits(s.written, s.edit.table, s.settings.function_count)) return true;
  withdraw_window_close();
  const bool can_write = output_is_open(s.edit.output);
  text_field<footer_capacity> question{};
  compose_leave_question(can_write, question);
  show_footer(s, text_of(question));
  const input_event input = read_input('Q');
  uint8_t code = input.is_pointer ? uint8_t{0xFF} : key_upper(input.key);
  if (code == 0) code = read_key('Q');  // an extended key: its scan code
  switch (leave_answer_of(code, can_write)) {
    case leave_answer::leave:
      return true;
    case leave_answer::write_then_leave:
      show_footer(s, text_of(s.edit.footer));
      return write_output(s);  // a failed write stays, its footer saying so
    case leave_answer::stay:
      break;
  }
  show_footer(s, text_of(s.edit.footer));
  return false;
}

void quit_view(graphic_stage& s) {
  if (!may_leave(s)) return;
  s.quit = true;
  free_cursor(s.cursor);
  closegraph();
}

void run_command(graphic_stage& s, section_command command) {
  if (run_cursor_command(s, command)) return;
  switch (command) {
    case section_command::help:
      section_help(s.area.char_height);
      break;
    case section_command::redraw_points:
      redraw_points(s);
      break;
    case section_command::iso_lines_over_points:
      draw_contours(s, false);
      break;
    case section_command::iso_lines_alone:
      draw_contours(s, true);
      break;
    case section_command::move_point:
      move_point(s);
      break;
    case section_command::print_copy:
      print_screen_copy(s.settings);
      break;
    case section_command::write_output:
      write_output(s);
      break;
    case section_command::edit_function:
      edit_function(s);
      break;
    case section_command::undo:
      if (undo_edit(s.history, s.edit.table) >= 0) redraw_points(s);
      break;
    case section_command::redo:
      if (redo_edit(s.history, s.edit.table) >= 0) redraw_points(s);
      break;
    case section_command::quit:
      quit_view(s);
      return;
    default:
      return;
  }
  set_viewport(s.area.viewport);
}

}  // namespace

void run_graphic_stage(section_edit& edit) {
  if (edit.settings == nullptr || !graphics_started()) return;
  graphic_stage s{edit, *edit.settings};
  enter_view(s);
  while (!s.quit) {
    show_section_caption(s.area, s.settings, s.cursor);
    settextstyle(small_font, horiz_dir, 0);
    const input_event input = read_input('Q');
    if (!input.is_pointer) {
      run_command(s, section_command_for(key_upper(input.key)));
      continue;
    }
    // A click places the cursor; a double click then opens the function there (F7).
    place_section_cursor(s.cursor, s.area, input.pointer);
    if (input.pointer.kind == pointer_kind::double_click)
      run_command(s, section_command::edit_function);
  }
}
