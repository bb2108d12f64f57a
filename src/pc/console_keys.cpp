// Escape sequences of xterm-like terminals, the Linux console and rxvt,
// mapped to PC scan codes.
#include "pc/console_keys.h"

#include <array>

#include "pc/keyboard.h"

namespace {

constexpr char escape = '\x1b';
constexpr int shift_tab_code = 0x0F;
constexpr int ctrl_right_code = 0x74, ctrl_left_code = 0x73;
constexpr int f11_code = 0x85, f12_code = 0x86, shift_f11_code = 0x87, shift_f12_code = 0x88;

constexpr int code(scan_code c) {
  return static_cast<int>(c);
}

bool is_parameter(char c) {
  return c >= 0x30 && c <= 0x3F;
}
bool is_intermediate(char c) {
  return c >= 0x20 && c <= 0x2F;
}
bool is_final(char c) {
  return c >= 0x40 && c <= 0x7E;
}

// Bytes from index start on: parameters and intermediates, then a final.
sequence_state body_state(std::string_view seq, std::size_t start) {
  for (std::size_t i = start; i < seq.size(); ++i) {
    char c = seq[i];
    if (is_final(c))
      return i + 1 == seq.size() ? sequence_state::complete : sequence_state::invalid;
    if (!is_parameter(c) && !is_intermediate(c)) return sequence_state::invalid;
  }
  return sequence_state::incomplete;
}

// The numbers of a parameter text such as "15;2": first and modifier.
struct parameters {
  int first = 1;
  int modifier = 1;
};

parameters parse_parameters(std::string_view text) {
  std::array<int, 2> values{-1, -1};
  std::size_t index = 0;
  for (char c : text) {
    if (c == ';') {
      if (++index >= values.size()) break;
    } else if (c >= '0' && c <= '9') {
      int v = values[index] < 0 ? 0 : values[index];
      values[index] = v >= 1000 ? v : v * 10 + (c - '0');
    }
  }
  parameters p;
  if (values[0] >= 0) p.first = values[0];
  if (values[1] >= 0) p.modifier = values[1];
  return p;
}

bool shifted(const parameters& p) {
  return p.modifier > 1 && ((p.modifier - 1) & 1) != 0;
}

bool with_ctrl(const parameters& p) {
  return p.modifier > 1 && ((p.modifier - 1) & 4) != 0;
}

// Ctrl with the right or left arrow has codes of its own on a PC (xterm
// sends "ESC [ 1 ; 5 C", rxvt "ESC O c"); Ctrl with the other keys gives
// the plain key.
int ctrl_arrow(int scan) {
  if (scan == code(scan_code::right)) return ctrl_right_code;
  if (scan == code(scan_code::left)) return ctrl_left_code;
  return scan;
}

int function_key(int index, bool shift) {  // index 0 for F1
  if (index < 10) return (shift ? code(scan_code::shift_f1) : code(scan_code::f1)) + index;
  if (index == 10) return shift ? shift_f11_code : f11_code;
  return shift ? shift_f12_code : f12_code;
}

// Final letters shared by CSI and SS3 sequences.
int letter_key(char final, bool shift) {
  switch (final) {
    case 'A':
    case 'a':
      return code(scan_code::up);
    case 'B':
    case 'b':
      return code(scan_code::down);
    case 'C':
    case 'c':
      return code(scan_code::right);
    case 'D':
    case 'd':
      return code(scan_code::left);
    case 'H':
      return code(scan_code::home);
    case 'F':
      return code(scan_code::end);
    case 'P':
    case 'Q':
    case 'R':
    case 'S':
      return function_key(final - 'P', shift);
    case 'Z':
      return shift_tab_code;
    default:
      return -1;
  }
}

// "ESC [ n ~" keys: the editing block and the function keys.
int tilde_key(const parameters& p) {
  bool shift = shifted(p);
  switch (p.first) {
    case 1:
    case 7:
      return code(scan_code::home);
    case 2:
      return code(scan_code::insert);
    case 3:
      return code(scan_code::del);
    case 4:
    case 8:
      return code(scan_code::end);
    case 5:
      return code(scan_code::page_up);
    case 6:
      return code(scan_code::page_down);
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
      return function_key(p.first - 11, shift);
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
      return function_key(p.first - 12, shift);
    case 23:
      return function_key(10, shift);
    case 24:
      return function_key(11, shift);
    // vt220 and the Linux console send Shift+F3 to Shift+F10 as F13 to F20.
    case 25:
    case 26:
      return code(scan_code::shift_f3) + (p.first - 25);
    case 28:
    case 29:
      return code(scan_code::shift_f5) + (p.first - 28);
    case 31:
    case 32:
    case 33:
    case 34:
      return code(scan_code::shift_f7) + (p.first - 31);
    default:
      return -1;
  }
}

int csi_key(std::string_view seq) {
  if (seq.size() == 4 && seq[2] == '[') {  // Linux console F1 to F5
    char c = seq[3];
    return c >= 'A' && c <= 'E' ? function_key(c - 'A', false) : -1;
  }
  char final = seq.back();
  parameters p = parse_parameters(seq.substr(2, seq.size() - 3));
  if (final == '~' || final == '$' || final == '^') return tilde_key(p);
  const int scan = letter_key(final, shifted(p));
  return with_ctrl(p) ? ctrl_arrow(scan) : scan;
}

}  // namespace

sequence_state key_sequence_state(std::string_view seq) {
  if (seq.empty() || seq[0] != escape) return sequence_state::invalid;
  if (seq.size() > static_cast<std::size_t>(key_sequence_capacity)) return sequence_state::invalid;
  if (seq.size() == 1) return sequence_state::incomplete;
  if (seq[1] == '[') {
    if (seq.size() >= 3 && seq[2] == '[') {
      if (seq.size() == 3) return sequence_state::incomplete;
      return seq.size() == 4 ? sequence_state::complete : sequence_state::invalid;
    }
    return body_state(seq, 2);
  }
  if (seq[1] == 'O') return body_state(seq, 2);
  // Escape and one more byte: a key typed with Alt.
  return seq.size() == 2 ? sequence_state::complete : sequence_state::invalid;
}

int key_sequence_scan_code(std::string_view seq) {
  if (key_sequence_state(seq) != sequence_state::complete) return -1;
  if (seq[1] == '[') return csi_key(seq);
  if (seq[1] == 'O') {
    parameters p = parse_parameters(seq.substr(2, seq.size() - 3));
    const char final = seq.back();
    const int scan = letter_key(final, shifted(p));
    const bool rxvt_ctrl = final == 'c' || final == 'd';
    return with_ctrl(p) || rxvt_ctrl ? ctrl_arrow(scan) : scan;
  }
  return -1;
}
