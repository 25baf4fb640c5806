// Tolerance values from option texts: what is taken, what is refused and
// why, and the value's relation to 1 that the exact decision relies on.
#include <gtest/gtest.h>

#include <string>

#include "compare/tolerance.h"

namespace {

using compare::ToleranceStatus;
using compare::ToleranceValue;

TEST(Tolerance, ParseStatus) {
    struct Case {
        std::string text;
        ToleranceStatus status;
        const char* edge;
    };
    const Case cases[] = {
        {"1e-6", ToleranceStatus::Ok, "the usual"},
        {"0", ToleranceStatus::Ok, "zero"},
        {"-0", ToleranceStatus::Ok, "negative zero is zero"},
        {"+.5", ToleranceStatus::Ok, "sign and bare point"},
        {std::string("1") + std::string(63, '1'), ToleranceStatus::Ok, "64 significant digits"},
        {std::string("1") + std::string(64, '1'), ToleranceStatus::OutOfRange, "65 significant digits"},
        {std::string("1") + std::string(100, '0'), ToleranceStatus::Ok, "trailing zeros are not significant"},
        {"-1e-6", ToleranceStatus::Negative, "negative"},
        {"-1e99999999999999999999", ToleranceStatus::Negative, "negative before out of range"},
        {"1e99999999999999999999", ToleranceStatus::OutOfRange, "huge exponent"},
        {"1e-99999999999999999999", ToleranceStatus::OutOfRange, "tiny exponent"},
        {"0e99999999999999999999", ToleranceStatus::Ok, "zero with a huge exponent is zero"},
        {"", ToleranceStatus::NotAFloat, "empty"},
        {"abc", ToleranceStatus::NotAFloat, "a word"},
        {" 1e-6", ToleranceStatus::NotAFloat, "a leading blank"},
        {"0x1p-20", ToleranceStatus::NotAFloat, "hexadecimal"},
        {"1e-6,", ToleranceStatus::NotAFloat, "a trailing comma"},
    };
    for (const Case& c : cases) {
        ToleranceValue value;
        EXPECT_EQ(value.parse(c.text), c.status) << c.edge;
        EXPECT_EQ(value.present(), c.status == ToleranceStatus::Ok) << c.edge;
    }
}

TEST(Tolerance, ValueAndComparisonWithOne) {
    struct Case {
        const char* text;
        std::uint64_t digitCount;
        std::int64_t top;
        int comparedWithOne;
        const char* edge;
    };
    const Case cases[] = {
        {"1", 1, 1, 0, "one"},
        {"1.000", 1, 1, 0, "one with zeros"},
        {"0.1e1", 1, 1, 0, "one with an exponent"},
        {"0.999", 3, 0, -1, "just below one"},
        {"1.0000000001", 11, 1, 1, "just above one"},
        {"2", 1, 1, 1, "a larger first digit"},
        {"10", 1, 2, 1, "a larger top"},
        {"0", 0, 0, -1, "zero"},
        {"1e-6", 1, -5, -1, "small"},
        {"12345678901234567890.5", 21, 20, 1, "long"},
    };
    for (const Case& c : cases) {
        ToleranceValue value;
        ASSERT_EQ(value.parse(c.text), ToleranceStatus::Ok) << c.text;
        EXPECT_EQ(value.digitCount(), c.digitCount) << c.edge;
        EXPECT_EQ(value.top(), c.top) << c.edge;
        EXPECT_EQ(value.comparedWithOne(), c.comparedWithOne) << c.edge;
        compare::Decimal d = value.decimal();
        EXPECT_EQ(d.digitCount, c.digitCount) << c.edge;
        EXPECT_FALSE(d.truncated) << c.edge;
    }
}

TEST(Tolerance, RefusedTextLeavesTheValueAlone) {
    ToleranceValue value;
    ASSERT_EQ(value.parse("0.25"), ToleranceStatus::Ok);
    EXPECT_EQ(value.parse("-1"), ToleranceStatus::Negative);
    EXPECT_EQ(value.parse("x"), ToleranceStatus::NotAFloat);
    EXPECT_TRUE(value.present());
    EXPECT_EQ(value.significand(), 25u);
    EXPECT_EQ(value.lastExponent(), -2);
}

}  // namespace
