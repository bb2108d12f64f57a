// The ending signals held back for a step that must be whole.
#include "sys/ending_signals.h"

#include <array>

namespace {

// Blocks a fixed list of signals and the real-time range while a hold lives, then puts the earlier
// mask back.
constexpr std::array held_signals{
    SIGHUP,    SIGINT,  SIGQUIT,   SIGPIPE, SIGALRM, SIGTERM, SIGUSR1, SIGUSR2,
    SIGXCPU,   SIGXFSZ, SIGVTALRM, SIGPROF, SIGPOLL, SIGPWR,  SIGTSTP,
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
};

}  // namespace

sigset_t ending_signal_set() {
  sigset_t set;
  sigemptyset(&set);
  for (int sig : held_signals) sigaddset(&set, sig);
  // The C library may settle SIGRTMIN at run time, so this range cannot stand in the constexpr
  // list.
  for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) sigaddset(&set, sig);
  return set;
}

ending_signals_hold::ending_signals_hold() {
  const sigset_t set = ending_signal_set();
  held = sigprocmask(SIG_BLOCK, &set, &previous) == 0;
}

ending_signals_hold::~ending_signals_hold() {
  if (held) sigprocmask(SIG_SETMASK, &previous, nullptr);
}
