// The question before leaving with edits not written: which tables count as
// edited, what a key answers, and that the question fits the footer line of
// every adapter whole.
#include "section/leave_question.h"

#include <gtest/gtest.h>

#include <cstring>

#include "pc/graphics.h"
#include "pc/keyboard.h"
#include "section/plot/fitted_text.h"
#include "section/section_layout.h"
#include "section_screen.h"

namespace {

// Two labelled functions with the same three pairs: times 0, 500, 1000 and velocities 1500, 1600,
// 1700. The table is value-initialised, so entries past the second start out zero or at their
// defaults.
function_table two_functions() {
  function_table table{};
  for (int i = 0; i < 2; ++i) {
    velocity_function& f = table[static_cast<std::size_t>(i)];
    set_text(f.label, i == 0 ? "100" : "200");
    for (int k = 0; k < 3; ++k) {
      const velocity_pair p{500.0f * static_cast<float>(k),
                            1500.0f + 100.0f * static_cast<float>(k)};
      f.pairs[static_cast<std::size_t>(f.pair_count++)] = p;
      widen_extremes(f, p);
    }
  }
  return table;
}

// Each check edits its own copy of the table and compares it with what note_written last recorded,
// so a failure points at one kind of edit.
TEST(LeaveQuestion, EditsNotWrittenAreWhatAWriteWouldChange) {
  const function_table read = two_functions();
  written_table written;
  note_written(written, read, 2);
  EXPECT_FALSE(has_unwritten_edits(written, read, 2));

  function_table moved = read;
  moved[1].pairs[1].time = 1000.5f;
  EXPECT_TRUE(has_unwritten_edits(written, moved, 2));
  // Moved back: none, though the extremes took the move in.
  moved[1].pairs[1].time = 500.0f;
  // An extreme only widens, so a pair moved out to 1000.5 and back leaves time_max above the 1000
  // on record. That alone must not raise the question.
  moved[1].time_max = 1000.5f;
  EXPECT_FALSE(has_unwritten_edits(written, moved, 2));

  function_table emptied = read;
  emptied[0].pair_count = 0;
  EXPECT_TRUE(has_unwritten_edits(written, emptied, 2));
  // Entries past the count and pairs past a function's count do not count.
  function_table stale = read;
  stale[2].pair_count = 7;
  stale[0].pairs[5].time = 99.0f;
  EXPECT_FALSE(has_unwritten_edits(written, stale, 2));

  // Recording again makes the moved table the new baseline; the quarter step from 1700 to 1700.25
  // must then count as an edit.
  note_written(written, moved, 2);
  moved[1].pairs[2].velocity = 1700.25f;
  EXPECT_TRUE(has_unwritten_edits(written, moved, 2));
  float negative_zero = -0.0f;
  function_table sign = read;
  // 0.0f and -0.0f are equal under ==, so only a comparison of the stored bits can tell this time
  // from the one on record.
  std::memcpy(&sign[0].pairs[0].time, &negative_zero, sizeof negative_zero);
  note_written(written, read, 2);
  EXPECT_TRUE(has_unwritten_edits(written, sign, 2)) << "bit for bit";
}

// Without an output F6 is a key like the others and stays. Small 'q' stays too.
TEST(LeaveQuestion, AnswerOfEveryKey) {
  for (bool can_write : {true, false}) {
    for (int code = 0; code < 256; ++code) {
      leave_answer expected = leave_answer::stay;
      if (code == 'Q') expected = leave_answer::leave;
      if (code == key_code(scan_code::f6) && can_write) expected = leave_answer::write_then_leave;
      EXPECT_EQ(leave_answer_of(static_cast<uint8_t>(code), can_write), expected)
          << code << (can_write ? " with" : " without") << " an output";
    }
  }
  // Page Down arrives with the same code as a capital Q, so it also leaves.
  EXPECT_EQ(key_code(scan_code::page_down), 'Q');
}

TEST(LeaveQuestion, FitsTheFooterOfEveryAdapter) {
  for (int16_t driver : {driver_cga, driver_egavga, driver_hercules}) {
    for (bool can_write : {true, false}) {
      SCOPED_TRACE(driver);
      // The layout is worked out for the adapter in use, so the screen has to be started first.
      start_screen(driver);
      run_settings settings;
      settings.window_time_start = 0.0f;
      settings.window_time_end = 4000.0f;
      plot_layout layout;
      section_plot_area area;
      readout_box box;
      layout_section_view(settings, function_table{}, layout, area, box);
      text_field<footer_capacity> question{};
      compose_leave_question(can_write, question);
      EXPECT_NE(std::string(question.data()).find(can_write ? "F6" : "none"), std::string::npos);
      char shown[fitted_text_capacity];
      fit_centred_text(question.data(), layout.footer.x, layout.screen.right, shown);
      // Had the text been shortened to fit between the footer's start and the screen's right edge,
      // it would differ from the question.
      EXPECT_STREQ(shown, question.data());
      closegraph();
    }
  }
}

}  // namespace
