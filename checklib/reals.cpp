// Arithmetic on read numbers, each a session of its own so that no flag
// reaches the caller.
#include <bit>

#include "checklib/checklib.h"
#include "checklib/extended_real.h"

namespace checklib {

using namespace checklib::internal;

namespace {

using arithmetic::Extended;

constexpr std::uint16_t ExponentField = 0x7FFF;

bool isInfiniteOrNaN(Extended value) { return (value.signExponent & ExponentField) == ExponentField; }

}  // namespace

Real realFromInteger(std::int64_t value) {
    // The magnitude's bits become the significand, normalised; every 64-bit
    // integer fits exactly.
    if (value == 0) return Real{};
    std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    int shift = 0;
    while ((magnitude << shift >> 63) == 0) ++shift;
    Real real;
    real.significand = magnitude << shift;
    real.signExponent = static_cast<std::uint16_t>((value < 0 ? 0x8000 : 0) | (16383 + 63 - shift));
    return real;
}

Real realFromUnsigned(std::uint64_t value) {
    if (value == 0) return Real{};
    int shift = std::countl_zero(value);
    Real real;
    real.significand = value << shift;
    real.signExponent = static_cast<std::uint16_t>(16383 + 63 - shift);
    return real;
}

Real realDistance(Real a, Real b) {
    arithmetic::extendedBegin();
    Extended d = arithmetic::extendedMagnitude(arithmetic::extendedSubtract(extendedOf(a), extendedOf(b)));
    arithmetic::extendedEnd();
    return realOf(d);
}

bool realLess(Real a, Real b) { return arithmetic::extendedLess(extendedOf(a), extendedOf(b)); }

bool realWithin(Real got, Real expected, Real absolute, Real relative) {
    arithmetic::extendedBegin();
    Extended d = arithmetic::extendedMagnitude(arithmetic::extendedSubtract(extendedOf(got), extendedOf(expected)));
    Extended bound =
        arithmetic::extendedMultiply(extendedOf(relative), arithmetic::extendedMagnitude(extendedOf(expected)));
    arithmetic::extendedEnd();
    if (isInfiniteOrNaN(d)) return false;
    // A tolerance that is a NaN or an infinity holds nothing (and so does a
    // bound from it: infinity times 0 is a NaN); a finite relative
    // tolerance whose bound overflows still holds every finite difference.
    bool absoluteHolds = !isInfiniteOrNaN(extendedOf(absolute)) && !arithmetic::extendedLess(extendedOf(absolute), d);
    bool relativeHolds = !isInfiniteOrNaN(extendedOf(relative)) && !arithmetic::extendedLess(bound, d);
    return absoluteHolds || relativeHolds;
}

}  // namespace checklib
