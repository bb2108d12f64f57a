// The hold on the ending signals: blocked while it lives, pending ones
// delivered when it ends, the mask as it was afterwards.
#include "sys/ending_signals.h"

#include <gtest/gtest.h>
#include <signal.h>

namespace {

// Written by the handler and read by the test body, hence the type that a signal handler may set.
volatile sig_atomic_t arrived = 0;

void note_arrival(int) {
  arrived = arrived + 1;
}

// With a null new set sigprocmask only reports the mask, so asking changes nothing of what is
// tested.
bool blocked(int sig) {
  sigset_t now;
  sigprocmask(SIG_BLOCK, nullptr, &now);
  return sigismember(&now, sig) == 1;
}

TEST(EndingSignalsHold, HoldsTheEndingSignalsAndDeliversThemAfterwards) {
  struct sigaction action {
  }, previous{};
  action.sa_handler = note_arrival;
  sigemptyset(&action.sa_mask);
  ASSERT_EQ(sigaction(SIGUSR1, &action, &previous), 0);
  ASSERT_FALSE(blocked(SIGUSR1));
  arrived = 0;
  {
    const ending_signals_hold hold;
    EXPECT_TRUE(hold.held);
    for (int sig : {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGPIPE, SIGXFSZ, SIGTSTP, SIGUSR1})
      EXPECT_TRUE(blocked(sig)) << sig;
    for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) EXPECT_FALSE(blocked(sig)) << sig;
    EXPECT_TRUE(blocked(SIGRTMIN));
    // The blocked signal stays pending, so the count is still 0 here and becomes 1 once the block
    // ends and the hold is destroyed.
    raise(SIGUSR1);
    EXPECT_EQ(arrived, 0) << "delivered while held";
  }
  EXPECT_EQ(arrived, 1);
  EXPECT_FALSE(blocked(SIGUSR1));
  EXPECT_FALSE(blocked(SIGTERM));
  sigaction(SIGUSR1, &previous, nullptr);
}

TEST(EndingSignalsHold, LeavesSignalsBlockedBeforeItBlocked) {
  sigset_t one, before;
  sigemptyset(&one);
  sigaddset(&one, SIGTERM);
  // The old mask is kept in before, or SIGTERM would stay blocked for later tests in this process.
  sigprocmask(SIG_BLOCK, &one, &before);
  { const ending_signals_hold hold; }
  EXPECT_TRUE(blocked(SIGTERM));
  sigprocmask(SIG_SETMASK, &before, nullptr);
}

}  // namespace
