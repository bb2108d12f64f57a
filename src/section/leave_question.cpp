// Edits not written, and the question asked before leaving with them.
#include "section/leave_question.h"

#include <cstring>

#include "data/text_field.h"
#include "pc/keyboard.h"

namespace {

bool same_bits(float a, float b) {
  // Comparing bytes makes 0.0 and -0.0 count as different, while a NaN equals an identical NaN;
  // the == operator would decide both the other way.
  return std::memcmp(&a, &b, sizeof a) == 0;
}

bool same_written_content(const velocity_function& a, const velocity_function& b) {
  if (text_of(a.label) != text_of(b.label)) return false;
  const int n = pairs_in_use(a);
  // With equal counts, n bounds the pairs in use of both functions, so the loop never compares a
  // pair that only one of them uses.
  if (n != pairs_in_use(b)) return false;
  for (int k = 0; k < n; ++k) {
    const velocity_pair& p = a.pairs[static_cast<std::size_t>(k)];
    const velocity_pair& q = b.pairs[static_cast<std::size_t>(k)];
    if (!same_bits(p.time, q.time) || !same_bits(p.velocity, q.velocity)) return false;
  }
  return true;
}

}  // namespace

void note_written(written_table& written, const function_table& table, int16_t count) {
  written.table = table;
  written.count = count;
}

bool has_unwritten_edits(const written_table& written, const function_table& table, int16_t count) {
  // A differing count is an edit in itself; past this test, one loop bound serves both tables.
  if (count != written.count) return true;
  for (int i = 0; i < functions_in_use(count); ++i) {
    const std::size_t at = static_cast<std::size_t>(i);
    if (!same_written_content(written.table[at], table[at])) return true;
  }
  return false;
}

void compose_leave_question(bool can_write, text_field<footer_capacity>& footer) {
  set_text(footer,
           can_write
               ? "EDITS NOT WRITTEN: F6 writes them, Q leaves without them, any other key stays"
               : "EDITS NOT WRITTEN, output none: Q leaves without them, any other key stays");
}

leave_answer leave_answer_of(uint8_t code, bool can_write) {
  if (code == 'Q') return leave_answer::leave;
  // Without an output, F6 falls through to stay, so the key that normally writes cannot drop the
  // edits.
  if (code == key_code(scan_code::f6) && can_write) return leave_answer::write_then_leave;
  return leave_answer::stay;
}
