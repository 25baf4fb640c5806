// Error texts: the absolute and relative error of two numbers and the
// tolerance as text: exact, cut with "...", zero, infinite, Huge and Tiny
// exponents, and approximations marked "~".
#include <gtest/gtest.h>

#include <string>

#include "compare/error_text.h"
#include "support/decimal_text.h"

namespace {

// Formats the absolute error into a full-sized buffer. The returned length must equal the distance
// to the terminating zero, so each table row that calls this checks the count and the termination
// as well as the digits.
std::string absoluteText(const ScannedDecimal& s, const ScannedDecimal& a) {
    char text[compare::ErrorTextCapacity];
    std::size_t n = compare::absoluteErrorText(s.value, a.value, text, sizeof text);
    EXPECT_EQ(n, std::string(text).size());
    return text;
}

// The argument order matters here: the difference is divided by a, the answer. "1" against "0"
// therefore gives "inf", while "0" against "5" gives 5/5, "1e+0".
std::string relativeText(const ScannedDecimal& s, const ScannedDecimal& a) {
    char text[compare::ErrorTextCapacity];
    std::size_t n = compare::relativeErrorText(s.value, a.value, text, sizeof text);
    EXPECT_EQ(n, std::string(text).size());
    return text;
}

// One pair of numbers with both expected texts, compared in full, including a leading "~" or a
// trailing "...".
struct Case {
    std::string team, answer;
    const char* absolute;
    const char* relative;
    const char* edge;
};

// Runs both formatters on each row. The capacity goes to ScannedDecimal: the default is for
// numbers kept whole, a small one makes the scan drop digits so that the marked approximations can
// be tested.
void checkAll(const Case* cases, std::size_t count, std::size_t capacity = compare::DigitCapacity) {
    for (std::size_t i = 0; i < count; ++i) {
        const Case& c = cases[i];
        ScannedDecimal s(c.team, capacity), a(c.answer, capacity);
        // A row that does not scan as a number ends this call, so the rows after it are not
        // checked. The edge text names the row at fault.
        ASSERT_TRUE(s.isFloat && a.isFloat) << c.edge;
        EXPECT_EQ(absoluteText(s, a), c.absolute) << c.edge;
        EXPECT_EQ(relativeText(s, a), c.relative) << c.edge;
    }
}

// An error shows at most 20 significant digits, without trailing zeros, and "..." says that
// nonzero digits follow. For 123456789012345678901 the 20th digit is 0 and a 1 comes after it, so
// 19 digits and "..." remain. Digits are cut, never rounded: 2/3 ends in 6, not 7.
TEST(ErrorText, ExactAndCut) {
    const Case cases[] = {
        {"1.000001", "1", "1e-6", "1e-6", "the usual"},
        {"1.5", "2", "5e-1", "2.5e-1", "a few digits"},
        {"-1", "1", "2e+0", "2e+0", "opposite signs"},
        {"3.5e99999", "1e99999", "2.5e+99999", "2.5e+0", "huge exponent"},
        {"1e-100000", "3e-100000", "2e-100000", "6.6666666666666666666e-1...", "tiny exponent, 2/3 cut"},
        {"4", "3", "1e+0", "3.3333333333333333333e-1...", "1/3 cut, not rounded"},
        {"8", "7", "1e+0", "1.4285714285714285714e-1...", "1/7 cut"},
        {"12345678901234567891", "0", "1.2345678901234567891e+19", "inf", "exactly 20 digits"},
        {"123456789012345678912", "0", "1.2345678901234567891e+20...", "inf", "21 digits: cut"},
        {"123456789012345678901", "0", "1.234567890123456789e+20...", "inf", "cut where the 20th digit is 0"},
        {"1.0000000000000000000000000001", "1", "1e-28", "1e-28", "cancellation over 28 places"},
        {"1", "0.999999999999999999999999999999", "1e-30", "1e-30...",
         "a borrow through 30 places; relative just above 1e-30, its next 19 digits zeros"},
        {"1.9999999999999999999999999", "1", "9.9999999999999999999e-1...", "9.9999999999999999999e-1...",
         "just below 1: cut, never rounded up to 1"},
        {"1e18", "9", "9.99999999999999991e+17", "1.1111111111111111011e+17...",
         "a borrow that runs into the front digit"},
        {"0.55555555555555555555555", "-0.44444444444444444444445", "1e+0", "2.2499999999999999999e+0...",
         "a sum whose tails below the cut carry one unit"},
        {"8.9382715604938271564", "4", "4.9382715604938271564e+0", "1.2345678901234567891e+0",
         "a relative error of exactly 20 digits"},
        {"5.999999999999999999999999999997", "3", "2.9999999999999999999e+0...",
         "9.9999999999999999999e-1...", "a quotient just below a power of ten"},
    };
    checkAll(cases, std::size(cases));
}

// Equal values give "0" before any division matters, so "0" against "-0" is not "inf". A nonzero
// value against a zero answer is "inf" without "~", because that result is exact.
TEST(ErrorText, ZerosAndInfinity) {
    const Case cases[] = {
        {"1", "1.000", "0", "0", "equal"},
        {"0", "-0", "0", "0", "zeros"},
        {"1", "0", "1e+0", "inf", "zero answer"},
        {"0", "5", "5e+0", "1e+0", "zero team value: relative 1"},
        {"1e-100000", "0", "1e-100000", "inf", "tiny against zero"},
        {"2.5e99999", "0", "2.5e+99999", "inf", "huge against zero"},
    };
    checkAll(cases, std::size(cases));
}

TEST(ErrorText, HundredThousandDigits) {
    // a = 1.000...04 and s = 1.000...05, 100,000 digits each: the difference
    // is one unit at the last place, and the relative error just below it.
    std::string a = std::string("1.") + std::string(99998, '0') + "4";
    // The last digit stands at decimal place 99,999, so the difference is 1e-99999. Dividing it by
    // a number slightly above 1 gives slightly less, hence the run of nines and an exponent one
    // lower. Swapping the two changes the divisor only far beyond the 20 digits shown.
    std::string s = std::string("1.") + std::string(99998, '0') + "5";
    const Case cases[] = {
        {s, a, "1e-99999", "9.9999999999999999999e-100000...", "one unit at the 100,000th digit"},
        {a, s, "1e-99999", "9.9999999999999999999e-100000...", "the other way round"},
    };
    checkAll(cases, std::size(cases));
}

// These exponents do not fit in 64 bits, so only the sign and the rough size can be used. Two Huge
// values of one sign give "unknown" for both errors; with opposite signs the difference is surely
// large, but the quotient stays unknown. Zero against Tiny has an unmarked "1e+0", because |0 - a|
// / |a| is 1 for whatever nonzero a.
TEST(ErrorText, Approximations) {
    const std::string huge = "1e99999999999999999999";
    const std::string tiny = "1e-99999999999999999999";
    const Case cases[] = {
        {huge, "1", "~inf", "~inf", "Huge team value"},
        {"1", huge, "~inf", "~1e+0...", "Huge answer"},
        {huge, huge, "unknown", "unknown", "Huge against Huge"},
        {std::string("-") + huge, huge, "~inf", "unknown", "Huge against Huge of the other sign"},
        {tiny, "2.5", "~2.5e+0...", "~1e+0...", "Tiny team value"},
        {"2.5", tiny, "~2.5e+0...", "~inf", "Tiny answer"},
        {tiny, "0", "~0", "inf", "Tiny against zero"},
        {"0", tiny, "~0", "1e+0", "zero against Tiny"},
        {tiny, tiny, "~0", "unknown", "Tiny against Tiny"},
    };
    checkAll(cases, std::size(cases));
    // Dropped digits (20 kept): computed from the kept ones and marked.
    const Case truncated[] = {
        {"1.00000000000000000000001", "1", "~0", "~0", "equal in the kept digits"},
        {"2.00000000000000000000001", "1", "~1e+0...", "~1e+0...", "the kept digits differ"},
    };
    // With the final 1 dropped the first pair looks equal, but the text must be "~0" and not "0",
    // since the numbers do differ.
    checkAll(truncated, std::size(truncated), 20);
}

// Unlike the errors, a tolerance is written with all its digits, up to 64 here, and no "...". The
// point moves behind the first digit and the exponent makes up for it: 25e99999 becomes
// 2.5e+100000.
TEST(ErrorText, Tolerance) {
    struct ToleranceCase {
        std::string text;
        const char* expected;
        const char* edge;
    };
    const ToleranceCase cases[] = {
        {"1e-6", "1e-6", "the usual"},
        {"0", "0", "zero"},
        {"0.1", "1e-1", "a point"},
        {"123.45", "1.2345e+2", "several digits"},
        {"25e99999", "2.5e+100000", "a large exponent"},
        {"1e-1000000000000000000", "1e-1000000000000000000", "the smallest exponent taken"},
        {std::string("1.") + std::string(63, '7'),
         "1.777777777777777777777777777777777777777777777777777777777777777e+0", "all 64 digits"},
    };
    for (const ToleranceCase& c : cases) {
        compare::ToleranceValue value;
        ASSERT_EQ(value.parse(c.text), compare::ToleranceStatus::Ok) << c.edge;
        char text[compare::ErrorTextCapacity];
        compare::toleranceText(value, text, sizeof text);
        EXPECT_STREQ(text, c.expected) << c.edge;
    }
}

// The full text would be "1.2345e+2". Five bytes hold four characters and the zero, and the result
// is the length written, 4, not the length needed.
TEST(ErrorText, SmallBufferIsCutAndTerminated) {
    ScannedDecimal s("124.45"), a("1");
    // Filled with nonzero bytes, so that the terminating zero can only come from the call.
    char text[5] = {'x', 'x', 'x', 'x', 'x'};
    EXPECT_EQ(compare::absoluteErrorText(s.value, a.value, text, sizeof text), 4u);
    EXPECT_STREQ(text, "1.23");
    // With capacity 0 not even a terminating zero may be written, so the 'x' has to survive.
    char none[1] = {'x'};
    EXPECT_EQ(compare::absoluteErrorText(s.value, a.value, none, 0), 0u);
    EXPECT_EQ(none[0], 'x');
}

}  // namespace
