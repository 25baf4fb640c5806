// Numbers of any length: the conversion of a long real text to the real
// nearest to its exact value, on the cases where the digits past the first
// hundreds decide the rounding.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "checklib/checklib.h"
#include "checklib/long_numbers.h"
#include "support/real_bytes.h"

namespace {

using checklib::internal::textToRealAnyLength;

std::string repeated(char c, std::size_t count) { return std::string(count, c); }

// The parts one after another (appended, which GCC 12's -Wrestrict takes
// for no overlap where it misjudges chains of +).
std::string joined(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (std::string_view part : parts) text.append(part);
    return text;
}

// 5^n in decimal digits, by limbs of 10^9.
std::string powerOfFive(int n) {
    std::vector<std::uint32_t> limbs{1};
    for (int i = 0; i < n; ++i) {
        std::uint64_t carry = 0;
        for (std::uint32_t& limb : limbs) {
            std::uint64_t x = std::uint64_t{limb} * 5 + carry;
            limb = static_cast<std::uint32_t>(x % 1000000000);
            carry = x / 1000000000;
        }
        if (carry != 0) limbs.push_back(static_cast<std::uint32_t>(carry));
    }
    std::string digits = std::to_string(limbs.back());
    for (std::size_t i = limbs.size() - 1; i-- > 0;) {
        std::string limb = std::to_string(limbs[i]);
        digits.append(9 - limb.size(), '0').append(limb);
    }
    return digits;
}

// 2^-n exactly, as a plain decimal: 5^n / 10^n.
std::string twoToMinus(int n) {
    std::string digits = powerOfFive(n);
    return joined({"0.", repeated('0', static_cast<std::size_t>(n) - digits.size()), digits});
}

// 1 + 2^-64, halfway between 1 and the next real: 64 digits after the point.
const std::string HalfUlpAboveOne = "1.0000000000000000000542101086242752217003726400434970855712890625";

constexpr Real One{0x8000000000000000, 0x3FFF};
constexpr Real NextAfterOne{0x8000000000000001, 0x3FFF};

struct LongCase {
    const char* edge;
    std::string text;
    bool converts;
    Real value;  // when it converts
};

TEST(TextToRealAnyLength, RoundsTheExactValue) {
    const std::string halfOfSmallest = twoToMinus(16446);  // half the smallest denormal, 11,496 digits
    const LongCase cases[] = {
        {"300 digits, 1 plus a tail", joined({"1.", repeated('0', 300), "1"}), true, One},
        {"halfway, zeros after it: ties to even", joined({HalfUlpAboveOne, repeated('0', 300)}), true, One},
        {"halfway and a 1 at digit 300: up", joined({HalfUlpAboveOne, repeated('0', 230), "1"}), true, NextAfterOne},
        {"just below halfway, 300 digits: down", joined({std::string_view(HalfUlpAboveOne).substr(0, HalfUlpAboveOne.size() - 1), "4",
                                                   repeated('9', 300)}), true, One},
        {"halfway and a 1 past every kept digit: up", joined({HalfUlpAboveOne, repeated('0', 12000), "1"}), true,
         NextAfterOne},
        {"300 digits of 0.111...", joined({"0.", repeated('1', 300)}), true, Real{0xE38E38E38E38E38E, 0x3FFB}},
        {"10^5 leading zeros", joined({repeated('0', 100000), "5"}), true, Real{0xA000000000000000, 0x4001}},
        {"a long negative zero", joined({"-", repeated('0', 300)}), true, Real{0, 0x8000}},
        {"half the smallest denormal: ties to even, zero", halfOfSmallest, true, Real{}},
        {"above half the smallest denormal past the kept digits", joined({halfOfSmallest, repeated('0', 1000), "1"}), true,
         Real{1, 0}},
        {"1e4932 written out", joined({"1", repeated('0', 4932)}), true, Real{0xD72CB2A95C7EF6CD, 0x7FFE}},
        {"1e4933 written out: beyond the largest real", joined({"1", repeated('0', 4933)}), false, Real{}},
        {"an exponent past 4998 with 300 digits", joined({"0.", repeated('0', 300), "1e5000"}), false, Real{}},
        {"300 digits and an exponent that brings them back", joined({"0.", repeated('0', 299), "15e300"}), true,
         Real{0xC000000000000000, 0x3FFF}},
        {"a hexadecimal exponent", joined({"1", repeated('0', 300), "e-$12C"}), true, One},
        {"a letter after 300 digits", joined({"1.", repeated('0', 300), "x"}), false, Real{}},
        {"two points", joined({"1.", repeated('0', 300), "."}), false, Real{}},
    };
    for (const LongCase& c : cases) {
        SCOPED_TRACE(c.edge);
        Real value{0x1234, 0x1234};
        ASSERT_EQ(textToRealAnyLength(c.text, value), c.converts);
        if (c.converts) {
            EXPECT_EQ(hexBytes(value), hexBytes(c.value));
        } else {
            EXPECT_EQ(hexBytes(value), hexBytes(Real{0x1234, 0x1234}));  // left as it was
        }
    }
}

// Where textToReal's steps are exact, zeros after the digits change nothing.
TEST(TextToRealAnyLength, AgreesWithTextToRealWhereThatIsExact) {
    for (const char* text : {"0.5", "-2.25", "123456789012345678", "1e-6", "0.000001", "7e27"}) {
        SCOPED_TRACE(text);
        std::string longText = text;
        std::size_t e = longText.find('e');
        std::string tail = joined({longText.find('.') == std::string::npos ? "." : "", repeated('0', 300)});
        longText.insert(e == std::string::npos ? longText.size() : e, tail);
        Real value;
        ASSERT_TRUE(textToRealAnyLength(longText, value));
        EXPECT_EQ(hexBytes(value), hexBytes(textToReal(text).value));
    }
}

}  // namespace
