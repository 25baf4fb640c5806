// The 128-bit helpers of the software arithmetic: the portable product and
// division step on cases at the edges of their words, and, where the
// compiler has unsigned __int128, held against the native ones on random
// operands.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "arithmetic/wide_arithmetic.h"

// The library's internal layers, by their short names.
namespace arithmetic = checklib::internal::arithmetic;

namespace {

using namespace arithmetic::wide;

constexpr std::uint64_t Ones = ~std::uint64_t{0};

TEST(WideArithmetic, PortableProduct) {
    struct Case {
        std::uint64_t a, b;
        Wide product;
        const char* edge;
    };
    const Case cases[] = {
        {0, Ones, {0, 0}, "zero"},
        {Ones, 1, {0, Ones}, "one"},
        {Ones, Ones, {Ones - 1, 1}, "(2^64 - 1)^2: every carry of the middle words"},
        {0xFFFFFFFF, 0xFFFFFFFF, {0, 0xFFFFFFFE00000001}, "32-bit halves only"},
        {0x100000000, 0x100000000, {1, 0}, "2^32 * 2^32"},
        {0x8000000000000000, 2, {1, 0}, "into the high word"},
        {0xFFFFFFFF00000000, 0xFFFFFFFF00000000, {0xFFFFFFFE00000001, 0}, "high halves only"},
        {0x00000001FFFFFFFF, 0xFFFFFFFF00000001, {0x1FFFFFFFD, 0x2FFFFFFFF}, "mixed halves"},
    };
    for (const Case& c : cases) {
        Wide got = multiplyPortable(c.a, c.b);
        EXPECT_EQ(got.high, c.product.high) << c.edge;
        EXPECT_EQ(got.low, c.product.low) << c.edge;
    }
}

TEST(WideArithmetic, PortableDivision) {
    struct Case {
        std::uint64_t high, low, divisor;
        std::uint64_t quotient, remainder;
        const char* edge;
    };
    const Case cases[] = {
        {0, 7, 2, 3, 1, "small"},
        {1, 0, 2, 0x8000000000000000, 0, "2^64 / 2"},
        {Ones - 1, Ones, Ones, Ones, Ones - 1, "the largest quotient, the largest remainder"},
        {0x7FFFFFFFFFFFFFFF, Ones, 0x8000000000000000, Ones, 0x7FFFFFFFFFFFFFFF,
         "a divisor with its top bit set: the partial remainder passes 2^64"},
        {0x4000000000000000, 0, 0xC000000000000000, 0x5555555555555555, 0x4000000000000000, "2^126 / (3 * 2^62)"},
        {0, Ones, 1, Ones, 0, "by one"},
    };
    for (const Case& c : cases) {
        QuotientRemainder got = dividePortable(c.high, c.low, c.divisor);
        EXPECT_EQ(got.quotient, c.quotient) << c.edge;
        EXPECT_EQ(got.remainder, c.remainder) << c.edge;
    }
}

TEST(WideArithmetic, ShiftRightJamKeepsLostBitsInTheLowestBit) {
    struct Case {
        Wide a;
        int shift;
        Wide expected;
        const char* edge;
    };
    const Case cases[] = {
        {{1, 0}, 0, {1, 0}, "no shift"},
        {{1, 2}, 1, {0, 0x8000000000000001}, "a bit across the words"},
        {{1, 0}, 64, {0, 1}, "a whole word"},
        {{0x8000000000000000, 1}, 64, {0, 0x8000000000000001}, "a whole word with a bit lost"},
        {{0x8000000000000000, 0}, 127, {0, 1}, "to the last place"},
        {{0, 1}, 128, {0, 1}, "all lost: only the sticky bit"},
        {{0, 0}, 200, {0, 0}, "zero stays exact"},
        {{0xF0, 0}, 68, {0, 0xF}, "exact past a word"},
        {{0xF1, 0}, 68, {0, 0xF}, "a lost bit in the high word, jammed into a set bit"},
        {{0xF8, 0}, 68, {0, 0xF}, "the lost bit is 1 and the kept low bit already 1"},
        {{0xE8, 0}, 68, {0, 0xF}, "0xE plus a lost bit: 0xF"},
    };
    for (const Case& c : cases) {
        Wide got = shiftRightJam(c.a, c.shift);
        EXPECT_EQ(got.high, c.expected.high) << c.edge;
        EXPECT_EQ(got.low, c.expected.low) << c.edge;
    }
}

#if defined(CHECKLIB_INTERNAL_NATIVE_128)
TEST(WideArithmetic, PortableMatchesNative) {
    std::mt19937_64 random(20240607);
    auto operand = [&] {
        std::uint64_t bits = random();
        switch (random() % 4) {
            case 0: return bits >> (random() % 64);             // every length
            case 1: return Ones - (bits >> (random() % 63 + 1));  // near the top
            case 2: return bits | 0x8000000000000000;           // a normalised significand
            default: return bits;
        }
    };
    for (int i = 0; i < 1000000; ++i) {
        std::uint64_t a = operand(), b = operand();
        Wide portable = multiplyPortable(a, b), native = multiplyNative(a, b);
        ASSERT_EQ(portable.high, native.high) << a << " * " << b;
        ASSERT_EQ(portable.low, native.low) << a << " * " << b;

        std::uint64_t divisor = b == 0 ? 1 : b;
        std::uint64_t high = a % divisor;  // below the divisor, so that the quotient fits
        std::uint64_t low = operand();
        QuotientRemainder p = dividePortable(high, low, divisor), n = divideNative(high, low, divisor);
        ASSERT_EQ(p.quotient, n.quotient) << high << ":" << low << " / " << divisor;
        ASSERT_EQ(p.remainder, n.remainder) << high << ":" << low << " / " << divisor;
    }
}
#endif

}  // namespace
