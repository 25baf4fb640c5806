// The software extended arithmetic on the cases where rounding, the ends of
// the range and the special values decide: each result is the x87 unit's,
// written as {significand, sign and exponent}.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <string>

#include "arithmetic/extended.h"

// The library's internal layers, by their short names.
namespace arithmetic = checklib::internal::arithmetic;

namespace {

using arithmetic::Extended;
namespace software = arithmetic::software;

std::string shown(Extended x) {
    char text[32];
    std::snprintf(text, sizeof text, "%04X:%016" PRIX64, x.signExponent, x.significand);
    return text;
}

// Values that recur below.
constexpr Extended One{0x8000000000000000, 0x3FFF};
constexpr Extended Two{0x8000000000000000, 0x4000};
constexpr Extended Three{0xC000000000000000, 0x4000};
constexpr Extended Five{0xA000000000000000, 0x4001};
constexpr Extended MinusFive{0xA000000000000000, 0xC001};
constexpr Extended Half{0x8000000000000000, 0x3FFE};
constexpr Extended Zero{0, 0};
constexpr Extended MinusZero{0, 0x8000};
constexpr Extended SmallestDenormal{1, 0};           // 2^-16445
constexpr Extended LargestDenormal{0x7FFFFFFFFFFFFFFF, 0};
constexpr Extended SmallestNormal{0x8000000000000000, 1};  // 2^-16382
constexpr Extended LargestFinite{0xFFFFFFFFFFFFFFFF, 0x7FFE};
constexpr Extended Infinity{0x8000000000000000, 0x7FFF};
constexpr Extended MinusInfinity{0x8000000000000000, 0xFFFF};
constexpr Extended DefaultNaN{0xC000000000000000, 0xFFFF};  // negative, quiet, payload 0
constexpr Extended QuietNaN{0xC000000000000001, 0x7FFF};
constexpr Extended MinusQuietNaN{0xC000000000000001, 0xFFFF};
constexpr Extended QuietNaNLarger{0xC000000000000002, 0x7FFF};
constexpr Extended SignallingNaN{0x8000000000000005, 0x7FFF};

enum Operation { Add, Subtract, Multiply, Divide };

struct Case {
    Operation operation;
    Extended a, b;
    Extended expected;
    bool flagged;  // overflow or invalid
    const char* edge;
};

const Case Cases[] = {
    // Rounding to nearest, ties to even
    {Add, One, {0x8000000000000000, 0x3FBF}, One, false, "1 + 2^-64: a tie, stays even"},
    {Add, {0x8000000000000001, 0x3FFF}, {0x8000000000000000, 0x3FBF}, {0x8000000000000002, 0x3FFF}, false,
     "(1 + 2^-63) + 2^-64: a tie, up to even"},
    {Add, One, {0x8000000000000001, 0x3FBF}, {0x8000000000000001, 0x3FFF}, false,
     "1 + 2^-64 + 2^-127: just above the tie, up"},
    {Add, One, {0xFFFFFFFFFFFFFFFF, 0x3FBE}, One, false, "1 + just below 2^-64: down"},
    {Add, {0xFFFFFFFFFFFFFFFF, 0x3FFF}, {0x8000000000000000, 0x3FBF}, Two, false,
     "(2 - 2^-63) + 2^-64: rounds up into the next exponent"},
    {Subtract, One, {0x8000000000000000, 0x3FBE}, One, false, "1 - 2^-65: a tie below 1, up to 1"},
    {Subtract, One, {0x8000000000000000, 0x3FBF}, {0xFFFFFFFFFFFFFFFF, 0x3FFE}, false, "1 - 2^-64: exact"},
    {Subtract, One, {0x8000000000000001, 0x3FBE}, {0xFFFFFFFFFFFFFFFF, 0x3FFE}, false,
     "1 - (2^-65 + 2^-128): just past the tie, down"},
    {Add, One, {0x8000000000000000, 0x0001}, One, false, "1 + the smallest normal: only a sticky bit"},
    {Subtract, One, SmallestDenormal, One, false, "1 - the smallest denormal: a lone sticky bit, stays 1"},
    {Multiply, {0x8000000000000001, 0x3FFF}, Three, {0xC000000000000002, 0x4000}, false,
     "3(1 + 2^-63): a tie, up to even"},
    {Multiply, {0x8000000000000003, 0x3FFF}, Three, {0xC000000000000004, 0x4000}, false,
     "3(1 + 3 * 2^-63): a tie, down to even"},
    {Multiply, {0x8000000000000001, 0x3FFF}, {0x8000000000000001, 0x3FFF}, {0x8000000000000002, 0x3FFF},
     false, "(1 + 2^-63)^2: far below the tie"},
    {Multiply, {0xFFFFFFFFFFFFFFFF, 0x3FFF}, {0xFFFFFFFFFFFFFFFF, 0x3FFF}, {0xFFFFFFFFFFFFFFFE, 0x4000},
     false, "(2 - 2^-63)^2: the product's top bit at 127"},
    {Divide, One, Three, {0xAAAAAAAAAAAAAAAB, 0x3FFD}, false, "1/3"},
    {Divide, Two, Three, {0xAAAAAAAAAAAAAAAB, 0x3FFE}, false, "2/3"},
    {Divide, One, {0xA000000000000000, 0x4002}, {0xCCCCCCCCCCCCCCCD, 0x3FFB}, false, "1/10"},
    {Divide, Three, Two, {0xC000000000000000, 0x3FFF}, false, "3/2: exact, the dividend's significand larger"},
    {Divide, {0xFFFFFFFFFFFFFFFF, 0x3FFF}, {0xFFFFFFFFFFFFFFFE, 0x3FFF}, {0x8000000000000001, 0x3FFF}, false,
     "(2^64 - 1)/(2^64 - 2) = 1 + 2^-64 + 2^-127 + ...: just above a tie, up"},
    {Divide, {0x8000000000000000, 0x4040}, {0xFFFFFFFFFFFFFFFF, 0x403E}, {0x8000000000000001, 0x4000}, false,
     "2^65/(2^64 - 1) = 2 + 2^-63 + 2^-127 + ...: only the remainder says above the tie"},

    // Zeros and their signs
    {Subtract, Five, Five, Zero, false, "x - x is +0"},
    {Subtract, MinusFive, MinusFive, Zero, false, "(-x) - (-x) is +0"},
    {Add, Five, MinusFive, Zero, false, "x + (-x) is +0"},
    {Add, MinusZero, MinusZero, MinusZero, false, "-0 + -0 is -0"},
    {Add, MinusZero, Zero, Zero, false, "-0 + +0 is +0"},
    {Subtract, MinusZero, Zero, MinusZero, false, "-0 - +0 is -0"},
    {Subtract, Zero, Zero, Zero, false, "+0 - +0 is +0"},
    {Add, MinusZero, Five, Five, false, "-0 + x is x"},
    {Multiply, MinusFive, Zero, MinusZero, false, "-x * 0 is -0"},
    {Multiply, MinusZero, MinusZero, Zero, false, "-0 * -0 is +0"},
    {Divide, MinusZero, Five, MinusZero, false, "-0 / x is -0"},

    // Denormals and underflow
    {Multiply, SmallestNormal, Half, {0x4000000000000000, 0}, false, "the smallest normal halved: a denormal"},
    {Add, {3, 0}, {5, 0}, {8, 0}, false, "denormal + denormal, exact"},
    {Subtract, SmallestNormal, SmallestDenormal, LargestDenormal, false, "smallest normal - smallest denormal"},
    {Add, LargestDenormal, SmallestDenormal, SmallestNormal, false, "the largest denormal steps into the normals"},
    {Multiply, SmallestNormal, {0xFFFFFFFFFFFFFFFF, 0x3FFE}, SmallestNormal, false,
     "2^-16382 (1 - 2^-64): half a denormal unit below, a tie, rounds up to the smallest normal"},
    {Multiply, SmallestNormal, {0xFFFFFFFFFFFFFFFE, 0x3FFE}, LargestDenormal, false,
     "2^-16382 (1 - 2^-63): exactly the largest denormal"},
    {Multiply, SmallestDenormal, Half, Zero, false, "half the smallest denormal: a tie, down to 0"},
    {Multiply, SmallestDenormal, {0xC000000000000000, 0x3FFE}, SmallestDenormal, false,
     "three quarters of the smallest denormal: up"},
    {Multiply, SmallestDenormal, {0xC000000000000000, 0x3FFF}, {2, 0}, false,
     "1.5 smallest denormals: a tie, up to even"},
    {Multiply, {3, 0}, Half, {2, 0}, false, "1.5 denormal units: a tie, up to even 2"},
    {Multiply, {5, 0}, Half, {2, 0}, false, "2.5 denormal units: a tie, down to even 2"},
    {Multiply, {0x8000000000000001, 0x3FFF}, {0x8000000000000000, 0x0000 + 1}, {0x8000000000000001, 1}, false,
     "(1 + 2^-63) times the smallest normal: exact"},
    {Divide, {0x8000000000000001, 0x0002}, {0x8000000000000000, 0x4001}, {0x4000000000000000, 0}, false,
     "2^-16383 (1 + 2^-63) as a quotient: half a denormal unit lost, a tie, down to even"},
    {Multiply, SmallestNormal, {0xC000000000000000, 0x3FFF - 63}, {2, 0}, false,
     "2^-16382 * 1.5 * 2^-63: 1.5 denormal units from normal operands, up to even"},
    {Multiply, SmallestNormal, {0x8000000000000000, 0x3FFF - 64}, Zero, false,
     "2^-16382 * 2^-64: half the smallest denormal, down to 0"},
    {Multiply, SmallestDenormal, SmallestDenormal, Zero, false, "far below the denormals: 0"},
    {Multiply, {1, 0x8000}, SmallestDenormal, MinusZero, false, "and with a minus: -0"},
    {Multiply, {0x8000000000000000, 0x3FFF - 16382}, {0x8000000000000001, 0x3FFF - 64}, SmallestDenormal, false,
     "just above half the smallest denormal: up"},

    // Overflow
    {Multiply, LargestFinite, Two, Infinity, true, "twice the largest finite value: overflow"},
    {Add, LargestFinite, {0x8000000000000000, 0x7FBE}, Infinity, true,
     "largest + half its last place: a tie, rounds up out of the range"},
    {Add, LargestFinite, {0xFFFFFFFFFFFFFFFF, 0x7FBD}, LargestFinite, false,
     "largest + just below half its last place: stays"},
    {Subtract, {0xFFFFFFFFFFFFFFFF, 0xFFFE}, {0x8000000000000000, 0x7FBE}, MinusInfinity, true,
     "-largest - half its last place: -infinity"},
    {Divide, LargestFinite, Half, Infinity, true, "largest / 0.5: overflow"},
    {Divide, One, SmallestDenormal, Infinity, true, "1 / the smallest denormal: overflow"},
    {Multiply, {0x8000000000000000, 0x7FFE}, {0xFFFFFFFFFFFFFFFF, 0x3FFF}, {0xFFFFFFFFFFFFFFFF, 0x7FFE}, false,
     "2^16383 (2 - 2^-63): the largest finite, exact"},

    // Infinities
    {Add, Infinity, LargestFinite, Infinity, false, "infinity + finite"},
    {Add, Infinity, Infinity, Infinity, false, "infinity + infinity"},
    {Subtract, Five, Infinity, MinusInfinity, false, "x - infinity"},
    {Multiply, MinusInfinity, MinusFive, Infinity, false, "-infinity * -x"},
    {Divide, One, MinusInfinity, MinusZero, false, "1 / -infinity is -0"},
    {Divide, MinusInfinity, Five, MinusInfinity, false, "-infinity / x"},

    // Invalid operations: the default NaN
    {Subtract, Infinity, Infinity, DefaultNaN, true, "infinity - infinity"},
    {Add, Infinity, MinusInfinity, DefaultNaN, true, "infinity + -infinity"},
    {Multiply, Zero, Infinity, DefaultNaN, true, "0 * infinity"},
    {Multiply, MinusInfinity, MinusZero, DefaultNaN, true, "-infinity * -0"},
    {Divide, Zero, MinusZero, DefaultNaN, true, "0 / 0"},
    {Divide, Infinity, MinusInfinity, DefaultNaN, true, "infinity / infinity"},

    // Division by zero: an infinity, and nothing that a session reports
    {Divide, One, Zero, Infinity, false, "1 / 0"},
    {Divide, One, MinusZero, MinusInfinity, false, "1 / -0"},
    {Divide, MinusFive, Zero, MinusInfinity, false, "-x / 0"},
    {Divide, Infinity, Zero, Infinity, false, "infinity / 0"},

    // NaN operands
    {Add, QuietNaN, One, QuietNaN, false, "a quiet NaN passes through quietly"},
    {Multiply, Zero, MinusQuietNaN, MinusQuietNaN, false, "0 * NaN: the NaN, not invalid"},
    {Add, SignallingNaN, One, {0xC000000000000005, 0x7FFF}, true, "a signalling NaN is quieted, invalid"},
    {Divide, One, SignallingNaN, {0xC000000000000005, 0x7FFF}, true, "the same as a divisor"},
    {Add, SignallingNaN, QuietNaN, QuietNaN, true, "quiet wins over signalling, though smaller"},
    {Add, QuietNaN, QuietNaNLarger, QuietNaNLarger, false, "two quiet NaNs: the larger significand"},
    {Multiply, QuietNaNLarger, QuietNaN, QuietNaNLarger, false, "the same the other way round"},
    {Add, MinusQuietNaN, QuietNaN, QuietNaN, false, "equal significands: the positive one"},
    {Divide, QuietNaN, MinusQuietNaN, QuietNaN, false, "the same the other way round"},
    {Subtract, One, MinusQuietNaN, MinusQuietNaN, false, "x - NaN keeps the NaN's sign"},
    {Subtract, MinusQuietNaN, Infinity, MinusQuietNaN, false, "NaN - infinity: the NaN"},
    {Subtract, Infinity, QuietNaN, QuietNaN, false, "infinity - NaN: the NaN, not invalid"},

    // Encodings read as the unit reads them
    {Add, {0x4000000000000000, 0x3FFF}, One, DefaultNaN, true, "an unnormal is unsupported: invalid"},
    {Multiply, {0, 0x3FFF}, Zero, DefaultNaN, true, "an unnormal with a zero significand"},
    {Add, {0, 0x7FFF}, One, DefaultNaN, true, "a pseudo-infinity"},
    {Add, {0x4000000000000000, 0x7FFF}, One, DefaultNaN, true, "a pseudo-NaN"},
    {Add, {0x4000000000000000, 0x3FFF}, QuietNaN, DefaultNaN, true, "unsupported wins over a NaN"},
    {Add, {0x8000000000000001, 0}, Zero, {0x8000000000000001, 1}, false,
     "a pseudo-denormal is read at exponent 1 and written as a normal"},
    {Multiply, {0x8000000000000000, 0}, Two, {0x8000000000000000, 2}, false, "the same, doubled"},
};

Extended apply(Operation operation, Extended a, Extended b) {
    switch (operation) {
        case Add: return software::extendedAdd(a, b);
        case Subtract: return software::extendedSubtract(a, b);
        case Multiply: return software::extendedMultiply(a, b);
        default: return software::extendedDivide(a, b);
    }
}

TEST(ExtendedSoftware, OperationsRoundAsTheX87Unit) {
    for (const Case& c : Cases) {
        software::extendedBegin();
        Extended got = apply(c.operation, c.a, c.b);
        bool flagged = software::extendedEnd();
        EXPECT_EQ(shown(got), shown(c.expected)) << c.edge;
        EXPECT_EQ(flagged, c.flagged) << c.edge;
    }
}

TEST(ExtendedSoftware, LessOrdersValuesAndNothingUnordered) {
    struct LessCase {
        Extended a, b;
        bool less;
        bool flagged;  // invalid
        const char* edge;
    };
    const LessCase cases[] = {
        {MinusZero, Zero, false, false, "-0 and +0 are equal"},
        {Zero, MinusZero, false, false, "the other way round"},
        {{0x8000000000000000, 0xBFFF}, MinusZero, true, false, "-1 < -0"},
        {One, Two, true, false, "1 < 2"},
        {Two, One, false, false, "2 < 1 is false"},
        {One, One, false, false, "equal"},
        {{0x8000000000000000, 0xC000}, {0x8000000000000000, 0xBFFF}, true, false, "-2 < -1"},
        {{0x8000000000000000, 0xBFFF}, {0x8000000000000000, 0xC000}, false, false, "-1 < -2 is false"},
        {LargestDenormal, SmallestNormal, true, false, "a denormal below the smallest normal"},
        {{0x8000000000000000, 0}, SmallestNormal, false, false, "a pseudo-denormal equals the smallest normal"},
        {MinusInfinity, {0xFFFFFFFFFFFFFFFF, 0xFFFE}, true, false, "-infinity < -largest"},
        {LargestFinite, Infinity, true, false, "largest < infinity"},
        {Infinity, Infinity, false, false, "infinity < infinity is false"},
        {QuietNaN, One, false, false, "a quiet NaN is unordered, quietly"},
        {MinusInfinity, MinusQuietNaN, false, false, "the other way round"},
        {One, SignallingNaN, false, true, "a signalling NaN is unordered and invalid"},
        {{0x4000000000000000, 0x3FFF}, Two, false, true, "an unnormal is unsupported: invalid"},
    };
    for (const LessCase& c : cases) {
        software::extendedBegin();
        bool less = software::extendedLess(c.a, c.b);
        bool flagged = software::extendedEnd();
        EXPECT_EQ(less, c.less) << c.edge;
        EXPECT_EQ(flagged, c.flagged) << c.edge;
    }
}

TEST(ExtendedSoftware, ExactOperations) {
    EXPECT_EQ(shown(software::extendedFromInteger(0)), shown(Zero));
    EXPECT_EQ(shown(software::extendedFromInteger(1)), shown(One));
    EXPECT_EQ(shown(software::extendedFromInteger(10)), shown({0xA000000000000000, 0x4002}));
    EXPECT_EQ(shown(software::extendedFromInteger(0xFFFFFFFF)), shown({0xFFFFFFFF00000000, 0x401E}));
    EXPECT_EQ(shown(software::extendedNegate(Zero)), shown(MinusZero));
    EXPECT_EQ(shown(software::extendedNegate(SignallingNaN)), shown({0x8000000000000005, 0xFFFF}));
    EXPECT_EQ(shown(software::extendedMagnitude(MinusQuietNaN)), shown(QuietNaN));
    EXPECT_EQ(shown(software::extendedMagnitude(MinusZero)), shown(Zero));
}

// The flags belong to the session: begin clears what came before, end
// reports and clears.
TEST(ExtendedSoftware, SessionFlags) {
    software::extendedMultiply(LargestFinite, Two);  // outside a session
    software::extendedBegin();
    EXPECT_FALSE(software::extendedEnd()) << "begin clears an earlier overflow";

    software::extendedBegin();
    software::extendedSubtract(Infinity, Infinity);
    software::extendedAdd(One, One);
    EXPECT_TRUE(software::extendedEnd()) << "an invalid operation stays flagged through later ones";
    software::extendedBegin();
    EXPECT_FALSE(software::extendedEnd()) << "end cleared it";

    software::extendedBegin();
    software::extendedDivide(One, Zero);
    software::extendedMultiply(SmallestDenormal, SmallestDenormal);
    EXPECT_FALSE(software::extendedEnd()) << "division by zero and underflow are not reported";
}

}  // namespace
