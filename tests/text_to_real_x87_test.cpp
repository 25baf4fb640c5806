// textToReal on the x87 unit: the caller's floating-point state survives a
// conversion, and glibc's correctly rounded strtold (long double is the same
// 80-bit format here) is an independent oracle for the powers of ten and for
// every text of at most 19 digits with |k| <= 27.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "checklib/checklib.h"
#include "support/real_bytes.h"
#include "support/x87_caller_state.h"

static_assert(std::numeric_limits<long double>::digits == 64, "long double must be the x87 format");

namespace {

// strtold's value for the whole text, or "unparsed".
std::string strtoldBytes(const std::string& text) {
    char* end = nullptr;
    long double value = std::strtold(text.c_str(), &end);
    if (end != text.c_str() + text.size()) return "unparsed";
    unsigned char bytes[10];
    std::memcpy(bytes, &value, 10);
    return hexBytes(realFromBytes(bytes));
}

// Under a caller's 53-bit precision, rounding up and an unmasked overflow,
// with a flag already raised, every kind of outcome gives the same bytes as
// under the start-up settings, traps nothing, clears the flags and leaves
// the control word and MXCSR as they were.
TEST_F(CallerState, ConversionLeavesCallerSettingsAndNoFlags) {
    const char* const texts[] = {
        "0.000001",                   // inexact: rounding mode and precision would show
        "123456789012345678901234567890",
        "1.19e4932",                  // overflow: would trap with overflow unmasked
        "1e4932",
        "1e-4950",                    // underflow to a denormal
        "1e-4998",                    // underflow to zero
        "1e5000",                     // range failure, no arithmetic
        "1.2.3",                      // syntax failure
    };
    std::string expected[std::size(texts)];
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        Conversion c = textToReal(texts[i]);
        expected[i] = hexBytes(c.value) + " @" + std::to_string(c.errorPosition);
    }

    // Precision 53 bits (bits 8-9 = 2), round up (bits 10-11 = 2), overflow
    // unmasked (bit 3 clear), the others masked.
    const std::uint16_t caller = 0x0A77;
    const unsigned callerMxcsr = HasMxcsr ? (mxcsr() & ~0x6000u) | 0x4000u | 0x0020u : 0;  // round up, PE flag
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        raiseDivideByZeroFlag();
        setControlWord(caller);
        setMxcsr(callerMxcsr);
        Conversion c = textToReal(texts[i]);
        EXPECT_EQ(controlWord(), caller) << texts[i];
        EXPECT_EQ(exceptionFlags(), 0) << texts[i];
        EXPECT_EQ(mxcsr(), callerMxcsr) << texts[i];
        EXPECT_EQ(hexBytes(c.value) + " @" + std::to_string(c.errorPosition), expected[i]) << texts[i];
        setControlWord(0x037F);
    }
}

// Each constant 10^(8*2^i) against strtold's correctly rounded value.
TEST(TextToRealOracle, PowersOfTenMatchStrtold) {
    for (int n = 8; n <= 4096; n *= 2) {
        std::string text = "1e" + std::to_string(n);
        Conversion c = textToReal(text);
        EXPECT_EQ(c.errorPosition, 0) << text;
        EXPECT_EQ(hexBytes(c.value), strtoldBytes(text)) << text;
    }
}

// Random texts of 1 to 19 digits with |k| <= 27, in every spelling of the
// syntax, against strtold on the same number written plainly.
TEST(TextToRealOracle, ShortTextsMatchStrtold) {
    std::mt19937_64 random(20240601);
    auto below = [&](unsigned n) { return static_cast<unsigned>(random() % n); };
    const int cases = 300000;
    int mismatches = 0;
    for (int i = 0; i < cases && mismatches < 10; ++i) {
        std::string sign = below(3) == 0 ? "-" : below(2) == 0 ? "+" : "";
        unsigned count = 1 + below(19);
        std::string digits;
        for (unsigned d = 0; d < count; ++d) digits += static_cast<char>('0' + below(10));
        // The point: none, or before digit p (p == count: a point at the end).
        bool point = below(4) != 0;
        unsigned p = point ? below(count + 1) : count;
        int fraction = static_cast<int>(count - p);
        int k = static_cast<int>(below(55)) - 27;
        int e = k + fraction;

        std::string mantissa = digits.substr(0, p) + (point ? "." : "") + digits.substr(p);
        std::string text(below(8) == 0 ? below(3) + 1 : 0, ' ');
        text += sign + mantissa;
        if (e != 0 || below(2) == 0) {
            text += below(2) == 0 ? "e" : "E";
            switch (below(4)) {
                case 0:  // two's complement pattern
                    char hex[16];
                    std::snprintf(hex, sizeof hex, below(2) == 0 ? "$%X" : "$%08x", static_cast<unsigned>(e));
                    text += hex;
                    break;
                case 1:  // sign before the pattern
                    text += (e < 0 ? "-$" : "+$");
                    std::snprintf(hex, sizeof hex, "%X", static_cast<unsigned>(e < 0 ? -e : e));
                    text += hex;
                    break;
                case 2:
                    text += e < 0 ? '-' : '+';
                    text += std::to_string(e < 0 ? -e : e);
                    break;
                default:
                    text += std::to_string(e);
                    break;
            }
        }
        std::string plain = sign + digits + "e" + std::to_string(k);

        Conversion c = textToReal(text);
        std::string expected = strtoldBytes(plain);
        if (c.errorPosition != 0 || hexBytes(c.value) != expected) {
            ADD_FAILURE() << "text \"" << text << "\" gives " << hexBytes(c.value) << " @" << c.errorPosition
                          << ", strtold(\"" << plain << "\") gives " << expected;
            ++mismatches;
        }
    }
}

}  // namespace
