// The processor check of tarnwick186, run from .preinit_array: the dynamic
// loader calls it after relocation and before any initialiser of the
// program or its libraries, so it uses system calls only.
#include "startup/processor_check.h"

#include <cpuid.h>
#include <unistd.h>

bool processor_has_x86_64_v2() {
  unsigned int eax = 0, ebx = 0, ecx = 0, edx = 0;
  if (__get_cpuid(1, &eax, &ebx, &ecx, &edx) == 0) return false;
  constexpr unsigned int sse3 = 1u << 0, ssse3 = 1u << 9, cmpxchg16b = 1u << 13;
  constexpr unsigned int sse4_1 = 1u << 19, sse4_2 = 1u << 20, popcnt = 1u << 23;
  constexpr unsigned int leaf_1 = sse3 | ssse3 | cmpxchg16b | sse4_1 | sse4_2 | popcnt;
  if ((ecx & leaf_1) != leaf_1) return false;
  if (__get_cpuid(0x80000001u, &eax, &ebx, &ecx, &edx) == 0) return false;
  constexpr unsigned int lahf_sahf = 1u << 0;
  return (ecx & lahf_sahf) != 0;
}

namespace {

void refuse_without_x86_64_v2(int, char**, char**) {
  if (processor_has_x86_64_v2()) return;
  static constexpr char message[] =
      "tarnwick186: this processor lacks the x86-64-v2 instructions (SSE4.2, POPCNT) it is "
      "built for; use tarnwick, which runs on every x86-64 processor\n";
  ssize_t written = write(STDERR_FILENO, message, sizeof message - 1);
  static_cast<void>(written);
  _exit(exit_processor_unsupported);
}

}  // namespace

// Called by the dynamic loader before every initialiser.
__attribute__((section(".preinit_array"),
               used)) void (*const tarnwick_processor_check)(int, char**,
                                                             char**) = refuse_without_x86_64_v2;
