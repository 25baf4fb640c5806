// Extended arithmetic in software.
#include "platform/platform.h"

namespace platform {
void extendedBegin() {}
bool extendedEnd() { return false; }
Extended extendedFromInteger(std::uint32_t) { return {}; }
Extended extendedAdd(Extended a, Extended) { return a; }
Extended extendedSubtract(Extended a, Extended) { return a; }
Extended extendedMultiply(Extended a, Extended) { return a; }
Extended extendedDivide(Extended a, Extended) { return a; }
Extended extendedNegate(Extended a) { return a; }
Extended extendedMagnitude(Extended a) { return a; }
bool extendedLess(Extended, Extended) { return false; }
}  // namespace platform
