// The x87 unit's control word and exception flags, as a caller of the
// conversion sees them. For x86 tests built with GNU inline assembly.
#pragma once

#include <cstdint>

#if defined(__SSE__)
#include <xmmintrin.h>
#endif

inline std::uint16_t controlWord() {
    std::uint16_t control;
    asm volatile("fnstcw %0" : "=m"(control));
    return control;
}

inline void setControlWord(std::uint16_t control) { asm volatile("fldcw %0" : : "m"(control)); }

// The six exception flags of the status word.
inline std::uint16_t exceptionFlags() {
    std::uint16_t status;
    asm volatile("fnstsw %0" : "=m"(status));
    return status & 0x3F;
}

// 1 / 0 with the zero-divide exception masked: infinity, flag ZE set.
inline void raiseDivideByZeroFlag() {
    asm volatile("fldz\n\tfld1\n\tfdiv %%st(1), %%st\n\tfstp %%st(0)\n\tfstp %%st(0)" : : : "st", "st(1)");
}

// MXCSR, the SSE unit's settings and flags, where the build may use SSE; a
// 32-bit x86 build for any processor has none, and there MXCSR reads as 0
// and is left alone.
#if defined(__SSE__)
constexpr bool HasMxcsr = true;
inline unsigned mxcsr() { return _mm_getcsr(); }
inline void setMxcsr(unsigned value) { _mm_setcsr(value); }
#else
constexpr bool HasMxcsr = false;
inline unsigned mxcsr() { return 0; }
inline void setMxcsr(unsigned) {}
#endif
