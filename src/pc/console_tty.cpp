// Interactive terminal input: raw-mode key reads that are always undone,
// and the line editor (libedit) for typed answers.
#include "pc/console_tty.h"

#include <histedit.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string_view>

#include "pc/console_complete.h"
#include "pc/console_keys.h"
#include "pc/terminal_guard.h"

namespace {

// ---- Raw mode for one key ----

constexpr int sequence_timeout_ms = 100;  // gap allowed inside one key's sequence

// Raw mode for the lifetime of the object: no echo, no line buffering, no
// translation of Enter; Ctrl+C and Ctrl+Z still signal. The guard puts the
// terminal back on any signal that ends or stops the program.
struct raw_mode {
  terminal_guard guard;
  bool active = false;
  raw_mode() {
    if (!guard.active) return;
    struct termios raw_tty = guard.saved;
    raw_tty.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | IEXTEN);
    raw_tty.c_iflag &= ~static_cast<tcflag_t>(ICRNL | INLCR | IGNCR | IXON);
    raw_tty.c_cc[VMIN] = 1;
    raw_tty.c_cc[VTIME] = 0;
    active = tcsetattr(STDIN_FILENO, TCSANOW, &raw_tty) == 0;
  }
  ~raw_mode() {
    if (active) tcsetattr(STDIN_FILENO, TCSANOW, &guard.saved);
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
bool editor_failed = false;
bool completing_file_names = false;
std::array<char, 256> editor_prompt_text{};

// One history per question, so that Up offers only earlier answers to the
// question being asked. When more questions than this have been asked, the
// history of the one asked least recently is given to the new question.
constexpr std::size_t question_capacity = 32;
constexpr std::size_t question_key_capacity = 128;

struct question_history {
  std::array<char, question_key_capacity> key{};  // terminated, possibly cut
  History* list = nullptr;
  unsigned long last_asked = 0;
};

std::array<question_history, question_capacity> histories;
unsigned long questions_asked = 0;

History* new_history() {
  History* list = history_init();
  if (list == nullptr) return nullptr;
  HistEvent event;
  history(list, &event, H_SETSIZE, 200);
  history(list, &event, H_SETUNIQUE, 1);
  return list;
}

// The history of the question, made on first use; nullptr only when the
// history library has no memory left.
History* history_for(std::string_view question) {
  if (question.size() >= question_key_capacity)
    question = question.substr(0, question_key_capacity - 1);
  question_history* slot = &histories[0];
  for (question_history& entry : histories) {
    if (entry.list != nullptr && std::string_view(entry.key.data()) == question) {
      slot = &entry;
      break;
    }
    if (entry.last_asked < slot->last_asked) slot = &entry;
  }
  if (slot->list == nullptr || std::string_view(slot->key.data()) != question) {
    if (slot->list != nullptr) history_end(slot->list);
    slot->list = new_history();
    std::memcpy(slot->key.data(), question.data(), question.size());
    slot->key[question.size()] = '\0';
  }
  slot->last_asked = ++questions_asked;
  return slot->list;
}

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

// Names are listed with their control characters escaped, so that no name
// can send commands to the terminal.
void list_candidates(const std::vector<std::string>& names) {
  std::fputs("\n", stdout);
  for (const std::string& name : names) {
    std::fputs(escaped_name(name).c_str(), stdout);
    std::fputs("  ", stdout);
  }
  std::fputs("\n", stdout);
}

// A completed part goes into the line as it is (the name is opened as
// typed); the editor shows control characters in its line as ^X.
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

// Drops what the resume descriptor holds; true when it held something.
bool take_resumes(int resumes) {
  bool any = false;
  char drained[16];
  while (resumes >= 0 && read(resumes, drained, sizeof drained) > 0) any = true;
  return any;
}

// The editor's reader of one character: waits on the terminal and on the
// guard's resume descriptor. Going on after a stop (Ctrl+Z, then fg), it
// shows the prompt and the text typed so far again, as the shell's job
// messages have taken the line. Bytes are decoded as the locale says; a
// byte that begins no character is taken as it is. 1 with a character, 0
// at the end of input, -1 on an error.
int read_editor_char(EditLine* e, wchar_t* out) {
  const int resumes = terminal_guard_resume_descriptor();
  std::mbstate_t state{};
  for (;;) {
    struct pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {resumes, POLLIN, 0}};
    const int ready = poll(fds, resumes >= 0 ? 2 : 1, -1);
    if (ready < 0 && errno == EINTR) continue;
    if (ready < 0) return -1;
    if (resumes >= 0 && (fds[1].revents & POLLIN) != 0 && take_resumes(resumes)) {
      el_set(e, EL_REFRESH);
      continue;
    }
    if (fds[0].revents == 0) continue;
    char byte = 0;
    const ssize_t n = read(STDIN_FILENO, &byte, 1);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (n <= 0) return static_cast<int>(n);
    wchar_t character = 0;
    const std::size_t used = std::mbrtowc(&character, &byte, 1, &state);
    if (used == static_cast<std::size_t>(-2)) continue;  // a character goes on
    if (used == static_cast<std::size_t>(-1)) {
      state = std::mbstate_t{};
      character = static_cast<wchar_t>(static_cast<unsigned char>(byte));
    }
    *out = character;
    return 1;
  }
}

void end_editor() {
  if (editor != nullptr) el_end(editor);
  editor = nullptr;
  for (question_history& entry : histories) {
    if (entry.list != nullptr) history_end(entry.list);
    entry = question_history{};
  }
}

bool start_editor() {
  if (editor != nullptr) return true;
  if (editor_failed) return false;
  editor = el_init("tarnwick", stdin, stdout, stderr);
  if (editor == nullptr) {
    editor_failed = true;
    return false;
  }
  el_set(editor, EL_EDITOR, "emacs");
  // libedit's own signal handling is left off: it passes every signal it
  // catches on to the whole process group (a HUP or TERM to the program
  // would end the shell script that started it too). The console's guard
  // restores the terminal instead.
  el_set(editor, EL_SIGNAL, 0);
  el_set(editor, EL_PROMPT, editor_prompt);
  el_set(editor, EL_GETCFN, read_editor_char);
  // The wide form keeps the name and help text as given; the narrow form
  // makes copies that libedit never frees.
  el_wset(editor, EL_ADDFN, L"tarnwick-complete", L"complete a file name", complete_or_tab);
  el_set(editor, EL_BIND, "^I", "tarnwick-complete", nullptr);
  std::atexit(end_editor);
  return true;
}

// One el_gets under a terminal guard: the editor restores the terminal on
// the signals it knows itself, the guard on every other one.
const char* edit_one_line(int& count) {
  terminal_guard guard;
  take_resumes(terminal_guard_resume_descriptor());  // stops before this line are past
  const char* text = nullptr;
  do {
    errno = 0;
    text = el_gets(editor, &count);
  } while (text == nullptr && count < 0 && errno == EINTR);
  return text;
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

bool tty_read_edited_line(const char* prompt, std::string_view question, bool file_names,
                          console_line& line) {
  line = console_line{};
  if (!start_editor()) return false;
  std::size_t n = std::strlen(prompt);
  if (n >= editor_prompt_text.size()) n = 0;
  std::memcpy(editor_prompt_text.data(), prompt, n);
  editor_prompt_text[n] = '\0';
  completing_file_names = file_names;
  History* answers = history_for(question);
  if (answers != nullptr) {
    el_set(editor, EL_HIST, history, answers);
  } else {
    el_set(editor, EL_HIST, nullptr, nullptr);
  }
  int count = 0;
  const char* text = edit_one_line(count);
  if (text == nullptr || count <= 0) return false;
  copy_line(std::string_view(text, static_cast<std::size_t>(count)), line);
  if (line.text[0] != '\0' && answers != nullptr) {
    HistEvent event;
    history(answers, &event, H_ENTER, line.text.data());
  }
  return true;
}
