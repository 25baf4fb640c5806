// Whether the processor and the system let a program use AVX2, for the
// sweeps over long runs of blanks: asked the first time a sweep wants to
// know and remembered after that. The compiler's __builtin_cpu_supports
// would link a constructor that asks at every start, with CPUID (slow under
// virtualisation), though most runs never meet a run long enough to care.
//
// Internal to the library: not part of checklib.h.
#pragma once

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))

#include <cpuid.h>

// The library's own, not for checkers: kept out of the names a checker may use.
namespace checklib::internal {

// The processor's answer, asked now: AVX2 (CPUID leaf 7, EBX bit 5), and
// AVX (leaf 1, ECX bit 28) with the system saving the vector registers on a
// switch (OSXSAVE, ECX bit 27, and XCR0's SSE and AVX state, bits 1 and 2).
inline bool askForAvx2() {
    unsigned a = 0, b = 0, c = 0, d = 0;
    constexpr unsigned OsXsave = 1u << 27, Avx = 1u << 28;
    if (!__get_cpuid(1, &a, &b, &c, &d) || (c & (OsXsave | Avx)) != (OsXsave | Avx)) return false;
    unsigned low = 0, high = 0;
    __asm__("xgetbv" : "=a"(low), "=d"(high) : "c"(0));
    if ((low & 6u) != 6u) return false;
    if (!__get_cpuid_count(7, 0, &a, &b, &c, &d)) return false;
    return (b & (1u << 5)) != 0;
}

// 0 until asked, then 1 without AVX2 and 2 with it.
inline int avx2Answer = 0;

inline bool avx2Available() {
    if (avx2Answer == 0) avx2Answer = askForAvx2() ? 2 : 1;
    return avx2Answer == 2;
}

}  // namespace checklib::internal

#endif
