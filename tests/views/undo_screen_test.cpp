// Undo and redo on the screen: after Ctrl+Z or Ctrl+Y each view looks as
// after its F2, with the function as the step left it; edits refused or
// without effect leave no step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/edit_history.h"
#include "funcedit/function_editor.h"
#include "section/graphic_stage.h"
#include "views/function_screen.h"
#include "views/pair_edit_fixture.h"

namespace {

const std::string undo = "\x1a";
const std::string redo = "\x19";

// ---- Section view ---------------------------------------------------------------

// The graphic stage of one pass over one function: label 41 on column 52,
// within reach of the cursor at (50, 50); its first pair at the given time,
// on row time / 10 + 9 of the VGA plot, and a second pair when given.
struct section_run {
  run_settings settings;
  section_edit edit;
  std::vector<uint8_t> screen;

  section_run(float time, const std::string& keys, float second_time = -1.0f) {
    settings.window_time_start = 0.0f;
    settings.window_time_end = 4070.0f;
    edit.settings = &settings;
    velocity_function& f = edit.table[0];
    set_text(f.label, "41");
    f.pairs[0] = {time, 2000.0f};
    f.pairs[1] = {second_time, 2500.0f};
    f.pair_count = second_time < 0.0f ? 1 : 2;
    for (int i = 0; i < f.pair_count; ++i) widen_extremes(f, f.pairs[static_cast<std::size_t>(i)]);
    settings.function_count = 1;
    test_install_machine(keys, driver_egavga);
    run_graphic_stage(edit);
    screen = screen_pixels();
  }
};

TEST(undo_screen, section_view_undo_and_redo_redraw_as_f2) {
  // F4 on the pair at 410 ms, ten rows down to 510 ms, put down.
  const std::string move = ">DW";
  const section_run as_read(410.0f, "<");
  const section_run moved(510.0f, "<");

  const section_run undone(410.0f, move + undo);
  EXPECT_EQ(undone.edit.table[0].pairs[0].time, 410.0f);
  EXPECT_EQ(undone.screen, as_read.screen);

  const section_run redone(410.0f, move + undo + redo);
  EXPECT_EQ(redone.edit.table[0].pairs[0].time, 510.0f);
  EXPECT_EQ(redone.screen, moved.screen);
}

TEST(undo_screen, section_view_undo_with_nothing_to_undo_draws_nothing) {
  const section_run entry(410.0f, "");
  const section_run with_keys(410.0f, undo + redo);
  EXPECT_EQ(with_keys.screen, entry.screen) << "cursor circle still there, no redraw";
}

// An edit in the function view (F7, F4 there between the two pairs, Q) is
// a step of the pass: Ctrl+Z in the section view takes it back and redraws
// as F2, so the inserted pair's marker goes.
TEST(undo_screen, section_view_undoes_the_function_views_edit) {
  const section_run as_read(410.0f, "<", 3000.0f);
  const section_run inserted(410.0f, "A>q", 3000.0f);
  ASSERT_EQ(inserted.edit.table[0].pair_count, 3);
  const section_run undone(410.0f, "A>q" + undo, 3000.0f);
  EXPECT_EQ(undone.edit.table[0].pair_count, 2);
  EXPECT_EQ(undone.screen, as_read.screen);
}

// ---- Function view --------------------------------------------------------------

struct function_run {
  velocity_function function;
  edit_history history{};
  std::vector<uint8_t> screen;

  function_run(const velocity_function& f, const std::string& keys) : function(f) {
    open_test_screen(keys);
    readout_box box;
    begin_visit(history, 0);
    function_editor(function, box, &history);
    end_visit(history);
    screen = screen_pixels();
  }
};

// 0..4000 ms and 1000..3000; 10 right and 10 down of the cursor's (50, 50)
// lies on no pair.
const velocity_function two_pairs = function_of({{0, 1000}, {4000, 3000}});
const std::string to_spot = "RD";

TEST(undo_screen, function_view_undo_and_redo_redraw_as_f2) {
  const function_run as_read(two_pairs, to_spot + "<q");
  const function_run inserted(two_pairs, to_spot + ">q");
  ASSERT_EQ(inserted.function.pair_count, 3);

  const function_run undone(two_pairs, to_spot + ">" + undo + "q");
  EXPECT_TRUE(same_function(undone.function, two_pairs));
  EXPECT_EQ(undone.screen, as_read.screen);

  const function_run redone(two_pairs, to_spot + ">" + undo + redo + "q");
  EXPECT_TRUE(same_function(redone.function, inserted.function));
  EXPECT_EQ(redone.screen, inserted.screen);

  // A delete of the inserted pair, undone: the insert is back.
  const function_run delete_undone(two_pairs, to_spot + ">=" + undo + "q");
  EXPECT_TRUE(same_function(delete_undone.function, inserted.function));
  EXPECT_EQ(delete_undone.screen, inserted.screen);
}

TEST(undo_screen, refused_and_empty_edits_leave_no_step) {
  const struct {
    const char* name;
    velocity_function function;
    std::string keys;
  } cases[] = {
      {"F4 at 49 pairs", function_of_count(49), ">"},
      {"F3 without pairs", velocity_function{}, "="},
      {"F3 over an empty spot with fitting extremes", two_pairs, to_spot + "="},
  };
  for (const auto& c : cases) {
    const function_run r(c.function, c.keys + undo + "q");
    EXPECT_EQ(r.history.kept, 0) << c.name;
    EXPECT_TRUE(same_function(r.function, c.function)) << c.name;
  }
}

// An F3 over an empty spot that narrows extremes left wider by a moved pair
// changes the axis: it is a step, and undo brings the wider axis back.
TEST(undo_screen, f3_that_narrows_the_extremes_is_a_step) {
  velocity_function wide = two_pairs;
  wide.time_max = 5000.0f;
  const function_run r(wide, to_spot + "=" + undo + "q");
  EXPECT_EQ(r.history.kept, 1);
  EXPECT_TRUE(same_function(r.function, wide));
}

TEST(undo_screen, without_a_history_the_keys_do_nothing) {
  const function_run reference(two_pairs, to_spot + ">q");
  open_test_screen(to_spot + ">" + undo + "q");
  velocity_function f = two_pairs;
  readout_box box;
  function_editor(f, box);
  EXPECT_TRUE(same_function(f, reference.function));
  EXPECT_EQ(screen_pixels(), reference.screen);
}

}  // namespace
