// Arithmetic on reals on the x87 unit: the caller's floating-point settings
// survive it and change none of its bits, and glibc's correctly rounded
// strtold (long double is the same 80-bit format here) is an independent
// oracle for the conversion of _real literals.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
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

constexpr Real Largest{0xFFFFFFFFFFFFFFFF, 0x7FFE};
constexpr Real SmallestNormal{0x8000000000000000, 1};
constexpr Real Infinity{0x8000000000000000, 0x7FFF};

// Every operation, with outcomes that the caller's precision, rounding or
// unmasked exceptions would change, as one text of their bytes.
std::string outcomes() {
    const Real third = 1_real / 3_real;
    std::string text;
    for (Real r : {third + 1e-30_real, third * third, 2_real / 3_real, third - 1e-25_real, realSqrt(2_real),
                   Largest * 2_real, SmallestNormal * third, Infinity - Infinity, realFromDouble(0.1),
                   realFromDouble(std::numeric_limits<double>::denorm_min())}) {
        text += hexBytes(r);
        text += " | ";
    }
    for (Real r : {third, Largest, SmallestNormal}) {
        char bits[24];
        std::snprintf(bits, sizeof bits, "%016llx",
                      static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(realToDouble(r))));
        text += bits;
        text += " | ";
    }
    for (bool b : {third < 1_real, third == third, RealNaN == RealNaN, third > realFromDouble(1.0 / 3)}) {
        text += b ? '1' : '0';
    }
    return text;
}

// Under a caller's 53-bit precision, rounding up and an unmasked overflow,
// with a flag already raised, the operations give the same bytes as under
// the start-up settings, trap nothing, clear the flags and leave the control
// word and MXCSR as they were.
TEST_F(CallerState, OperationsLeaveCallerSettingsAndNoFlags) {
    const std::string expected = outcomes();
    EXPECT_NE(exceptionFlags() & 0x08, 0) << "under the start-up settings the overflow stays flagged";
    const std::uint16_t caller = 0x0A77;
    const unsigned callerMxcsr = HasMxcsr ? (mxcsr() & ~0x6000u) | 0x4000u | 0x0020u : 0;
    // A caller that unmasks an exception clears the flags first, or the
    // next x87 instruction traps on the overflow flagged above.
    asm volatile("fnclex");
    raiseDivideByZeroFlag();
    setControlWord(caller);
    setMxcsr(callerMxcsr);
    std::string got = outcomes();
    std::uint16_t control = controlWord();
    std::uint16_t flags = exceptionFlags();
    unsigned callerMxcsrAfter = mxcsr();
    setControlWord(0x037F);
    EXPECT_EQ(got, expected);
    EXPECT_EQ(control, caller);
    EXPECT_EQ(flags, 0);
    EXPECT_EQ(callerMxcsrAfter, callerMxcsr);
}

std::string strtoldBytes(const std::string& text) {
    char* end = nullptr;
    long double value = std::strtold(text.c_str(), &end);
    if (end != text.c_str() + text.size()) return "unparsed";
    unsigned char bytes[10];
    std::memcpy(bytes, &value, 10);
    return hexBytes(realFromBytes(bytes));
}

// The literals' conversion on random texts, of up to 60 digits with decimal
// exponents over the whole range, denormals and the top included, against
// strtold. Texts that overflow do not compile as literals and are left out.
TEST(RealLiteralOracle, RandomTextsMatchStrtold) {
    std::mt19937_64 random(20261222);
    auto below = [&](unsigned n) { return static_cast<unsigned>(random() % n); };
    int mismatches = 0, compared = 0;
    for (int i = 0; i < 20000 && mismatches < 10; ++i) {
        unsigned count = 1 + below(below(4) == 0 ? 60 : 20);
        std::string digits;
        for (unsigned d = 0; d < count; ++d) {
            char c = static_cast<char>('0' + below(10));
            if (below(6) == 0) c = below(2) == 0 ? '0' : '9';
            digits += c;
        }
        unsigned p = below(count + 1);
        std::string text = digits;
        text.insert(p, 1, '.');
        int magnitude;
        switch (below(4)) {
            case 0: magnitude = 4920 + static_cast<int>(below(14)); break;   // the top
            case 1: magnitude = -4970 + static_cast<int>(below(50)); break;  // the denormals
            case 2: magnitude = static_cast<int>(below(60)) - 30; break;
            default: magnitude = static_cast<int>(below(9900)) - 4950; break;
        }
        int e = magnitude - static_cast<int>(p);
        text += 'e';
        text += std::to_string(e);
        long double value = std::strtold(text.c_str(), nullptr);
        if (std::isinf(value)) continue;
        ++compared;
        std::string got = hexBytes(checklib_detail::realFromLiteral(text.c_str()));
        std::string expected = strtoldBytes(text);
        if (got != expected) {
            ADD_FAILURE() << text << ": literal " << got << ", strtold " << expected;
            ++mismatches;
        }
    }
    EXPECT_GT(compared, 10000);
}

}  // namespace
