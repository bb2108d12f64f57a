#pragma once
// The processor check of tarnwick186, the build for x86-64-v2: before any
// of the program's own code runs (static initialisers and main included,
// which the compiler may build with those instructions), a processor
// without them makes the program say so and end with status
// exit_processor_unsupported. This file's code is built for the baseline
// instruction set; it is linked into tarnwick186 only and runs by itself
// from the program's pre-initialisation array.

constexpr int exit_processor_unsupported = 69;  // the program cannot run on this processor

// True when the processor has every instruction of x86-64-v2: SSE3, SSSE3,
// SSE4.1, SSE4.2, POPCNT, CMPXCHG16B and LAHF/SAHF in 64-bit mode.
bool processor_has_x86_64_v2();
