// Signal and exit guards that put the terminal back before the program ends
// or stops. The handler uses only async-signal-safe calls.
#include "pc/terminal_guard.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

// Catchable signals whose default action ends or stops the program; the
// real-time signals (which also end it) are added at run time.
constexpr std::array fixed_signals{
    SIGHUP,    SIGINT,  SIGQUIT,   SIGPIPE, SIGALRM, SIGTERM, SIGUSR1, SIGUSR2,
    SIGXCPU,   SIGXFSZ, SIGVTALRM, SIGPROF, SIGPOLL, SIGPWR,  SIGSYS,  SIGTSTP,
    SIGABRT,   SIGSEGV, SIGBUS,    SIGFPE,  SIGILL,  SIGTRAP,
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
};

struct guard_state {
  struct termios saved {};
  std::array<struct sigaction, NSIG> previous{};
  std::array<bool, NSIG> guarded{};
  volatile sig_atomic_t active = 0;
  bool exit_hook = false;
  int resume_read = -1, resume_write = -1;  // the pipe that tells of a resume after a stop
};

guard_state guard;

// A fault raised by the processor itself comes back when the handler
// returns, and then meets the action that was there before.
bool is_fault(int sig) {
  return sig == SIGSEGV || sig == SIGBUS || sig == SIGFPE || sig == SIGILL || sig == SIGTRAP ||
         sig == SIGSYS;
}

bool is_stop(int sig) {
  return sig == SIGTSTP || sig == SIGTTIN || sig == SIGTTOU;
}

bool same_modes(const struct termios& a, const struct termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
         a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

void guard_handler(int sig, siginfo_t* info, void* context);

struct sigaction guard_action() {
  struct sigaction action;
  std::memset(&action, 0, sizeof action);
  action.sa_sigaction = guard_handler;
  // A read the program is continued in after a stop goes on where it was,
  // with the line typed so far.
  action.sa_flags = SA_SIGINFO | SA_RESTART;
  // No second guarded signal interrupts the handler; faults are never
  // blocked (a blocked fault ends the program at once).
  sigemptyset(&action.sa_mask);
  for (int sig = 1; sig < NSIG; ++sig)
    if (guard.guarded[sig] && !is_fault(sig)) sigaddset(&action.sa_mask, sig);
  return action;
}

// Puts the terminal back, lets the signal act as it would have, and, if the
// program goes on and nobody else has set the terminal meanwhile, returns
// it to the modes it had at the signal.
void guard_handler(int sig, siginfo_t* info, void*) {
  int saved_errno = errno;
  struct termios at_signal {};
  bool known = tcgetattr(STDIN_FILENO, &at_signal) == 0;
  tcsetattr(STDIN_FILENO, TCSANOW, &guard.saved);
  sigaction(sig, &guard.previous[sig], nullptr);
  if (is_fault(sig) && info != nullptr && info->si_code > 0) {
    errno = saved_errno;
    return;
  }
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, sig);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  raise(sig);
  // Still running: continued after a stop, or the previous handler returned.
  sigprocmask(SIG_BLOCK, &set, nullptr);
  struct sigaction action = guard_action();
  sigaction(sig, &action, nullptr);
  struct termios now {};
  if (known && tcgetattr(STDIN_FILENO, &now) == 0 && same_modes(now, guard.saved))
    tcsetattr(STDIN_FILENO, TCSANOW, &at_signal);
  if (is_stop(sig) && guard.resume_write >= 0) {
    const char resumed = 'c';
    [[maybe_unused]] const ssize_t n = write(guard.resume_write, &resumed, 1);
  }
  errno = saved_errno;
}

void restore_at_exit() {
  if (guard.active) tcsetattr(STDIN_FILENO, TCSANOW, &guard.saved);
}

void mark_guarded_signals() {
  guard.guarded.fill(false);
  for (int sig : fixed_signals) guard.guarded[sig] = true;
  for (int sig = SIGRTMIN; sig <= SIGRTMAX && sig < NSIG; ++sig) guard.guarded[sig] = true;
}

}  // namespace

bool terminal_guard_begin(struct termios& saved) {
  if (guard.active || tcgetattr(STDIN_FILENO, &saved) != 0) return false;
  guard.saved = saved;
  if (guard.resume_read < 0) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) == 0) {
      guard.resume_read = ends[0];
      guard.resume_write = ends[1];
    }
  }
  if (!guard.exit_hook) guard.exit_hook = std::atexit(restore_at_exit) == 0;
  mark_guarded_signals();
  struct sigaction action = guard_action();
  for (int sig = 1; sig < NSIG; ++sig) {
    if (!guard.guarded[sig]) continue;
    if (sigaction(sig, &action, &guard.previous[sig]) != 0) {
      guard.guarded[sig] = false;
    } else if (guard.previous[sig].sa_handler == SIG_IGN) {
      sigaction(sig, &guard.previous[sig], nullptr);  // an ignored signal ends nothing
      guard.guarded[sig] = false;
    }
  }
  guard.active = 1;
  return true;
}

int terminal_guard_resume_descriptor() {
  return guard.resume_read;
}

void terminal_guard_end() {
  for (int sig = 1; sig < NSIG; ++sig)
    if (guard.guarded[sig]) sigaction(sig, &guard.previous[sig], nullptr);
  guard.active = 0;
}
