// Interactive terminal input: raw-mode key reads that are always undone,
// and the line editor (libedit) for typed answers.
#include "pc/console_tty.h"

#include <histedit.h>
#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "pc/console_complete.h"
#include "pc/console_keys.h"

namespace {

// ---- Raw mode for one key ----

constexpr std::array<int, 3> guarded_signals{SIGINT, SIGTERM, SIGTSTP};
constexpr int sequence_timeout_ms = 100;  // gap allowed inside one key's sequence

struct termios cooked_tty;  // the terminal as it was before the key read
struct termios raw_tty;
std::array<struct sigaction, guarded_signals.size()> previous_actions;

void guard_handler(int sig);

struct sigaction guard_action() {
  struct sigaction action;
  std::memset(&action, 0, sizeof action);
  action.sa_handler = guard_handler;
  sigemptyset(&action.sa_mask);
  return action;
}

void install_guards() {
  struct sigaction action = guard_action();
  for (std::size_t i = 0; i < guarded_signals.size(); ++i)
    sigaction(guarded_signals[i], &action, &previous_actions[i]);
}

void remove_guards() {
  for (std::size_t i = 0; i < guarded_signals.size(); ++i)
    sigaction(guarded_signals[i], &previous_actions[i], nullptr);
}

// Puts the terminal back, lets the signal act as it would have (end the
// program, stop it, or run the handler that was there), and returns to raw
// mode if the program goes on. Uses only async-signal-safe calls.
void guard_handler(int sig) {
  int saved_errno = errno;
  tcsetattr(STDIN_FILENO, TCSANOW, &cooked_tty);
  std::size_t index = 0;
  while (guarded_signals[index] != sig) ++index;
  sigaction(sig, &previous_actions[index], nullptr);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, sig);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  raise(sig);
  // Still running: continued after a stop, or the signal was handled.
  sigprocmask(SIG_BLOCK, &set, nullptr);
  struct sigaction action = guard_action();
  sigaction(sig, &action, nullptr);
  tcsetattr(STDIN_FILENO, TCSANOW, &raw_tty);
  errno = saved_errno;
}

// Raw mode for the lifetime of the object: no echo, no line buffering, no
// translation of Enter; Ctrl+C and Ctrl+Z still signal.
struct raw_mode {
  bool active = false;
  raw_mode() {
    if (tcgetattr(STDIN_FILENO, &cooked_tty) != 0) return;
    raw_tty = cooked_tty;
    raw_tty.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | IEXTEN);
    raw_tty.c_iflag &= ~static_cast<tcflag_t>(ICRNL | INLCR | IGNCR | IXON);
    raw_tty.c_cc[VMIN] = 1;
    raw_tty.c_cc[VTIME] = 0;
    install_guards();
    active = tcsetattr(STDIN_FILENO, TCSANOW, &raw_tty) == 0;
  }
  ~raw_mode() {
    if (active) tcsetattr(STDIN_FILENO, TCSANOW, &cooked_tty);
    remove_guards();
  }
  raw_mode(const raw_mode&) = delete;
  raw_mode& operator=(const raw_mode&) = delete;
};

constexpr int byte_timeout = -1;
constexpr int byte_end = -2;

// One byte from the terminal; waits at most timeout_ms (forever if < 0).
int read_tty_byte(int timeout_ms) {
  for (;;) {
    if (timeout_ms >= 0) {
      struct pollfd fd {
        STDIN_FILENO, POLLIN, 0
      };
      int ready = poll(&fd, 1, timeout_ms);
      if (ready < 0 && errno == EINTR) continue;
      if (ready == 0) return byte_timeout;
      if (ready < 0) return byte_end;
    }
    unsigned char byte = 0;
    ssize_t n = read(STDIN_FILENO, &byte, 1);
    if (n == 1) return byte;
    if (n < 0 && errno == EINTR) continue;
    return byte_end;
  }
}

int pushed_back = byte_timeout;  // a byte read ahead that starts the next key

int next_tty_byte(int timeout_ms) {
  if (pushed_back >= 0) {
    int byte = pushed_back;
    pushed_back = byte_timeout;
    return byte;
  }
  return read_tty_byte(timeout_ms);
}

// The rest of a key that began with the escape character.
tty_key read_escape_key() {
  std::array<char, key_sequence_capacity + 1> seq{'\x1b'};
  std::size_t size = 1;
  for (;;) {
    int byte = next_tty_byte(sequence_timeout_ms);
    if (byte < 0 && size == 1) return tty_key{1, 27, 0};  // the Escape key alone
    if (byte < 0) return tty_key{};                       // a broken sequence: dropped
    if (byte == 27 && size == 1) {                        // Escape twice
      pushed_back = byte;
      return tty_key{1, 27, 0};
    }
    seq[size++] = static_cast<char>(byte);
    std::string_view text(seq.data(), size);
    sequence_state state = key_sequence_state(text);
    if (state == sequence_state::incomplete && size < key_sequence_capacity) continue;
    int scan = state == sequence_state::complete ? key_sequence_scan_code(text) : -1;
    if (scan < 0) return tty_key{};  // names no PC key: dropped
    return tty_key{2, 0, static_cast<uint8_t>(scan)};
  }
}

}  // namespace

