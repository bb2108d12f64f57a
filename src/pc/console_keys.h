#pragma once
// Terminal key sequences turned into PC key codes. A terminal sends an
// arrow, a function key or a key of the editing block as an escape sequence;
// a PC keyboard gives 0 and a scan code for the same key. These functions
// decide when a sequence is whole and which scan code it stands for.
#include <cstdint>
#include <string_view>

constexpr int key_sequence_capacity = 16;  // longer sequences are dropped whole

enum class sequence_state { incomplete, complete, invalid };

// seq starts with the escape character and holds the bytes read after it.
sequence_state key_sequence_state(std::string_view seq);

// Scan code of a complete sequence, or -1 when it names no PC key.
int key_sequence_scan_code(std::string_view seq);

// PC code of a single byte typed on the terminal: Backspace (127) gives 8,
// as the PC's Backspace key does; every other byte is its own code.
constexpr uint8_t terminal_byte_code(uint8_t byte) {
  return byte == 127 ? 8 : byte;
}
