// Numbers as text for comments: realToText's exact bytes, integerToText, and
// comments built by commentOf.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "checklib/checklib.h"

namespace {

std::string str(const ShortString& text) { return std::string(text.view()); }

// Values by their bits: significand, then sign and exponent field.
constexpr Real PositiveZero{0, 0x0000};
constexpr Real NegativeZero{0, 0x8000};
constexpr Real One{0x8000000000000000u, 0x3FFF};
constexpr Real MinusOneAndAHalf{0xC000000000000000u, 0xBFFF};
// 0.1 rounded to 64 bits: 0xCCCCCCCCCCCCCCCC.CCC... x 2^-67, rounded up; it
// is 0.1000000000000000000013552527...
constexpr Real OneTenth{0xCCCCCCCCCCCCCCCDu, 0x3FFB};
// 10^4932 rounded to 64 bits (textToReal("1e4932")): 1.00000000000000000001e4932 to 21 digits.
constexpr Real TenTo4932{0xD72CB2A95C7EF6CDu, 0x7FFE};
// The largest finite value, (2^64 - 1) x 2^16320.
constexpr Real Largest{0xFFFFFFFFFFFFFFFFu, 0x7FFE};
// The smallest denormal, 2^-16445 = 3.64519953188247460252...e-4951.
constexpr Real SmallestDenormal{1, 0x0000};
// 10^-5 rounded to 64 bits (textToReal("0.00001")): 9.99999999999999999995e-6 to 21 digits.
constexpr Real TenToMinus5{0xA7C5AC471B478423u, 0x3FEE};
// 10^-6 rounded to 64 bits, the checker's Epsilon: 1.00000000000000000004e-6 to 21 digits.
constexpr Real TenToMinus6{0x8637BD05AF6C69B6u, 0x3FEB};
constexpr Real Infinity{0x8000000000000000u, 0x7FFF};
constexpr Real MinusInfinity{0x8000000000000000u, 0xFFFF};
constexpr Real QuietNaN{0xC000000000000000u, 0x7FFF};
constexpr Real NegativeNaN{0xC000000000000000u, 0xFFFF};

// Exact small values: n x 2^e with few bits, so their decimal forms end.
constexpr Real TwoAndAHalf{0xA000000000000000u, 0x4000};         // 2.5
constexpr Real ThreeAndAHalf{0xE000000000000000u, 0x4000};       // 3.5
constexpr Real NineAndAHalf{0x9800000000000000u, 0x4002};        // 9.5
constexpr Real NinetyNineAndAHalf{0xC700000000000000u, 0x4005};  // 99.5
constexpr Real OneEighth{0x8000000000000000u, 0x3FFC};           // 0.125
constexpr Real ThreeEighths{0xC000000000000000u, 0x3FFD};        // 0.375
constexpr Real TwoAndAHalfAndAnUlp{0xA000000000000001u, 0x4000};  // 2.5 + 2^-62
constexpr Real OneHundredTwentyThreeAndAHalf{0xF700000000000000u, 0x4005};  // 123.5
constexpr Real TenTo16{0x8E1BC9BF04000000u, 0x4034};             // 10^16, exact
constexpr Real TenTo17{0xB1A2BC2EC5000000u, 0x4037};             // 10^17, exact
constexpr Real OneThousandTwoHundredThirtyFour{0x9A40000000000000u, 0x4009};  // 1234
constexpr Real HalfTheTolerance{0x8637BD05AF6C69B6u, 0x3FEA};  // the tolerance's bits halved: 5.00000000000000000002e-7

TEST(RealToText, ExactBytes) {
    struct Case {
        Real value;
        int digits;
        const char* text;
        const char* edge;
    } cases[] = {
        {PositiveZero, 17, "0", "zero"},
        {NegativeZero, 17, "-0", "negative zero keeps its sign"},
        {One, 17, "1", "one: no point, no trailing zeros"},
        {MinusOneAndAHalf, 17, "-1.5", "a negative value"},
        {OneTenth, 17, "0.1", "0.1 to 17 digits: the rounding error is below them"},
        {OneTenth, 21, "0.100000000000000000001", "0.1 to 21 digits shows the rounding error"},
        {TenTo4932, 17, "1e+4932", "1e4932 to 17 digits"},
        {TenTo4932, 21, "1.00000000000000000001e+4932", "1e4932 to 21 digits"},
        {Largest, 21, "1.18973149535723176502e+4932", "the largest finite value"},
        {SmallestDenormal, 17, "3.6451995318824746e-4951", "the smallest denormal, 17 digits"},
        {SmallestDenormal, 21, "3.64519953188247460253e-4951", "the smallest denormal, 21 digits"},
        {SmallestDenormal, 1, "4e-4951", "the smallest denormal, 1 digit"},
        {Infinity, 17, "inf", "infinity"},
        {MinusInfinity, 17, "-inf", "minus infinity"},
        {QuietNaN, 17, "nan", "a NaN"},
        {NegativeNaN, 17, "nan", "a NaN with the sign bit: no sign"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(str(realToText(c.value, c.digits)), c.text) << c.edge;
    }
}

TEST(RealToText, TiesGoToEven) {
    struct Case {
        Real value;
        int digits;
        const char* text;
        const char* edge;
    } cases[] = {
        {TwoAndAHalf, 1, "2", "2.5 to 1 digit: down to the even 2"},
        {ThreeAndAHalf, 1, "4", "3.5 to 1 digit: up to the even 4"},
        {OneEighth, 2, "0.12", "0.125 to 2 digits: down"},
        {ThreeEighths, 2, "0.38", "0.375 to 2 digits: up"},
        {TwoAndAHalfAndAnUlp, 1, "3", "just above the tie: up, though the digit after is 5"},
        {TwoAndAHalfAndAnUlp, 21, "2.50000000000000000022", "the bit above the tie, 2^-62"},
        {NineAndAHalf, 1, "1e+1", "9.5 up to 10 gains a digit: scientific at 1 digit"},
        {NinetyNineAndAHalf, 2, "1e+2", "99.5 up to 100 at 2 digits"},
        {NinetyNineAndAHalf, 3, "99.5", "99.5 whole at 3 digits"},
        {OneHundredTwentyThreeAndAHalf, 3, "124", "123.5 to 3 digits: up to the even 124"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(str(realToText(c.value, c.digits)), c.text) << c.edge;
    }
}

TEST(RealToText, PlainOrScientificByTheDecimalExponent) {
    struct Case {
        Real value;
        int digits;
        const char* text;
        const char* edge;
    } cases[] = {
        {TenToMinus5, 17, "0.00001", "exponent -5: plain"},
        {TenToMinus5, 21, "9.99999999999999999995e-6", "the same value to 21 digits has exponent -6"},
        {TenToMinus6, 17, "1e-6", "exponent -6: scientific"},
        {HalfTheTolerance, 17, "5e-7", "5e-7: scientific, one digit"},
        {TenTo16, 17, "10000000000000000", "exponent 16 at 17 digits: plain, zeros written out"},
        {TenTo17, 17, "1e+17", "exponent 17 at 17 digits: scientific"},
        {TenTo17, 21, "100000000000000000", "exponent 17 at 21 digits: plain"},
        {OneHundredTwentyThreeAndAHalf, 17, "123.5", "plain with a fraction"},
        {OneThousandTwoHundredThirtyFour, 3, "1.23e+3", "1234 to 3 digits: exponent 3, scientific"},
        {OneThousandTwoHundredThirtyFour, 4, "1234", "1234 to 4 digits: plain"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(str(realToText(c.value, c.digits)), c.text) << c.edge;
    }
}

TEST(RealToText, DigitsOutsideOneTo21TakeTheNearest) {
    EXPECT_EQ(str(realToText(OneTenth, 0)), str(realToText(OneTenth, 1)));
    EXPECT_EQ(str(realToText(OneTenth, -5)), "0.1");
    EXPECT_EQ(str(realToText(OneTenth, 22)), "0.100000000000000000001");
    EXPECT_EQ(str(realToText(SmallestDenormal, 1000)), "3.64519953188247460253e-4951");
    EXPECT_EQ(str(realToText(OneTenth)), "0.1");  // 17 by default
}

TEST(IntegerToText, MinimalDigitsAndASign) {
    struct Case {
        std::int64_t value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {7, "7"},
        {-1, "-1"},
        {1000, "1000"},
        {std::numeric_limits<std::int64_t>::max(), "9223372036854775807"},
        {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},  // its magnitude has no int64
    };
    for (const Case& c : cases) {
        EXPECT_EQ(str(integerToText(c.value)), c.text) << c.text;
    }
}

TEST(CommentOf, PartsInOrder) {
    const ShortString token("abc");
    const std::string_view view = "view";
    const std::string owned = "string";
    EXPECT_EQ(str(commentOf()), "");
    EXPECT_EQ(str(commentOf("line ", 3, ": expected ", OneTenth, ", found ", token)),
              "line 3: expected 0.1, found abc");
    EXPECT_EQ(str(commentOf(view, ' ', owned, '!')), "view string!");
    // Every integer type in decimal, unsigned ones beyond int64 too; a
    // Verdict and other 8-bit integers are numbers, only char is a byte.
    EXPECT_EQ(str(commentOf(std::numeric_limits<std::uint64_t>::max(), ' ', std::numeric_limits<std::int64_t>::min(),
                            ' ', Verdict{-3}, ' ', std::uint8_t{200}, ' ', short{-7}, ' ', 42u, ' ', 'x')),
              "18446744073709551615 -9223372036854775808 -3 200 -7 42 x");
    EXPECT_EQ(str(commentOf(NegativeZero, ' ', Infinity, ' ', TenTo4932)), "-0 inf 1e+4932");
}

// bool, enumerations and floating-point values are refused when compiled,
// rather than turned into a byte as a char would be.
template <typename Part>
constexpr bool TakenAsAPart = requires(ShortString& text, Part part) { checklib_detail::appendPart(text, part); };
enum class Colour { Red };
static_assert(TakenAsAPart<int> && TakenAsAPart<char> && TakenAsAPart<Real> && TakenAsAPart<const char*>);
static_assert(!TakenAsAPart<bool> && !TakenAsAPart<double> && !TakenAsAPart<float> && !TakenAsAPart<long double>);
static_assert(!TakenAsAPart<Colour> && !TakenAsAPart<Verdict*>);

TEST(CommentOf, CutAt255Bytes) {
    const std::string long254(254, 'a');
    EXPECT_EQ(str(commentOf(long254, 'b')), long254 + "b");             // exactly 255
    EXPECT_EQ(str(commentOf(long254, "bc", 5)), long254 + "b");         // a text cut inside
    EXPECT_EQ(str(commentOf(long254, 123456)), long254 + "1");          // a number cut inside
    EXPECT_EQ(str(commentOf(long254, 'b', 'c', OneTenth)), long254 + "b");  // parts after the cut are lost
    EXPECT_EQ(commentOf(std::string(300, 'z')).length, 255);
}

}  // namespace
