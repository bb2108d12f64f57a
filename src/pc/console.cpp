// The text console: output to standard output (or captured), one input
// buffer for lines and keys (standard input, or a script), and on a
// terminal the line editor and raw-mode key reads.
#include "pc/console.h"

#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cwchar>
#include <string>

#include "pc/console_tty.h"
#include "pc/test_hooks.h"

namespace {

// ---- Input: one buffer read in order by lines and keys ----

struct input_state {
  bool scripted = false;  // a test script replaces standard input
  std::string script;
  std::size_t script_pos = 0;
  std::array<char, 4096> buffer{};  // bytes read from standard input, not yet used
  std::size_t head = 0, tail = 0;
  bool at_end = false;    // end of input seen: every later read ends at once
  int pending_scan = -1;  // second code of an extended key from the terminal
};

input_state input;

bool stdin_is_terminal() {
  return !input.scripted && isatty(STDIN_FILENO);
}

bool buffer_empty() {
  return input.scripted ? input.script_pos >= input.script.size() : input.head >= input.tail;
}

void refill_buffer() {
  for (;;) {
    ssize_t n = read(STDIN_FILENO, input.buffer.data(), input.buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      input.at_end = true;
      return;
    }
    input.head = 0;
    input.tail = static_cast<std::size_t>(n);
    return;
  }
}

// Next input byte (0 to 255), or -1 at end of input.
int next_byte() {
  if (input.at_end) return -1;
  if (input.scripted) {
    if (input.script_pos < input.script.size())
      return static_cast<unsigned char>(input.script[input.script_pos++]);
    input.at_end = true;
    return -1;
  }
  if (input.head >= input.tail) refill_buffer();
  if (input.at_end) return -1;
  return static_cast<unsigned char>(input.buffer[input.head++]);
}

// A line from the buffer: the first 131 characters are kept, the rest up to
// the line end is consumed; a carriage return before the line feed is
// dropped, as text-mode input does.
bool read_buffered_line(console_line& line) {
  int c = next_byte();
  if (c < 0) return false;
  std::size_t length = 0, kept = 0;
  const std::size_t capacity = line.text.size() - 1;
  bool last_was_cr = false;
  for (; c >= 0 && c != '\n'; c = next_byte()) {
    if (kept < capacity) line.text[kept++] = static_cast<char>(c);
    ++length;
    last_was_cr = c == '\r';
  }
  if (c == '\n' && last_was_cr) {
    --length;
    if (kept > length) kept = length;
  }
  line.text[kept] = '\0';
  line.too_long = length > capacity;
  return true;
}

// ---- Output: standard output, or captured for tests ----

struct output_state {
  bool captured = false;
  std::string text;
  // What was written since the last line feed: the prompt the line editor
  // shows again while the user edits.
  std::array<char, 256> open_line{};
  std::size_t open_length = 0;
  bool open_line_plain = true;  // no control character and not cut
};

output_state output;

void track_open_line(std::string_view text) {
  for (char c : text) {
    if (c == '\n') {
      output.open_length = 0;
      output.open_line_plain = true;
    } else if ((c >= 0 && c < ' ') || c == 0x7F ||
               output.open_length + 1 >= output.open_line.size()) {
      output.open_line_plain = false;
    } else {
      output.open_line[output.open_length++] = c;
    }
  }
  output.open_line[output.open_length] = '\0';
}

void write_out(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
}

// The DOS console homes the cursor when it clears the screen; a terminal
// only clears, so a terminal gets the home sequence after every clear.
void write_to_terminal(std::string_view text) {
  constexpr std::string_view clear = "\x1b[2J";
  for (std::size_t at = text.find(clear); at != std::string_view::npos; at = text.find(clear)) {
    write_out(text.substr(0, at + clear.size()));
    write_out("\x1b[H");
    text.remove_prefix(at + clear.size());
  }
  write_out(text);
}

int terminal_columns() {
  struct winsize size {};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
  return 80;
}

// The columns the open line takes on the terminal: its characters in the
// locale (a file name in the brackets may be any), or -1 when it holds a
// byte that is no character there or one that cannot be shown.
int open_line_columns() {
  std::string_view open(output.open_line.data(), output.open_length);
  bool ascii = true;
  for (char c : open) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
  if (ascii) return static_cast<int>(open.size());
  std::mbstate_t state{};
  const char* from = output.open_line.data();
  std::array<wchar_t, 256> wide{};
  std::size_t count = std::mbsrtowcs(wide.data(), &from, wide.size() - 1, &state);
  if (count == static_cast<std::size_t>(-1) || from != nullptr) return -1;
  return wcswidth(wide.data(), count);
}

// The prompt for the line editor: the open line, if it can be shown again
// in place, else nothing.
const char* editor_prompt() {
  const int columns = open_line_columns();
  if (!output.open_line_plain || columns < 0 || columns >= terminal_columns()) return "";
  write_out("\r");
  return output.open_line.data();
}

// The question being asked: the open line up to the bracketed current
// value, without the spaces before it ("Source file" for "Source file
// [in.vel]: "). The open line keeps no control character, and the
// question comes from the program's own text, so the typed value in the
// brackets never changes it.
std::string_view asked_question() {
  std::string_view open(output.open_line.data(), output.open_length);
  open = open.substr(0, open.find('['));
  while (!open.empty() && open.back() == ' ') open.remove_suffix(1);
  return open;
}

bool read_terminal_line(console_line& line, line_completion completion) {
  bool file_names = completion == line_completion::file_names;
  std::string_view question = asked_question();
  bool ok = tty_read_edited_line(editor_prompt(), question, file_names, line);
  if (!ok) input.at_end = true;
  return ok;
}

}  // namespace

