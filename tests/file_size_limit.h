#pragma once
// Files larger than a limit cannot be written while a file_size_limit lives,
// by this process and the programs it starts; a write beyond it fails
// (EFBIG) instead of raising SIGXFSZ.
#include <signal.h>
#include <sys/resource.h>

class file_size_limit {
 public:
  explicit file_size_limit(rlim_t limit) {
    getrlimit(RLIMIT_FSIZE, &old_limit_);
    old_handler_ = signal(SIGXFSZ, SIG_IGN);
    rlimit lowered = old_limit_;
    lowered.rlim_cur = limit;
    setrlimit(RLIMIT_FSIZE, &lowered);
  }
  ~file_size_limit() {
    setrlimit(RLIMIT_FSIZE, &old_limit_);
    signal(SIGXFSZ, old_handler_);
  }
  file_size_limit(const file_size_limit&) = delete;
  file_size_limit& operator=(const file_size_limit&) = delete;

 private:
  rlimit old_limit_{};
  void (*old_handler_)(int) = SIG_DFL;
};
