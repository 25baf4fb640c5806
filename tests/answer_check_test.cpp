// The tolerance and the distance between two read numbers.
#include <gtest/gtest.h>

#include <cfenv>
#include <string>

#include "checker/answer_check.h"
#include "support/real_bytes.h"

namespace {

Real read(const char* text) {
    Conversion c = textToReal(text);
    EXPECT_EQ(c.errorPosition, 0) << text;
    return c.value;
}

TEST(AnswerCheck, EpsilonIsTheConversionOfOneMillionth) {
    EXPECT_EQ(hexBytes(Epsilon), "B6 69 6C AF 05 BD 37 86 EB 3F");
    EXPECT_EQ(hexBytes(read("0.000001")), hexBytes(Epsilon));
    EXPECT_EQ(hexBytes(read("1e-6")), hexBytes(Epsilon));
}

TEST(AnswerCheck, Distances) {
    struct Distance {
        const char* a;
        const char* b;
        const char* bytes;  // of |a - b|
        bool belowEpsilon;
    } cases[] = {
        {"0.000001", "0", "B6 69 6C AF 05 BD 37 86 EB 3F", false},  // equal to the tolerance
        {"0.0000009", "0", "14 8B 29 A2 70 87 97 F1 EA 3F", true},
        {"-0", "0", "00 00 00 00 00 00 00 00 00 00", true},
        {"1e4932", "1e4932", "00 00 00 00 00 00 00 00 00 00", true},
        {"1e4932", "-1e4932", "00 00 00 00 00 00 00 80 FF 7F", false},  // overflows to infinity
        {"-1e4932", "1e4932", "00 00 00 00 00 00 00 80 FF 7F", false},
    };
    for (const Distance& d : cases) {
        SCOPED_TRACE(std::string(d.a) + " against " + d.b);
        std::feclearexcept(FE_ALL_EXCEPT);
        Real distance = realDistance(read(d.a), read(d.b));
        EXPECT_EQ(hexBytes(distance), d.bytes);
        EXPECT_EQ(realLess(distance, Epsilon), d.belowEpsilon);
        EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);  // no flag reaches the caller
    }
}

}  // namespace
