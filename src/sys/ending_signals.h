#pragma once
// Holding back the signals that end the program, around the few steps that
// must not be cut apart: a table going to the output file, a backup taking
// its name. While a hold lives, the catchable signals whose default action
// ends or stops the program (hang-up, interrupt, quit, termination, the
// user and timer signals, a broken pipe, the file-size and CPU limits, the
// terminal stop, the real-time signals) stay pending; when it ends, they
// take effect as they would have at their arrival. Faults (SIGSEGV, SIGBUS,
// SIGFPE, SIGILL, SIGTRAP, SIGSYS) and SIGABRT are never held. The program
// runs one thread, so the mask of the calling thread is the process's.
#include <signal.h>

struct ending_signals_hold {
  sigset_t previous{};
  bool held = false;
  ending_signals_hold();
  ~ending_signals_hold();
  ending_signals_hold(const ending_signals_hold&) = delete;
  ending_signals_hold& operator=(const ending_signals_hold&) = delete;
};

// The set a hold blocks.
sigset_t ending_signal_set();