void console_write(std::string_view text) {
  track_open_line(text);
  if (output.captured) {
    output.text.append(text);
  } else if (isatty(STDOUT_FILENO)) {
    write_to_terminal(text);
  } else {
    write_out(text);
  }
}

void console_printf(const char* format, ...) {
  std::array<char, 512> small{};
  va_list args;
  va_start(args, format);
  int n = std::vsnprintf(small.data(), small.size(), format, args);
  va_end(args);
  if (n < 0) return;
  if (static_cast<std::size_t>(n) < small.size()) {
    console_write(std::string_view(small.data(), static_cast<std::size_t>(n)));
    return;
  }
  std::string large(static_cast<std::size_t>(n) + 1, '\0');
  va_start(args, format);
  std::vsnprintf(large.data(), large.size(), format, args);
  va_end(args);
  console_write(std::string_view(large.data(), static_cast<std::size_t>(n)));
}

bool console_read_line(console_line& line, line_completion completion) {
  line = console_line{};
  input.pending_scan = -1;
  if (input.at_end) return false;
  if (!output.captured) std::fflush(stdout);
  bool ok = false;
  if (stdin_is_terminal() && buffer_empty() && tty_line_editor_available()) {
    ok = read_terminal_line(line, completion);
  } else {
    ok = read_buffered_line(line);
  }
  output.open_length = 0;  // the typed line ended with a line feed on the screen
  output.open_line[0] = '\0';
  output.open_line_plain = true;
  return ok;
}

uint8_t console_read_key(uint8_t end_code) {
  if (!output.captured) std::fflush(stdout);
  if (input.pending_scan >= 0) {
    auto code = static_cast<uint8_t>(input.pending_scan);
    input.pending_scan = -1;
    return code;
  }
  if (input.at_end) return end_code;
  if (!stdin_is_terminal() || !buffer_empty()) {
    int c = next_byte();
    return c < 0 ? end_code : static_cast<uint8_t>(c);
  }
  tty_key key = tty_read_key();
  if (key.count == 0) {
    input.at_end = true;
    return end_code;
  }
  if (key.count == 2) input.pending_scan = key.second;
  return key.first;
}

bool console_is_interactive() {
  return stdin_is_terminal();
}

void console_drop_typed_ahead() {
  if (!stdin_is_terminal()) return;
  tcflush(STDIN_FILENO, TCIFLUSH);
  input.head = input.tail = 0;
  input.pending_scan = -1;
}

// ---- Test hooks ----

void console_install_script(std::string_view script) {
  input = input_state{};
  input.scripted = true;
  input.script.assign(script.data(), script.size());
  output = output_state{};
  output.captured = true;
}

void console_use_standard_io() {
  input = input_state{};
  output = output_state{};
}

std::string console_captured_output() {
  return output.text;
}

bool console_is_scripted() {
  return input.scripted || !isatty(STDIN_FILENO);
}
