// Arithmetic on reals through the library's interface, over the arithmetic
// this build uses (the x87 unit on x86, the software version elsewhere):
// each case's result is written as its bits, {significand, sign and
// exponent}, the exact result rounded to nearest, ties to even, at 64-bit
// precision (derived with exact rational arithmetic).
#include <gtest/gtest.h>

#include <bit>
#include <cinttypes>
#include <compare>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

#include "checklib/checklib.h"
#include "support/real_bytes.h"

namespace {

// Values that recur below.
constexpr Real One{0x8000000000000000, 0x3FFF};
// The value is significand * 2^(exponent - 16383 - 63), with the exponent in the low 15 bits of
// the second member and the sign in its top bit, 0x8000. The significand's leading bit is stored,
// not implied, so a normal number has it set. Here 2^63 * 2^(0x4000 - 16383 - 63) = 2.
constexpr Real Two{0x8000000000000000, 0x4000};
constexpr Real Three{0xC000000000000000, 0x4000};
// 0xA is 1010 in binary, so the significand reads as 1.25, and 0x4001 is two above the exponent of
// 1: 1.25 * 4 = 5.
constexpr Real Five{0xA000000000000000, 0x4001};
// Five with 0x8000 added to the second member; the significand of a negative number is not
// complemented.
constexpr Real MinusFive{0xA000000000000000, 0xC001};
constexpr Real Half{0x8000000000000000, 0x3FFE};
constexpr Real Zero{0, 0};
// Equal to Zero by value but not by bytes, so a test that cares which zero came out has to compare
// the bytes.
constexpr Real MinusZero{0, 0x8000};
// An exponent field of 0 scales like a field of 1, hence one unit is 2^(1 - 16383 - 63). The small
// values written as {n, 0} in the tables are n of these units.
constexpr Real SmallestDenormal{1, 0};  // 2^-16445
// The leading bit is clear and all the others are set. One more unit carries into the leading bit,
// which gives SmallestNormal without a gap.
constexpr Real LargestDenormal{0x7FFFFFFFFFFFFFFF, 0};
constexpr Real SmallestNormal{0x8000000000000000, 1};  // 2^-16382
// 0x7FFE is the highest exponent of a finite value, as 0x7FFF is kept for infinities and NaNs. One
// unit in the last place here is 2^(0x7FFE - 16383 - 63).
constexpr Real Largest{0xFFFFFFFFFFFFFFFF, 0x7FFE};
constexpr Real MinusLargest{0xFFFFFFFFFFFFFFFF, 0xFFFE};
// At exponent 0x7FFF only the leading significand bit may be set for an infinity; a further bit
// below it makes the value a NaN.
constexpr Real Infinity{0x8000000000000000, 0x7FFF};
constexpr Real MinusInfinity{0x8000000000000000, 0xFFFF};
// The bit below the leading one marks the NaN as quiet, and the low 1 is the payload. The
// operations are expected to drop that payload and return RealNaN.
constexpr Real QuietNaN{0xC000000000000001, 0x7FFF};       // with a payload
// The quiet bit is clear while lower bits are set, which is what tells a signalling NaN from both
// a quiet one and Infinity.
constexpr Real SignallingNaN{0x8000000000000005, 0x7FFF};
// The tables expect RealNaN, a positive NaN, for every NaN result, so this value must be
// normalised before an operation returns it.
constexpr Real DefaultNaN{0xC000000000000000, 0xFFFF};     // the x87 unit's own: negative

// Each row is worked out by the matching operator and compared bit for bit. In 1 + 2^-64 the last
// place of 1 is worth 2^-63, so the addend is exactly half of it and the even significand stays;
// with 0x8000000000000001 in its place the same addend rounds up to ...02. The denormal rows keep
// the same rule with a fixed unit of 2^-16445, so 2.5 units give 2 and 1.5 units also give 2.
TEST(RealArithmetic, OperationsRoundOnceToNearestEven) {
    struct Case {
        char operation;
        Real a, b;
        Real expected;
        const char* edge;
    } cases[] = {
        // Rounding: ties, carries
        {'+', One, {0x8000000000000000, 0x3FBF}, {0x8000000000000000, 0x3FFF}, "1 + 2^-64: a tie, stays even"},
        {'+', {0x8000000000000001, 0x3FFF}, {0x8000000000000000, 0x3FBF}, {0x8000000000000002, 0x3FFF}, "(1 + 2^-63) + 2^-64: a tie, up to even"},
        {'+', One, {0x8000000000000001, 0x3FBF}, {0x8000000000000001, 0x3FFF}, "just above the tie: up"},
        {'+', {0xFFFFFFFFFFFFFFFF, 0x3FFF}, {0x8000000000000000, 0x3FBF}, {0x8000000000000000, 0x4000}, "(2 - 2^-63) + 2^-64: the carry makes a new exponent"},
        {'-', One, {0x8000000000000000, 0x3FBE}, {0x8000000000000000, 0x3FFF}, "1 - 2^-65: a tie below 1, up to 1"},
        {'-', One, SmallestDenormal, {0x8000000000000000, 0x3FFF}, "1 - the smallest denormal: a lone sticky bit"},
        {'*', {0x8000000000000001, 0x3FFF}, Three, {0xC000000000000002, 0x4000}, "3(1 + 2^-63): a tie, up to even"},
        {'*', {0x8000000000000003, 0x3FFF}, Three, {0xC000000000000004, 0x4000}, "3(1 + 3 * 2^-63): a tie, down to even"},
        {'*', {0xFFFFFFFFFFFFFFFF, 0x3FFF}, {0xFFFFFFFFFFFFFFFF, 0x3FFF}, {0xFFFFFFFFFFFFFFFE, 0x4000}, "(2 - 2^-63)^2: the product carries"},
        {'/', One, Three, {0xAAAAAAAAAAAAAAAB, 0x3FFD}, "1/3: rounded up"},
        {'/', Two, Three, {0xAAAAAAAAAAAAAAAB, 0x3FFE}, "2/3"},
        {'/', {0xFFFFFFFFFFFFFFFF, 0x3FFF}, {0xFFFFFFFFFFFFFFFE, 0x3FFF}, {0x8000000000000001, 0x3FFF}, "just above a tie, only the remainder says so"},
        {'-', Five, Five, Zero, "exact cancellation: +0"},
        {'+', MinusFive, Five, Zero, "x + (-x): +0"},
        {'-', {0x8000000000000001, 0x3FFF}, One, {0x8000000000000000, 0x3FC0}, "1 + 2^-63 - 1: cancellation, exact, renormalised"},
        {'+', MinusZero, MinusZero, MinusZero, "-0 + -0 is -0"},
        {'-', MinusZero, Zero, MinusZero, "-0 - +0 is -0"},
        {'+', MinusZero, Zero, Zero, "-0 + +0 is +0"},
        {'*', MinusFive, Zero, MinusZero, "-x * 0 is -0"},
        {'/', MinusZero, MinusFive, Zero, "-0 / -x is +0"},
        {'*', SmallestNormal, Half, {0x4000000000000000, 0x0000}, "the smallest normal halved: a denormal, exact"},
        {'+', LargestDenormal, SmallestDenormal, {0x8000000000000000, 0x0001}, "the largest denormal steps into the normals"},
        {'-', SmallestNormal, SmallestDenormal, {0x7FFFFFFFFFFFFFFF, 0x0000}, "down from the normals: the largest denormal"},
        {'*', SmallestNormal, {0xFFFFFFFFFFFFFFFF, 0x3FFE}, {0x8000000000000000, 0x0001}, "a tie half a denormal unit below the smallest normal: up to it"},
        {'*', SmallestDenormal, Half, Zero, "half the smallest denormal: a tie, down to 0"},
        {'*', SmallestDenormal, {0xC000000000000000, 0x3FFF}, {0x0000000000000002, 0x0000}, "1.5 smallest denormals: a tie, up to even 2"},
        {'*', {5, 0}, Half, {0x0000000000000002, 0x0000}, "2.5 denormal units: a tie, down to even 2"},
        {'/', SmallestNormal, {0x8000000000000000, 0x4040}, Zero, "2^-16382 / 2^65: below the denormals, 0"},
        {'*', {1, 0x8000}, SmallestDenormal, MinusZero, "far below the denormals with a minus: -0"},
        {'*', Largest, Two, Infinity, "twice the largest: overflow to infinity"},
        {'+', Largest, {0x8000000000000000, 0x7FBE}, Infinity, "largest + half its last place: a tie, out of the range"},
        {'+', Largest, {0xFFFFFFFFFFFFFFFF, 0x7FBD}, {0xFFFFFFFFFFFFFFFF, 0x7FFE}, "just below that tie: stays"},
        {'-', MinusLargest, {0x8000000000000000, 0x7FBE}, MinusInfinity, "-largest - half its last place: -infinity"},
        {'/', One, SmallestDenormal, Infinity, "1 / the smallest denormal: overflow"},
        {'+', Infinity, Largest, Infinity, "infinity + finite"},
        {'-', Five, Infinity, MinusInfinity, "x - infinity"},
        {'*', MinusInfinity, MinusFive, Infinity, "-infinity * -x"},
        {'/', One, MinusInfinity, MinusZero, "1 / -infinity is -0"},
        {'/', One, Zero, Infinity, "1 / 0: infinity"},
        {'/', MinusFive, Zero, MinusInfinity, "-x / +0: -infinity"},
        {'/', One, MinusZero, MinusInfinity, "1 / -0: -infinity"},
        {'-', Infinity, Infinity, RealNaN, "infinity - infinity: the NaN"},
        {'*', Zero, MinusInfinity, RealNaN, "0 * infinity: the NaN"},
        {'/', Zero, MinusZero, RealNaN, "0 / 0: the NaN"},
        {'/', Infinity, MinusInfinity, RealNaN, "infinity / infinity: the NaN"},
        {'+', QuietNaN, One, RealNaN, "a NaN with a payload: the NaN, no payload"},
        {'*', Zero, {0xC000000000000001, 0xFFFF}, RealNaN, "a negative NaN: the positive one"},
        {'+', SignallingNaN, One, RealNaN, "a signalling NaN: the quiet one"},
        {'-', DefaultNaN, QuietNaN, RealNaN, "two NaNs: the one NaN"},
        {'+', {0x4000000000000000, 0x3FFF}, One, RealNaN, "an unnormal encoding: the NaN"},
        {'*', {0x8000000000000001, 0}, Two, {0x8000000000000001, 0x0002}, "a pseudo-denormal: its value, doubled"},
    };
    for (const Case& c : cases) {
        // The last arm takes whatever is not '+', '-' or '*', so a row with another symbol would
        // be divided without complaint. A new operation needs its own arm here.
        Real got = c.operation == '+'   ? c.a + c.b
                   : c.operation == '-' ? c.a - c.b
                   : c.operation == '*' ? c.a * c.b
                                        : c.a / c.b;
        // The bytes are compared because == on Real cannot do this job: it takes -0 for +0, and it
        // is false for a NaN even when the expected NaN came out.
        EXPECT_EQ(hexBytes(got), hexBytes(c.expected)) << c.operation << ": " << c.edge;
    }
}

// Checks that the compound operators store their result in the left operand, and that negation
// works on the sign alone, except for NaNs.
TEST(RealArithmetic, CompoundAssignmentAndNegation) {
    Real sum = Zero;
    // The text 0.1 is read as 0xCCCCCCCCCCCCCCCD at 0x3FFB, a little above a tenth. The first
    // addition, to +0, is exact; later ones round, and the sum ends one unit in the last place
    // above 1.
    for (int i = 0; i < 10; ++i) sum += textToReal("0.1").value;
    // Ten roundings: not the 1 that the text "1" gives, as with doubles.
    EXPECT_EQ(hexBytes(sum), hexBytes(Real{0x8000000000000001, 0x3FFF}));
    // Every step is exact: 5 - 1 = 4, 4 * 3 = 12, 12 / 2 = 6. An operator that failed to store its
    // result would show in the end value: 7.5 without the subtraction, 2 without the
    // multiplication, 12 without the division.
    Real x = Five;
    x -= One;
    x *= Three;
    x /= Two;
    EXPECT_EQ(hexBytes(x), hexBytes(realFromInteger(6)));

    EXPECT_EQ(hexBytes(-Five), hexBytes(MinusFive)) << "the sign flipped";
    // Negation cannot be done as 0 - x: +0 - +0 is +0 when rounding to nearest, so the sign bit
    // itself has to be flipped.
    EXPECT_EQ(hexBytes(-Zero), hexBytes(MinusZero)) << "-(+0) is -0";
    EXPECT_EQ(hexBytes(-MinusInfinity), hexBytes(Infinity));
    // Flipping the sign here would give a negative NaN with its payload kept, so negation has to
    // single out NaNs and return RealNaN unchanged in sign.
    EXPECT_EQ(hexBytes(-QuietNaN), hexBytes(RealNaN)) << "a NaN stays the one NaN";
    EXPECT_EQ(hexBytes(-RealNaN), hexBytes(RealNaN));
    // 0x3FFF with the sign bit 0x8000 set is 0xBFFF. As this is checked while compiling, the
    // operator has to stay usable in constant expressions.
    static_assert((-One).signExponent == 0xBFFF, "negation is a constant expression");
}

// The root halves the exponent, so an odd one must first lend a factor of 2 to the significand: 9
// = 1.125 * 2^3 = 2.25 * 2^2, whose root is 1.5 * 2. Denormals have to be normalised first: the
// smallest, 2^-16445, has the root sqrt 2 * 2^-8223, and -8223 + 16383 = 0x1FE0. Negative input
// gives the NaN, but -0 keeps its sign.
TEST(RealArithmetic, SquareRoot) {
    struct Case {
        Real a;
        Real expected;
        const char* edge;
    } cases[] = {
        {Two, {0xB504F333F9DE6484, 0x3FFF}, "sqrt 2: inexact, rounded"},
        {{0x8000000000000000, 0x4001}, {0x8000000000000000, 0x4000}, "sqrt 4: exact"},
        {{0x9000000000000000, 0x4002}, {0xC000000000000000, 0x4000}, "sqrt 9 = 3: exact, odd exponent"},
        {{0xFFFFFFFFFFFFFFFF, 0x3FFF}, {0xB504F333F9DE6484, 0x3FFF}, "2 - 2^-63: down to the root of 2"},
        {{0xFFFFFFFFFFFFFFFF, 0x3FFE}, {0xFFFFFFFFFFFFFFFF, 0x3FFE}, "1 - 2^-64: just below a tie, down"},
        {{0x8000000000000001, 0x3FFF}, {0x8000000000000000, 0x3FFF}, "1 + 2^-63: just below a tie, down to 1"},
        {{0x8000000000000003, 0x3FFF}, {0x8000000000000001, 0x3FFF}, "1 + 3 * 2^-63: 1.5 units less a little, down to 1 unit"},
        {SmallestDenormal, {0xB504F333F9DE6484, 0x1FE0}, "the smallest denormal: 2^-8222.5, a normal"},
        {{4, 0}, {0xB504F333F9DE6484, 0x1FE1}, "4 denormal units: 2^-8221.5"},
        {LargestDenormal, {0xFFFFFFFFFFFFFFFF, 0x1FFF}, "the largest denormal"},
        {SmallestNormal, {0x8000000000000000, 0x2000}, "the smallest normal, 2^-16382: 2^-8191, exact"},
        {Largest, {0xFFFFFFFFFFFFFFFF, 0x5FFE}, "the largest finite value"},
        {Zero, Zero, "sqrt +0 is +0"},
        {MinusZero, MinusZero, "sqrt -0 is -0"},
        {Infinity, Infinity, "sqrt infinity is infinity"},
        {{0x8000000000000000, 0xBFFF}, RealNaN, "sqrt -1: the NaN"},
        {{1, 0x8000}, RealNaN, "sqrt of a negative denormal: the NaN"},
        {MinusInfinity, RealNaN, "sqrt -infinity: the NaN"},
        {SignallingNaN, RealNaN, "sqrt of a signalling NaN: the one NaN"},
        {{0x4000000000000000, 0x3FFF}, RealNaN, "sqrt of an unnormal encoding: the NaN"},
    };
    for (const Case& c : cases) {
        Real got = realSqrt(c.a);
        // Bytes again, so that the row for -0 fails if +0 comes back and the NaN rows can match at
        // all.
        EXPECT_EQ(hexBytes(got), hexBytes(c.expected)) << c.edge;
    }
}

// Each pair goes through <=>, the six operators and realLess, and what they should say is derived
// from the one order in the row. Equality goes by value, not by bytes: -0 and +0 are equivalent,
// and so are a pseudo-denormal and the smallest normal, while an unnormal encoding is not even
// equal to itself.
TEST(RealArithmetic, ComparisonsByValue) {
    using std::partial_ordering;
    struct Case {
        Real a, b;
        // The order of a relative to b. The value unordered applies as soon as one side is a NaN
        // or an invalid encoding.
        partial_ordering order;
        const char* edge;
    } cases[] = {
        {One, Two, partial_ordering::less, "1 < 2"},
        {Two, One, partial_ordering::greater, "2 > 1"},
        {Five, Five, partial_ordering::equivalent, "equal"},
        {MinusZero, Zero, partial_ordering::equivalent, "-0 == +0"},
        {MinusFive, MinusZero, partial_ordering::less, "-5 < -0"},
        {{0x8000000000000000, 0xC000}, {0x8000000000000000, 0xBFFF}, partial_ordering::less, "-2 < -1"},
        {One, {0x8000000000000001, 0x3FFF}, partial_ordering::less, "one unit in the last place apart"},
        {LargestDenormal, SmallestNormal, partial_ordering::less, "the largest denormal below the smallest normal"},
        {{0x8000000000000000, 0}, SmallestNormal, partial_ordering::equivalent,
         "a pseudo-denormal equals the smallest normal"},
        {Largest, Infinity, partial_ordering::less, "largest < infinity"},
        {MinusInfinity, MinusLargest, partial_ordering::less, "-infinity < -largest"},
        {Infinity, Infinity, partial_ordering::equivalent, "infinity == infinity"},
        {RealNaN, RealNaN, partial_ordering::unordered, "a NaN is unordered with itself"},
        {QuietNaN, One, partial_ordering::unordered, "a NaN against a number"},
        {MinusInfinity, DefaultNaN, partial_ordering::unordered, "the other way round"},
        {One, SignallingNaN, partial_ordering::unordered, "a signalling NaN, quietly"},
        {{0x4000000000000000, 0x3FFF}, {0x4000000000000000, 0x3FFF}, partial_ordering::unordered,
         "an unnormal encoding, even with itself"},
    };
    for (const Case& c : cases) {
        partial_ordering order = c.a <=> c.b;
        EXPECT_TRUE(order == c.order) << c.edge;
        // Needed because <= is not the opposite of > here. For QuietNaN and One the order is not
        // greater, yet c.a <= c.b must be false; without this flag the next lines would expect
        // true.
        bool ordered = c.order != partial_ordering::unordered;
        EXPECT_EQ(c.a < c.b, c.order == partial_ordering::less) << c.edge;
        EXPECT_EQ(c.a > c.b, c.order == partial_ordering::greater) << c.edge;
        EXPECT_EQ(c.a <= c.b, ordered && c.order != partial_ordering::greater) << c.edge;
        EXPECT_EQ(c.a >= c.b, ordered && c.order != partial_ordering::less) << c.edge;
        EXPECT_EQ(c.a == c.b, c.order == partial_ordering::equivalent) << c.edge;
        // For an unordered pair this is the one operator of the six that yields true.
        EXPECT_EQ(c.a != c.b, c.order != partial_ordering::equivalent) << c.edge;
        // realLess has to follow the built-in order for NaNs too: false whichever side they are
        // on.
        EXPECT_EQ(realLess(c.a, c.b), c.order == partial_ordering::less) << c.edge << ": realLess agrees";
    }
}

// Gives the bits themselves, so that the sign of a zero and the exact NaN can be checked, which
// comparing doubles would not show.
std::uint64_t doubleBits(double value) { return std::bit_cast<std::uint64_t>(value); }

// A double keeps 53 of the 64 significand bits, so in its normal range the last place is worth
// 0x800 and 0x400 is a tie. Near the bottom fewer bits remain, and rounding twice would go wrong:
// 0x8000000000000001 at 0x3BCC is just above half the smallest denormal double, but cut to 53 bits
// first it would become a tie and then fall to 0 instead of going up.
TEST(RealArithmetic, ToDoubleRoundsOnceToNearestEven) {
    struct Case {
        Real value;
        // Held as bits, since a NaN or a signed zero could not be checked by comparing doubles.
        std::uint64_t expected;
        const char* edge;
    } cases[] = {
        {One, 0x3FF0000000000000, "1: exact"},
        {{0xCCCCCCCCCCCCCCCD, 0x3FFB}, 0x3FB999999999999A, "0.1 read: rounded to the nearest double"},
        {{0x8000000000000400, 0x3FFF}, 0x3FF0000000000000, "1 + 2^-53: a tie, down to even"},
        {{0x8000000000000C00, 0x3FFF}, 0x3FF0000000000002, "1 + 3 * 2^-53: a tie, up to even"},
        {{0x8000000000000401, 0x3FFF}, 0x3FF0000000000001, "just above the tie: up"},
        {{0xFFFFFFFFFFFFFC00, 0x3FFF}, 0x4000000000000000, "2 - 2^-53: a tie, carries into 2"},
        {{0xFFFFFFFFFFFFF800, 0x43FE}, 0x7FEFFFFFFFFFFFFF, "the largest double: exact"},
        {{0xFFFFFFFFFFFFFBFF, 0x43FE}, 0x7FEFFFFFFFFFFFFF, "just below half its last place above it: stays"},
        {{0xFFFFFFFFFFFFFC00, 0x43FE}, 0x7FF0000000000000, "a tie above the largest double: infinity"},
        {Largest, 0x7FF0000000000000, "the largest real: infinity"},
        {{0x8000000000000000, 0xBC01}, 0x8010000000000000, "-2^-1022: the smallest normal double, negative"},
        {{0xFFFFFFFFFFFFF000, 0x3C00}, 0x000FFFFFFFFFFFFF, "2^-1022 (1 - 2^-53) rounds up to the smallest normal"},
        {{0x8000000000000000, 0x3BCD}, 0x0000000000000001, "2^-1074: the smallest denormal double"},
        {{0x8000000000000000, 0x3BCC}, 0x0000000000000000, "2^-1075: a tie, down to 0"},
        {{0xC000000000000000, 0x3BCC}, 0x0000000000000001, "1.5 * 2^-1075: above the tie, up to the smallest denormal"},
        {{0xC000000000000000, 0x3BCD}, 0x0000000000000002, "1.5 * 2^-1074: a tie, up to even 2 units"},
        {{0xA000000000000000, 0x3BCE}, 0x0000000000000002, "2.5 * 2^-1074: a tie, down to even 2 units"},
        {{0x8000000000000001, 0x3BCC}, 0x0000000000000001, "just above half the smallest denormal: up"},
        {SmallestNormal, 0x0000000000000000, "the smallest normal real: 0"},
        {{1, 0x8000}, 0x8000000000000000, "a negative denormal real: -0"},
        {MinusZero, 0x8000000000000000, "-0"},
        {Infinity, 0x7FF0000000000000, "infinity"},
        {MinusInfinity, 0xFFF0000000000000, "-infinity"},
        {RealNaN, 0x7FF8000000000000, "the NaN: the double's quiet NaN"},
        {{0xFFFFFFFFFFFFFFFF, 0xFFFF}, 0x7FF8000000000000, "a negative NaN with a payload: the same"},
        {SignallingNaN, 0x7FF8000000000000, "a signalling NaN: the same"},
        {{0x4000000000000000, 0x3FFF}, 0x7FF8000000000000, "an unnormal encoding: the same"},
    };
    for (const Case& c : cases) {
        std::uint64_t got = doubleBits(realToDouble(c.value));
        // Sixteen hexadecimal digits and the terminating zero need 17 characters, so 24 leave
        // room.
        char shown[2][24];
        // Padding to a fixed sixteen digits makes the texts equal exactly when the bits are, and a
        // failure then shows the bits in the notation of the table.
        std::snprintf(shown[0], sizeof shown[0], "%016" PRIX64, got);
        std::snprintf(shown[1], sizeof shown[1], "%016" PRIX64, c.expected);
        EXPECT_STREQ(shown[0], shown[1]) << c.edge;
    }
}

// A double's 53 bits and its exponent range both fit into a Real, so nothing rounds. For
// 0x3FB999999999999A the significand 0x1999999999999A moves up 11 places to 0xCCCCCCCCCCCCD000,
// and the exponent goes from bias 1023 to 16383: 0x3FB becomes 0x3FFB. Denormal doubles turn into
// normal reals, as 3 * 2^-1074 = 1.5 * 2^-1073 shows.
TEST(RealArithmetic, FromDoubleIsExact) {
    struct Case {
        std::uint64_t bits;
        Real expected;
        const char* edge;
    } cases[] = {
        {0x3FF0000000000000, One, "1"},
        {0x3FB999999999999A, {0xCCCCCCCCCCCCD000, 0x3FFB}, "0.1 as a double: its 53 bits, exactly"},
        {0xC014000000000000, MinusFive, "-5"},
        {0x7FEFFFFFFFFFFFFF, {0xFFFFFFFFFFFFF800, 0x43FE}, "the largest double"},
        {0x0010000000000000, {0x8000000000000000, 0x3C01}, "the smallest normal double"},
        {0x000FFFFFFFFFFFFF, {0xFFFFFFFFFFFFF000, 0x3C00}, "the largest denormal double: a normal real"},
        {0x0000000000000001, {0x8000000000000000, 0x3BCD}, "the smallest denormal double, 2^-1074"},
        {0x8000000000000003, {0xC000000000000000, 0xBBCE}, "-3 * 2^-1074"},
        {0x0000000000000000, Zero, "+0"},
        {0x8000000000000000, MinusZero, "-0"},
        {0x7FF0000000000000, Infinity, "infinity"},
        {0xFFF0000000000000, MinusInfinity, "-infinity"},
        {0x7FF8000000000000, RealNaN, "the quiet NaN"},
        {0xFFF8000000000001, RealNaN, "a negative NaN with a payload: the one NaN"},
        {0x7FF0000000000001, RealNaN, "a signalling NaN: the one NaN"},
    };
    for (const Case& c : cases) {
        Real got = realFromDouble(std::bit_cast<double>(c.bits));
        EXPECT_EQ(hexBytes(got), hexBytes(c.expected)) << c.edge;
        // False only for a NaN, which is unequal to itself. Those rows skip the way back because
        // sign and payload are lost: 0xFFF8000000000001 would return as 0x7FF8000000000000.
        if (c.expected == c.expected) {
            EXPECT_EQ(doubleBits(realToDouble(got)), c.bits) << c.edge << ": back to the same double";
        }
    }
}

// The significand has 64 bits, so each unsigned value converts without rounding. The value is
// shifted until its leading bit is at the top, and the exponent falls from 0x403E by the same
// count: 5 moves 61 places to 0xA000000000000000, with 0x403E - 61 = 0x4001. Zero has no leading
// bit to move and must come out as {0, 0}.
TEST(RealFromUnsigned, ExactBytes) {
    struct Case {
        std::uint64_t value;
        Real expected;
        const char* edge;
    } cases[] = {
        {0, Zero, "zero is +0"},
        {1, One, "one"},
        {5, Five, "five: normalised"},
        {0x8000000000000000, {0x8000000000000000, 0x403E}, "2^63: past the int64 range"},
        {0xFFFFFFFFFFFFFFFF, {0xFFFFFFFFFFFFFFFF, 0x403E}, "2^64 - 1: all 64 bits"},
    };
    for (const Case& c : cases) EXPECT_EQ(hexBytes(realFromUnsigned(c.value)), hexBytes(c.expected)) << c.edge;
}

// ---------------------------------------------------------------------------
// _real literals

// Evaluated when compiling: a literal is a constant.
static_assert((1e-6_real).significand == 0x8637BD05AF6C69B6 && (1e-6_real).signExponent == 0x3FEB);
// A literal carries no sign of its own: this is the negation operator applied to 0.5_real, turning
// 0x3FFE into 0xBFFE.
static_assert((-0.5_real).signExponent == 0xBFFE);

// The literal must be rounded from its full decimal value, however many digits it has. At 2^64 the
// last place is worth 2, so 2^64 + 1 is a tie and goes down to even, yet a single 1 in the 31st
// decimal place lifts it to the next value. The denormal rows do the same around 0.5 and 1.5 units
// of 2^-16445, where the last digit written decides the result.
TEST(RealLiteral, TheNearestRealToTheDecimalValue) {
    struct Case {
        Real literal;
        Real expected;
        const char* edge;
    } cases[] = {
        {1e-6_real, {0x8637BD05AF6C69B6, 0x3FEB}, "1e-6: rounded down"},
        {0.1_real, {0xCCCCCCCCCCCCCCCD, 0x3FFB}, "0.1: rounded up"},
        {3_real, Three, "an integer literal"},
        {0_real, Zero, "zero"},
        {0.0e99_real, Zero, "zero with an exponent"},
        {0.5_real, Half, "exact"},
        {1'000.25_real, {0xFA10000000000000, 0x4008}, "digit separators"},
        {18446744073709551617_real, {0x8000000000000000, 0x403F}, "2^64 + 1: a tie, down to even"},
        {18446744073709551619_real, {0x8000000000000002, 0x403F}, "2^64 + 3: a tie, up to even"},
        {18446744073709551617.0000000000000000000000000000001_real, {0x8000000000000001, 0x403F},
         "2^64 + 1 and a little, 31 places down: up"},
        {3.141592653589793238462643383279502884197_real, {0xC90FDAA22168C235, 0x4000}, "40 digits of pi"},
        {0.000000000000000000000000000000000000001_real, {0xAE397D8AA96C1B78, 0x3F7D}, "leading zeros"},
        {100000000000000000000000000000_real, {0xA18F07D736B90BE5, 0x405F}, "trailing zeros: 10^29, rounded"},
        {1e-400_real, {0x95FE7E07C91EFAFA, 0x3ACE}, "a small normal"},
        {1e4932_real, {0xD72CB2A95C7EF6CD, 0x7FFE}, "near the top"},
        {1.18973149535723176502e4932_real, Largest, "the largest finite real"},
        {1e-4950_real, {3, 0}, "a denormal: 3 units"},
        {3.6451995318824746025e-4951_real, SmallestDenormal, "the smallest denormal"},
        {1.8225997659412373013e-4951_real, SmallestDenormal, "just above half the smallest denormal: up"},
        {1.8225997659412373012e-4951_real, Zero, "just below it: 0"},
        {5.4677992978237119037e-4951_real, SmallestDenormal, "just below 1.5 units: 1"},
        {5.4677992978237119038e-4951_real, {2, 0}, "just above 1.5 units: 2"},
        {1e-5000_real, Zero, "far below: 0"},
    };
    for (const Case& c : cases) EXPECT_EQ(hexBytes(c.literal), hexBytes(c.expected)) << c.edge;
}

// Where the conversion's steps are exact but the last one, a literal and
// textToReal give the same bits.
#define LITERAL_AND_TEXT(literal) {literal##_real, #literal}
// The macro makes both members from one spelling, so 1e-6 becomes 1e-6_real and "1e-6" and the two
// cannot drift apart. The rows stay within what 64 bits hold exactly: 10^27 = 2^27 * 5^27 with
// 5^27 below 2^64, and 9999999999999999999 is below 2^64 as well. Longer digit strings or larger
// powers may round on the way and need not agree.
TEST(RealLiteral, AgreesWithTextToRealOnShortTexts) {
    struct Case {
        Real literal;
        const char* text;
    } cases[] = {
        LITERAL_AND_TEXT(1e-6),
        LITERAL_AND_TEXT(1e-9),
        LITERAL_AND_TEXT(0.1),
        LITERAL_AND_TEXT(2.5e-27),
        LITERAL_AND_TEXT(0.000001234),
        LITERAL_AND_TEXT(1234567890123456789e27),
        LITERAL_AND_TEXT(9999999999999999999e-27),
        LITERAL_AND_TEXT(123.456),
        LITERAL_AND_TEXT(1000000007),
    };
    for (const Case& c : cases) {
        // The two conversions are checked against each other, not against fixed bits, so an error
        // common to both would pass here; the table of the test above pins the literals to exact
        // values.
        EXPECT_EQ(hexBytes(c.literal), hexBytes(textToReal(c.text).value)) << c.text;
    }
}
#undef LITERAL_AND_TEXT

}  // namespace
