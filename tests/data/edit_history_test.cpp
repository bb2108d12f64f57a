// The undo history of a pass: steps taken back and made again in order
// across functions, edits that change nothing, the ring's capacity, and the
// bounds of a function view visit.
#include "data/edit_history.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// A function holding the one pair (time, 2000), its extremes fitted.
velocity_function at_time(float time) {
  velocity_function f;
  f.label = {'1', '0', '0', '\0'};
  f.pair_count = 1;
  f.pairs[0] = {time, 2000.0f};
  widen_extremes(f, f.pairs[0]);
  return f;
}

float time_of(const function_table& table, int index) {
  return table[static_cast<std::size_t>(index)].pairs[0].time;
}

// Sets function index of table to time and records the change.
bool edit(edit_history& h, function_table& table, int16_t index, float time) {
  velocity_function& f = table[static_cast<std::size_t>(index)];
  const velocity_function before = f;
  f = at_time(time);
  return record_edit(h, index, before, f);
}

struct history_fixture : ::testing::Test {
  edit_history history{};
  function_table table{};
  void SetUp() override {
    table[0] = at_time(100.0f);
    table[1] = at_time(200.0f);
  }
};

TEST_F(history_fixture, steps_are_undone_and_redone_in_order_across_functions) {
  ASSERT_TRUE(edit(history, table, 0, 110.0f));
  ASSERT_TRUE(edit(history, table, 1, 210.0f));
  ASSERT_TRUE(edit(history, table, 0, 120.0f));

  const struct {
    bool undo;
    int16_t index;  // the function changed, -1 for none
    float time_0, time_1;
  } steps[] = {
      {true, 0, 110.0f, 210.0f},  {true, 1, 110.0f, 200.0f},   {true, 0, 100.0f, 200.0f},
      {true, -1, 100.0f, 200.0f}, {false, 0, 110.0f, 200.0f},  {false, 1, 110.0f, 210.0f},
      {false, 0, 120.0f, 210.0f}, {false, -1, 120.0f, 210.0f},
  };
  int n = 0;
  for (const auto& s : steps) {
    const int16_t changed = s.undo ? undo_edit(history, table) : redo_edit(history, table);
    EXPECT_EQ(changed, s.index) << "step " << n;
    EXPECT_EQ(time_of(table, 0), s.time_0) << "step " << n;
    EXPECT_EQ(time_of(table, 1), s.time_1) << "step " << n;
    ++n;
  }
}

TEST_F(history_fixture, undo_brings_back_the_whole_record) {
  velocity_function& f = table[0];
  const velocity_function before = f;
  f.pairs[1] = {50.0f, 1500.0f};  // an insert that widens two extremes
  f.pair_count = 2;
  widen_extremes(f, f.pairs[1]);
  ASSERT_TRUE(record_edit(history, 0, before, f));
  ASSERT_EQ(undo_edit(history, table), 0);
  EXPECT_TRUE(same_function(table[0], before));
  EXPECT_EQ(table[0].time_min, 100.0f);
  EXPECT_EQ(table[0].velocity_min, 2000.0f);
}

TEST_F(history_fixture, an_edit_that_changed_nothing_or_lies_outside_the_table_is_no_step) {
  EXPECT_FALSE(edit(history, table, 0, 100.0f));
  EXPECT_FALSE(record_edit(history, -1, at_time(1.0f), at_time(2.0f)));
  EXPECT_FALSE(record_edit(history, max_functions, at_time(1.0f), at_time(2.0f)));
  EXPECT_EQ(history.kept, 0);
  EXPECT_EQ(undo_edit(history, table), -1);
  EXPECT_EQ(time_of(table, 0), 100.0f);
}

TEST_F(history_fixture, a_new_edit_drops_the_steps_that_could_be_redone) {
  edit(history, table, 0, 110.0f);
  edit(history, table, 0, 120.0f);
  undo_edit(history, table);
  undo_edit(history, table);
  ASSERT_TRUE(edit(history, table, 1, 250.0f));
  EXPECT_EQ(redo_edit(history, table), -1);
  EXPECT_EQ(time_of(table, 0), 100.0f);
  EXPECT_EQ(undo_edit(history, table), 1);
  EXPECT_EQ(time_of(table, 1), 200.0f);
  EXPECT_EQ(undo_edit(history, table), -1);
}

// Beyond the capacity the oldest steps drop: the table goes back only as far
// as the state after the dropped edits, and all kept steps can be redone.
TEST_F(history_fixture, a_full_ring_drops_the_oldest_steps) {
  constexpr int extra = 5;
  for (int k = 1; k <= edit_history_capacity + extra; ++k) {
    ASSERT_TRUE(edit(history, table, 0, static_cast<float>(1000 + k)));
  }
  int undone = 0;
  while (undo_edit(history, table) == 0) ++undone;
  EXPECT_EQ(undone, edit_history_capacity);
  EXPECT_EQ(time_of(table, 0), static_cast<float>(1000 + extra));
  int redone = 0;
  while (redo_edit(history, table) == 0) ++redone;
  EXPECT_EQ(redone, edit_history_capacity);
  EXPECT_EQ(time_of(table, 0), static_cast<float>(1000 + edit_history_capacity + extra));
}

