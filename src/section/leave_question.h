#pragma once
// The question the section view asks before it leaves with edits that no
// F6 has written: the table as last written (or as read), the test for
// edits not written since, the question's footer and the answer of a key.
#include <cstdint>

#include "data/velocity_function.h"
#include "section/plot/plot_layout.h"

// The table as the last F6 wrote it, or as the pass read it.
struct written_table {
  function_table table{};
  int16_t count = 0;
};

// Takes the table as it is now as the written one.
void note_written(written_table& written, const function_table& table, int16_t count);

// True when a function of the table differs from the written one in what
// a write would put in the file: its label or its pairs in use, bit for
// bit (extremes do not count). Undoing back to the written state leaves
// none.
bool has_unwritten_edits(const written_table& written, const function_table& table, int16_t count);

// The footer that asks. can_write is false for the output "none", and the
// question then says that nothing can be written.
void compose_leave_question(bool can_write, text_field<footer_capacity>& footer);

enum class leave_answer : uint8_t { write_then_leave, leave, stay };

// The answer of one key: an upper-cased code, an extended key by its scan
// code. F6 (or "@") writes when there is an output; Q, PgDn (its scan code
// is "Q") and the window's close again (which reads as Q) leave without the
// edits; any other key stays.
leave_answer leave_answer_of(uint8_t code, bool can_write);
