// The function editor: one velocity function in the function view, worked
// with the cursor until Q. The function is changed in place; the readout box
// is the section editor's own record, of which only the time and the
// velocity are written.
#include "funcedit/function_editor.h"

#include "data/edit_history.h"
#include "funcedit/function_caption.h"
#include "funcedit/function_help.h"
#include "funcedit/function_keys.h"
#include "funcedit/function_view.h"
#include "funcedit/interval_curve.h"
#include "funcedit/pair_edit.h"
#include "pc/graphics.h"
#include "pc/keyboard.h"
#include "section/plot/cursor.h"
#include "section/plot/plot_frame.h"
#include "section/plot/screen_copy.h"

namespace {

// F4 inserts only below this many pairs, one below the capacity of 50.
constexpr int16_t insert_pair_limit = 49;

struct function_session {
  velocity_function& function;
  readout_box& box;
  plot_layout layout{};
  function_plot_area area{};
  cursor_state cursor{};
  edit_history* history = nullptr;  // the pass's history, or none
  function_walk walk{};             // neighbours and the interval curve's toggle
  function_exit exit = function_exit::quit;
};

// The function's curve, and the interval curve over it while it is on.
void draw_curves(function_session& s) {
  draw_function_curve(s.layout, s.area, s.function);
  if (s.walk.interval_curve) draw_interval_curve(s.area, s.function);
}

void open_view(function_session& s) {
  set_text(s.layout.footer.text, " ");
  layout_function_view(s.function, s.layout, s.area);
  draw_plot_frame(s.layout);
  draw_curves(s);
  place_cursor(s.cursor, s.area.char_width);
}

// The curve, then the cursor over it, with its square saved anew.
void redraw(function_session& s) {
  draw_curves(s);
  show_cursor(s.cursor);
}

// Records the change of an insert or delete as a step of the visit.
void note_edit(function_session& s, const velocity_function& before) {
  if (s.history != nullptr) record_visit_edit(*s.history, before, s.function);
}

// F3 (delete) or F4 (insert) at the cursor, recorded, then the redraw of F2.
void edit_at_cursor(function_session& s, function_command command) {
  const velocity_function before = s.function;
  if (command == function_command::delete_pairs) {
    delete_pairs_in_box(s.function, s.cursor.x, s.cursor.y, s.area, s.cursor.radius);
  } else {
    insert_pair(s.function, s.cursor.x, s.cursor.y, s.area);
  }
  note_edit(s, before);
  redraw(s);
}

// Ctrl+Z and Ctrl+Y: a step of this visit taken back or made again, then
// the redraw of F2.
void undo_or_redo(function_session& s, bool undo) {
  if (s.history == nullptr) return;
  edit_history& h = *s.history;
  const bool changed = undo ? undo_visit_edit(h, s.function) : redo_visit_edit(h, s.function);
  if (changed) redraw(s);
}

// The values at the cursor in the readout box.
void show_cursor_values(function_session& s) {
  s.box.time = function_time_at(s.area, s.function, s.cursor.y);
  s.box.velocity = function_velocity_at(s.area, s.function, s.cursor.x);
  show_readout(s.box);
  set_viewport(s.area.viewport);
}

// One step by letter, then the values at the cursor in the readout box,
// whether or not the cursor moved.
void step_cursor(function_session& s, char direction) {
  cursor_state& c = s.cursor;
  move_cursor(cursor_limit_for(direction, s.area), c.x, c.y, c.radius, c.image, direction);
  show_cursor_values(s);
}

// F8: the interval curve on or off, then the redraw of F2.
void toggle_interval_curve(function_session& s) {
  s.walk.interval_curve = !s.walk.interval_curve;
  redraw(s);
}

// A walk towards a neighbour that exists leaves the view (false); towards
// none it does nothing.
bool walk_to(function_session& s, function_exit towards) {
  const bool exists = towards == function_exit::next ? s.walk.has_next : s.walk.has_previous;
  if (!exists) return true;
  s.exit = towards;
  free_cursor(s.cursor);
  return false;
}

// Runs the command of one key; false when the editor is to be left.
bool run_key(function_session& s, const function_key& key) {
  switch (key.command) {
    case function_command::cursor_step:
      step_cursor(s, key.direction);
      break;
    case function_command::help:
      function_help(s.area.char_height);
      break;
    case function_command::redraw:
      redraw(s);
      break;
    case function_command::delete_pairs:
      if (s.function.pair_count >= 1) edit_at_cursor(s, key.command);
      break;
    case function_command::insert_pair:
      if (s.function.pair_count < insert_pair_limit) edit_at_cursor(s, key.command);
      break;
    case function_command::undo:
    case function_command::redo:
      undo_or_redo(s, key.command == function_command::undo);
      break;
    case function_command::print_copy:
      print_screen_copy(s.function);
      set_viewport(s.area.viewport);
      break;
    case function_command::interval_curve:
      toggle_interval_curve(s);
      break;
    case function_command::next_function:
      return walk_to(s, function_exit::next);
    case function_command::previous_function:
      return walk_to(s, function_exit::previous);
    case function_command::leave:
      free_cursor(s.cursor);
      return false;
    case function_command::none:
      break;
  }
  return true;
}

}  // namespace

function_exit function_editor(velocity_function& function, readout_box& box, edit_history* history,
                              function_walk* walk) {
  function_session session{function, box};
  session.history = history;
  if (walk != nullptr) session.walk = *walk;
  open_view(session);
  bool going_on = true;
  while (going_on) {
    show_function_caption(session.function, session.area, session.cursor);
    settextstyle(small_font, horiz_dir, 0);
    const input_event input = read_input('Q', true);
    if (input.is_pointer) {  // a click or drag places the cursor, as the arrow keys would
      place_function_cursor(session.cursor, session.area, input.pointer);
      show_cursor_values(session);
      continue;
    }
    if (input.wheel != 0) {  // a notch of the wheel walks as Ctrl+Right or Ctrl+Left
      going_on = walk_to(session, input.wheel > 0 ? function_exit::next : function_exit::previous);
      continue;
    }
    going_on = run_key(session, function_key_for_read(input.key));
  }
  if (walk != nullptr) walk->interval_curve = session.walk.interval_curve;
  return session.exit;
}
