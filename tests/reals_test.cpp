// Reals built from integers, and the comparison with an absolute and a
// relative tolerance.
#include <gtest/gtest.h>

#include <cfenv>
#include <cstdint>
#include <limits>
#include <string>

#include "checklib/checklib.h"
#include "support/real_bytes.h"

namespace {

// The position 0 in the conversion's result means that the whole text was taken. The check is an
// EXPECT because gtest's ASSERT macros need a function returning void, so after a malformed text
// the test goes on with whatever value came back.
Real read(const char* text) {
    Conversion c = textToReal(text);
    EXPECT_EQ(c.errorPosition, 0) << text;
    return c.value;
}

// The ten bytes are the 64-bit significand, then the 16-bit word of sign and exponent. For 5 the
// binary 101 moves to the top of the significand, giving A0 as its highest byte, and the exponent
// is 0x3FFF + 2 = 0x4001, stored as 01 40.
TEST(RealFromInteger, ExactBytes) {
    struct Case {
        std::int64_t value;
        const char* bytes;  // lowest first
        const char* edge;
    } cases[] = {
        {0, "00 00 00 00 00 00 00 00 00 00", "zero is positive zero"},
        {1, "00 00 00 00 00 00 00 80 FF 3F", "one: 2^0"},
        {-1, "00 00 00 00 00 00 00 80 FF BF", "minus one: the sign bit"},
        {5, "00 00 00 00 00 00 00 A0 01 40", "five: normalised, 101 at the top"},
        {std::numeric_limits<std::int64_t>::max(), "FE FF FF FF FF FF FF FF 3D 40",
         "2^63 - 1: 63 ones shifted up by one, 2^62 at the top"},
        {std::numeric_limits<std::int64_t>::min(), "00 00 00 00 00 00 00 80 3E C0",
         "-2^63: a magnitude beyond the int64 range"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(hexBytes(realFromInteger(c.value)), c.bytes) << c.edge;
    }
}

// Two separate routes must meet in the same bytes: the integer directly, and its decimal text
// through textToReal. 123456789012345678 needs 56 significant bits, so a detour through a 53-bit
// double on either route alone would show here.
TEST(RealFromInteger, AgreesWithTheConversionOfItsDecimalText) {
    for (std::int64_t value : {std::int64_t{-1000000007}, std::int64_t{123456789012345678},
                               std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min()}) {
        ShortString text = integerToText(value);
        // The view is copied into a std::string because read needs a text that ends in a NUL,
        // which a view doesn't promise.
        EXPECT_EQ(hexBytes(realFromInteger(value)), hexBytes(read(std::string(text.view()).c_str()))) << value;
    }
}

// Values by their bits, for the steps of one unit in the last place.
constexpr Real OneAndAHalfAndAnUlp{0xC000000000000001u, 0x3FFF};  // 1.5 + 2^-63
// The exponent word 0x4001 is 2 above that of one, so the last of the 64 bits weighs 2^(2 - 63).
constexpr Real FiveAndAnUlp{0xA000000000000001u, 0x4001};         // 5 + 2^-61
// 0x7FFE is the greatest exponent of a finite value; 0x7FFF is kept for infinities and NaNs.
constexpr Real Largest{0xFFFFFFFFFFFFFFFFu, 0x7FFE};
// The sign is the top bit of the second word: 0x7FFE with 0x8000 added is 0xFFFE. The difference
// between Largest and this value overflows to infinity.
constexpr Real MinusLargest{0xFFFFFFFFFFFFFFFFu, 0xFFFE};
constexpr Real Infinity{0x8000000000000000u, 0x7FFF};
constexpr Real Zero{};

// The difference must be at most the absolute tolerance or at most relative * |expected|, and
// equality counts as within. An infinity given as a tolerance holds nothing, while a product of
// finite factors that overflows does: Largest against 0 with a relative tolerance of 2 passes.
TEST(RealWithin, AbsoluteOrRelativeTolerance) {
    struct Case {
        Real got;
        Real expected;
        Real absolute;
        // Scaled by the expected value alone, so swapping got and expected can change the answer:
        // 4 against 5 allows 0.2 * 5 = 1, while 5 against 4 allows just 0.8.
        Real relative;
        bool within;
        const char* edge;
    } cases[] = {
        {read("1"), read("1"), Zero, Zero, true, "equal values, both tolerances zero"},
        {read("1.5"), read("1"), read("0.5"), Zero, true, "a difference equal to the absolute tolerance"},
        {OneAndAHalfAndAnUlp, read("1"), read("0.5"), Zero, false, "one unit above it"},
        {read("0.5"), read("1"), read("0.5"), Zero, true, "below the expected value"},
        {read("5"), read("4"), Zero, read("0.25"), true, "a difference equal to relative * |expected|"},
        {FiveAndAnUlp, read("4"), Zero, read("0.25"), false, "one unit above it"},
        {read("-5"), read("-4"), Zero, read("0.25"), true, "relative to the expected value's magnitude"},
        {read("4"), read("5"), Zero, read("0.2"), true, "relative to expected: 1 <= 0.2 * 5"},
        {read("5"), read("4"), Zero, read("0.2"), false, "not to got: 1 > 0.2 * 4"},
        {read("0.75"), read("0.5"), read("0.1"), read("0.5"), true, "within the relative one only"},
        {read("0.625"), read("0.5"), read("0.125"), read("0.01"), true, "within the absolute one only"},
        {read("0"), read("0.5"), read("0.1"), read("0.5"), false, "within neither"},
        {read("1e-300"), read("0"), Zero, read("1000"), false, "relative to a zero expected value: no room"},
        {read("1.000001"), read("1"), read("1e-6"), Zero, false,
         "the binary 1.000001 lies more than the binary 1e-6 above 1"},
        {read("2.000001"), read("2"), read("1e-6"), Zero, true, "the binary 2.000001 less than it above 2"},
        {Largest, MinusLargest, Infinity, Infinity, false, "an infinite difference is never within"},
        {Infinity, Infinity, Infinity, Zero, false, "infinity against itself: no difference to compare"},
        {Zero, Largest, Zero, read("2"), true, "a bound that overflows to infinity holds any finite difference"},
        {read("1"), read("2"), read("-1"), Zero, false, "a negative tolerance holds nothing"},
        {read("5"), read("1"), RealNaN, Zero, false, "a NaN absolute tolerance holds nothing"},
        {read("5"), read("1"), Zero, RealNaN, false, "nor does a NaN relative one"},
        {read("1"), read("1"), RealNaN, RealNaN, false, "not even an equal value"},
        {read("1"), Zero, Zero, Infinity, false, "a relative infinity against 0: a NaN bound, nothing"},
        {read("1"), read("2"), Infinity, Zero, false, "an infinite absolute tolerance holds nothing"},
        {read("1"), read("2"), Zero, Infinity, false, "nor does an infinite relative one"},
        {read("1"), read("2"), read("1"), Infinity, true, "the other tolerance still holds"},
    };
    for (const Case& c : cases) {
        std::feclearexcept(FE_ALL_EXCEPT);
        EXPECT_EQ(realWithin(c.got, c.expected, c.absolute, c.relative), c.within) << c.edge;
        EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0) << c.edge << ": no flag reaches the caller";
    }
}

}  // namespace
