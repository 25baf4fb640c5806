// The x87 unit's control word and exception flags, as a caller of the
// conversion sees them. For x86 tests built with GNU inline assembly.
#pragma once

#include <cstdint>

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
