// The extended arithmetic where there is no x87 unit: the software version.
#include "arithmetic/extended.h"

namespace checklib::internal::arithmetic {

// The software arithmetic keeps no processor state to set up.
void initialise() {}

void extendedBegin() { software::extendedBegin(); }
bool extendedEnd() { return software::extendedEnd(); }
void extendedEnter() {}
void extendedLeave() {}
Extended extendedFromInteger(std::uint32_t value) { return software::extendedFromInteger(value); }
Extended extendedAdd(Extended a, Extended b) { return software::extendedAdd(a, b); }
Extended extendedSubtract(Extended a, Extended b) { return software::extendedSubtract(a, b); }
Extended extendedMultiply(Extended a, Extended b) { return software::extendedMultiply(a, b); }
Extended extendedDivide(Extended a, Extended b) { return software::extendedDivide(a, b); }
Extended extendedSquareRoot(Extended a) { return software::extendedSquareRoot(a); }
Extended extendedNegate(Extended a) { return software::extendedNegate(a); }
Extended extendedMagnitude(Extended a) { return software::extendedMagnitude(a); }
bool extendedLess(Extended a, Extended b) { return software::extendedLess(a, b); }
Order extendedCompare(Extended a, Extended b) { return software::extendedCompare(a, b); }
std::uint64_t extendedToDouble(Extended a) { return software::extendedToDouble(a); }
Extended extendedFromDouble(std::uint64_t bits) { return software::extendedFromDouble(bits); }

}  // namespace checklib::internal::arithmetic
