// Terminal escape sequences and the PC scan codes they stand for.
#include "pc/console_keys.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct sequence_case {
  const char* seq;
  int scan;  // -1: a whole sequence that names no PC key
};

TEST(console_keys, sequences_of_common_terminals_give_pc_scan_codes) {
  const sequence_case cases[] = {
      {"\x1b[A", 0x48},
      {"\x1b[B", 0x50},
      {"\x1b[C", 0x4D},
      {"\x1b[D", 0x4B},
      {"\x1bOA", 0x48},
      {"\x1bOD", 0x4B},
      {"\x1b[1;2A", 0x48},
      {"\x1b[a", 0x48},
      {"\x1b[H", 0x47},
      {"\x1b[F", 0x4F},
      {"\x1b[1~", 0x47},
      {"\x1b[4~", 0x4F},
      {"\x1b[2~", 0x52},
      {"\x1b[3~", 0x53},
      {"\x1b[5~", 0x49},
      {"\x1b[6~", 0x51},
      {"\x1bOP", 0x3B},
      {"\x1bOS", 0x3E},
      {"\x1b[11~", 0x3B},
      {"\x1b[[A", 0x3B},
      {"\x1b[[E", 0x3F},
      {"\x1b[15~", 0x3F},
      {"\x1b[17~", 0x40},
      {"\x1b[18~", 0x41},
      {"\x1b[21~", 0x44},
      {"\x1b[1;2P", 0x54},
      {"\x1b[1;2R", 0x56},
      {"\x1b[1;2S", 0x57},
      {"\x1b[13;2~", 0x56},
      {"\x1b[17;2~", 0x59},
      {"\x1b[21;2~", 0x5D},
      {"\x1b[25~", 0x56},  // Shift+F3 sent as F13
      {"\x1b[26~", 0x57},
      {"\x1b[34~", 0x5D},
      {"\x1b[23~", 0x85},
      {"\x1b[24~", 0x86},
      {"\x1b[Z", 0x0F},
      {"\x1b[1;5A", 0x48},
      {"\x1b[99~", -1},
      {"\x1b[E", -1},
      {"\x1bx", -1},
      {"\x1b[200~", -1},
      // Ctrl with the right and left arrows: codes of their own (xterm,
      // rxvt); Ctrl with Up, Shift with Right, and rxvt's Shift+Right do not.
      {"\x1b[1;5C", 0x74},
      {"\x1b[1;5D", 0x73},
      {"\x1b[1;6C", 0x74},
      {"\x1bOc", 0x74},
      {"\x1bOd", 0x73},
      {"\x1b[1;2C", 0x4D},
      {"\x1b[c", 0x4D},
      {"\x1b[1;5B", 0x50},
      {"\x1bOa", 0x48},
  };
  for (const sequence_case& c : cases) {
    SCOPED_TRACE(std::string(c.seq + 1));
    EXPECT_EQ(key_sequence_state(c.seq), sequence_state::complete);
    EXPECT_EQ(key_sequence_scan_code(c.seq), c.scan);
  }
}

TEST(console_keys, a_sequence_is_whole_only_at_its_final_byte) {
  for (const char* prefix :
       {"\x1b", "\x1b[", "\x1b[1", "\x1b[15", "\x1b[1;", "\x1b[1;2", "\x1bO", "\x1b[["}) {
    SCOPED_TRACE(std::string(prefix + 1));
    EXPECT_EQ(key_sequence_state(prefix), sequence_state::incomplete);
    EXPECT_EQ(key_sequence_scan_code(prefix), -1);
  }
  EXPECT_EQ(key_sequence_state("\x1b[A~"), sequence_state::invalid);     // bytes after the final
  EXPECT_EQ(key_sequence_state("\x1b[1\x01"), sequence_state::invalid);  // a control byte inside
  EXPECT_EQ(key_sequence_state("\x1b[[AB"), sequence_state::invalid);
  EXPECT_EQ(key_sequence_state("\x1b[" + std::string(20, '1')), sequence_state::invalid);
}

TEST(console_keys, backspace_gives_the_pc_code) {
  EXPECT_EQ(terminal_byte_code(127), 8);
  EXPECT_EQ(terminal_byte_code('\r'), '\r');
  EXPECT_EQ(terminal_byte_code(0xE4), 0xE4);
}

}  // namespace
