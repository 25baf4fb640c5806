// Arithmetic on read numbers, each a session of its own so that no flag
// reaches the caller.
#include "checklib/checklib.h"

Real realDistance(Real a, Real b) {
    platform::extendedBegin();
    Real d = platform::extendedMagnitude(platform::extendedSubtract(a, b));
    platform::extendedEnd();
    return d;
}

bool realLess(Real a, Real b) { return platform::extendedLess(a, b); }