tty_key tty_read_key() {
  raw_mode raw;
  for (;;) {
    int byte = next_tty_byte(byte_timeout);
    if (byte < 0) return tty_key{};
    if (byte != 27) return tty_key{1, terminal_byte_code(static_cast<uint8_t>(byte)), 0};
    tty_key key = read_escape_key();
    if (key.count > 0) return key;
  }
}

// ---- Line editor ----

namespace {

EditLine* editor = nullptr;
History* history_list = nullptr;
bool editor_failed = false;
bool completing_file_names = false;
std::array<char, 256> editor_prompt_text{};

char* editor_prompt(EditLine*) {
  return editor_prompt_text.data();
}

// The answer up to the cursor, without its leading spaces: the name to
// complete (a file name may hold spaces, so the whole answer counts).
std::string_view typed_name(const LineInfo* info) {
  std::string_view text(info->buffer, static_cast<std::size_t>(info->cursor - info->buffer));
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  return text;
}

void list_candidates(const std::vector<std::string>& names) {
  std::fputs("\n", stdout);
  for (const std::string& name : names) {
    std::fputs(name.c_str(), stdout);
    std::fputs("  ", stdout);
  }
  std::fputs("\n", stdout);
}

unsigned char complete_or_tab(EditLine* e, int) {
  if (!completing_file_names) {
    el_insertstr(e, "\t");
    return CC_REFRESH;
  }
  file_completion completion = complete_file_name(typed_name(el_line(e)));
  if (!completion.insert.empty()) {
    el_insertstr(e, completion.insert.c_str());
    return CC_REFRESH;
  }
  if (completion.candidates.empty()) return CC_REFRESH_BEEP;
  list_candidates(completion.candidates);
  return CC_REDISPLAY;
}

void end_editor() {
  if (editor != nullptr) el_end(editor);
  if (history_list != nullptr) history_end(history_list);
  editor = nullptr;
  history_list = nullptr;
}

bool start_editor() {
  if (editor != nullptr) return true;
  if (editor_failed) return false;
  editor = el_init("tarnwick", stdin, stdout, stderr);
  history_list = history_init();
  if (editor == nullptr || history_list == nullptr) {
    end_editor();
    editor_failed = true;
    return false;
  }
  HistEvent event;
  history(history_list, &event, H_SETSIZE, 200);
  history(history_list, &event, H_SETUNIQUE, 1);
  el_set(editor, EL_EDITOR, "emacs");
  el_set(editor, EL_SIGNAL, 1);
  el_set(editor, EL_PROMPT, editor_prompt);
  el_set(editor, EL_HIST, history, history_list);
  // The wide form keeps the name and help text as given; the narrow form
  // makes copies that libedit never frees.
  el_wset(editor, EL_ADDFN, L"tarnwick-complete", L"complete a file name", complete_or_tab);
  el_set(editor, EL_BIND, "^I", "tarnwick-complete", nullptr);
  std::atexit(end_editor);
  return true;
}

void copy_line(std::string_view text, console_line& line) {
  if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
  std::size_t keep = text.size() < line.text.size() - 1 ? text.size() : line.text.size() - 1;
  std::memcpy(line.text.data(), text.data(), keep);
  line.text[keep] = '\0';
  line.too_long = text.size() > keep;
}

}  // namespace

bool tty_line_editor_available() {
  return isatty(STDIN_FILENO) && isatty(STDOUT_FILENO) && start_editor();
}

bool tty_read_edited_line(const char* prompt, bool file_names, console_line& line) {
  line = console_line{};
  if (!start_editor()) return false;
  std::size_t n = std::strlen(prompt);
  if (n >= editor_prompt_text.size()) n = 0;
  std::memcpy(editor_prompt_text.data(), prompt, n);
  editor_prompt_text[n] = '\0';
  completing_file_names = file_names;
  int count = 0;
  const char* text = nullptr;
  do {
    errno = 0;
    text = el_gets(editor, &count);
  } while (text == nullptr && count < 0 && errno == EINTR);
  if (text == nullptr || count <= 0) return false;
  copy_line(std::string_view(text, static_cast<std::size_t>(count)), line);
  if (line.text[0] != '\0') {
    HistEvent event;
    history(history_list, &event, H_ENTER, line.text.data());
  }
  return true;
}
