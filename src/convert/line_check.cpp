// The words of the findings of --check.
#include "convert/line_check.h"

#include <cstdio>

// Words one finding from pair k and the pair before it, in a text that snprintf cuts to capacity
// and ends with a zero byte. check_function passes one buffer for all its findings, so the text
// handed to report holds only until the next finding.
void finding_text(finding kind, const velocity_function& function, int k, char* text,
                  int capacity) {
  const velocity_pair& now = function.pairs[static_cast<std::size_t>(k)];
  // Pair 0 stands in for its missing predecessor, keeping the index in range; check_function
  // reports only non_positive_velocity there, which doesn't use before.
  const velocity_pair& before = function.pairs[static_cast<std::size_t>(k > 0 ? k - 1 : 0)];
  const std::size_t size = static_cast<std::size_t>(capacity);
  switch (kind) {
    case finding::time_not_increasing:
      std::snprintf(text, size, "time %.7g ms does not increase (after %.7g ms)", double{now.time},
                    double{before.time});
      return;
    case finding::inversion:
      std::snprintf(text, size, "velocity inversion: %.7g at %.7g ms after %.7g at %.7g ms",
                    double{now.velocity}, double{now.time}, double{before.velocity},
                    double{before.time});
      return;
    case finding::unstable_interval:
      std::snprintf(text, size,
                    "interval velocity unstable between %.7g and %.7g ms (negative Dix radicand)",
                    double{before.time}, double{now.time});
      return;
    case finding::non_positive_velocity:
      std::snprintf(text, size, "non-positive velocity %.7g at %.7g ms", double{now.velocity},
                    double{now.time});
      return;
  }
}