// A visit of function 0: earlier steps are out of reach, its own are undone
// and redone on the visited function; afterwards the section view reaches
// all steps in order.
TEST_F(history_fixture, a_visit_reaches_only_its_own_steps) {
  edit(history, table, 1, 210.0f);
  edit(history, table, 0, 110.0f);
  begin_visit(history, 0);
  velocity_function& visited = table[0];
  EXPECT_FALSE(undo_visit_edit(history, visited));

  const velocity_function before = visited;
  visited = at_time(130.0f);
  ASSERT_TRUE(record_visit_edit(history, before, visited));
  EXPECT_TRUE(undo_visit_edit(history, visited));
  EXPECT_EQ(visited.pairs[0].time, 110.0f);
  EXPECT_FALSE(undo_visit_edit(history, visited));
  EXPECT_TRUE(redo_visit_edit(history, visited));
  EXPECT_EQ(visited.pairs[0].time, 130.0f);
  EXPECT_FALSE(redo_visit_edit(history, visited));
  end_visit(history);

  EXPECT_EQ(undo_edit(history, table), 0);
  EXPECT_EQ(time_of(table, 0), 110.0f);
  EXPECT_EQ(undo_edit(history, table), 0);
  EXPECT_EQ(undo_edit(history, table), 1);
  EXPECT_EQ(undo_edit(history, table), -1);
  EXPECT_EQ(time_of(table, 0), 100.0f);
  EXPECT_EQ(time_of(table, 1), 200.0f);
}

TEST_F(history_fixture, a_visit_cannot_redo_steps_undone_before_it) {
  edit(history, table, 0, 110.0f);
  undo_edit(history, table);
  begin_visit(history, 0);
  EXPECT_FALSE(redo_visit_edit(history, table[0]));
  EXPECT_EQ(time_of(table, 0), 100.0f);
  end_visit(history);
  EXPECT_EQ(redo_edit(history, table), 0);
  EXPECT_EQ(time_of(table, 0), 110.0f);
}

TEST_F(history_fixture, outside_a_visit_the_visit_calls_do_nothing) {
  edit(history, table, 0, 110.0f);
  EXPECT_FALSE(undo_visit_edit(history, table[0]));
  EXPECT_FALSE(record_visit_edit(history, table[0], at_time(1.0f)));
  EXPECT_EQ(history.kept, 1);
  EXPECT_EQ(time_of(table, 0), 110.0f);
}

// A visit that fills the ring: its first steps drop out with the oldest,
// and undo stops at its oldest kept step.
TEST_F(history_fixture, a_visit_in_a_full_ring_keeps_its_bounds) {
  for (int k = 1; k <= edit_history_capacity - 2; ++k)
    edit(history, table, 1, static_cast<float>(k));
  begin_visit(history, 0);
  velocity_function& visited = table[0];
  for (int k = 1; k <= 5; ++k) {
    const velocity_function before = visited;
    visited = at_time(static_cast<float>(500 + k));
    ASSERT_TRUE(record_visit_edit(history, before, visited));
  }
  int undone = 0;
  while (undo_visit_edit(history, visited)) ++undone;
  EXPECT_EQ(undone, 5);
  EXPECT_EQ(visited.pairs[0].time, 100.0f);
  end_visit(history);
  EXPECT_EQ(undo_edit(history, table), 1);
  EXPECT_EQ(time_of(table, 1), static_cast<float>(edit_history_capacity - 3));
}

TEST(same_function, compares_label_count_extremes_and_pairs_in_use_bit_for_bit) {
  const velocity_function base = at_time(100.0f);
  velocity_function unused_slot = base;
  unused_slot.pairs[7] = {1.0f, 2.0f};
  EXPECT_TRUE(same_function(base, unused_slot));

  velocity_function nan_time = base;
  nan_time.pairs[0].time = std::numeric_limits<float>::quiet_NaN();
  EXPECT_TRUE(same_function(nan_time, nan_time));

  velocity_function label = base;
  label.label[0] = '2';
  velocity_function count = base;
  count.pair_count = 2;
  velocity_function extreme = base;
  extreme.time_max = 101.0f;
  velocity_function velocity = base;
  velocity.pairs[0].velocity = 2000.5f;
  velocity_function zero = at_time(0.0f);
  velocity_function minus_zero = zero;
  minus_zero.pairs[0].time = -0.0f;
  for (const velocity_function* other : {&label, &count, &extreme, &velocity}) {
    EXPECT_FALSE(same_function(base, *other));
  }
  EXPECT_FALSE(same_function(zero, minus_zero));
}

}  // namespace
