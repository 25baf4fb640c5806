// Arithmetic, comparison and conversion to and from double on reals. Each
// routine is one extended operation in a light session of its own, so that
// it computes under the settings it needs and the caller's come back; a NaN
// result of any kind leaves as RealNaN.
#include <bit>

#include "checklib/checklib.h"
#include "checklib/extended_real.h"

namespace checklib {

using namespace checklib::internal;

namespace {

using arithmetic::Extended;

constexpr std::uint16_t RealExponentField = 0x7FFF;
constexpr std::uint64_t RealIntegerBit = 0x8000000000000000;

// Every NaN becomes the one pattern: the x87 unit and the software
// arithmetic agree on a NaN's bits, but those bits depend on the operands.
Real canonical(Extended value) {
    if ((value.signExponent & RealExponentField) == RealExponentField && value.significand != RealIntegerBit) return RealNaN;
    return realOf(value);
}

template <Extended (*operation)(Extended, Extended)>
Real inSession(Real a, Real b) {
    arithmetic::extendedEnter();
    Extended result = operation(extendedOf(a), extendedOf(b));
    arithmetic::extendedLeave();
    return canonical(result);
}

arithmetic::Order compared(Real a, Real b) {
    arithmetic::extendedEnter();
    arithmetic::Order order = arithmetic::extendedCompare(extendedOf(a), extendedOf(b));
    arithmetic::extendedLeave();
    return order;
}

}  // namespace

Real operator+(Real a, Real b) { return inSession<arithmetic::extendedAdd>(a, b); }
Real operator-(Real a, Real b) { return inSession<arithmetic::extendedSubtract>(a, b); }
Real operator*(Real a, Real b) { return inSession<arithmetic::extendedMultiply>(a, b); }
Real operator/(Real a, Real b) { return inSession<arithmetic::extendedDivide>(a, b); }

Real realSqrt(Real a) {
    arithmetic::extendedEnter();
    Extended result = arithmetic::extendedSquareRoot(extendedOf(a));
    arithmetic::extendedLeave();
    return canonical(result);
}

std::partial_ordering operator<=>(Real a, Real b) {
    switch (compared(a, b)) {
        case arithmetic::Order::Less: return std::partial_ordering::less;
        case arithmetic::Order::Equal: return std::partial_ordering::equivalent;
        case arithmetic::Order::Greater: return std::partial_ordering::greater;
        default: return std::partial_ordering::unordered;
    }
}

bool operator==(Real a, Real b) { return compared(a, b) == arithmetic::Order::Equal; }

Real realFromDouble(double value) {
    arithmetic::extendedEnter();
    Extended result = arithmetic::extendedFromDouble(std::bit_cast<std::uint64_t>(value));
    arithmetic::extendedLeave();
    return canonical(result);
}

double realToDouble(Real value) {
    constexpr std::uint64_t DoubleNaN = 0x7FF8000000000000;
    arithmetic::extendedEnter();
    std::uint64_t bits = arithmetic::extendedToDouble(extendedOf(value));
    arithmetic::extendedLeave();
    if ((bits & 0x7FF0000000000000) == 0x7FF0000000000000 && (bits & 0x000FFFFFFFFFFFFF) != 0) bits = DoubleNaN;
    return std::bit_cast<double>(bits);
}

}  // namespace checklib
