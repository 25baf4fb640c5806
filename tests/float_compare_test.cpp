// The float decision: exact boundaries of both tolerances, zeros and signs,
// Huge and Tiny exponents, numbers of 100,000 digits and exponent gaps of
// 10^17, truncated numbers (decided where their interval decides), and the
// fast path held against the exact one, with both 128-bit arithmetics.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>

#include "compare/float_compare.h"
#include "support/decimal_text.h"

namespace {

using compare::Decision;
using compare::paths::FastOutcome;

// The short names keep each row of the case tables readable on a line or two.
constexpr Decision Within = Decision::Within;
constexpr Decision Outside = Decision::Outside;
constexpr Decision Undecidable = Decision::Undecidable;

// Declined would come out as Outside here, so a caller must rule it out first. Both callers do:
// decide by its if, the random test by its continue.
Decision fromFast(FastOutcome f) { return f == FastOutcome::Within ? Within : Outside; }

// The decision, after checking that every path that takes the inputs
// agrees: the exact path, the fast one and its portable form.
Decision decide(const std::string& team, const std::string& answer, const std::string& absolute,
                const std::string& relative, std::size_t capacity = compare::DigitCapacity) {
    // The same capacity cuts both numbers. It counts significant digits, so leading zeros and the
    // decimal point take up none of it.
    ScannedDecimal s(team, capacity), a(answer, capacity);
    // EXPECT rather than ASSERT, because the fatal form needs a function returning void and this
    // one returns the decision. After a failed scan the comparisons below still run, so the first
    // failure in the log is the one to read.
    EXPECT_TRUE(s.isFloat) << shortened(team);
    EXPECT_TRUE(a.isFloat) << shortened(answer);
    compare::Tolerance tolerance = toleranceOf(absolute, relative);
    Decision d = compare::compareFloats(s.value, a.value, tolerance);
    std::string what = shortened(team) + " against " + shortened(answer) + " abs " + absolute + " rel " + relative;
    // An Undecidable must match as well: compareExactly is held to the very result of
    // compareFloats, not only where that result is decided.
    EXPECT_EQ(compare::paths::compareExactly(s.value, a.value, tolerance), d) << what;
    FastOutcome fast = compare::paths::compareFast(s.value, a.value, tolerance);
    // Compared before looking at the outcome, so the two arithmetics must also decline the same
    // inputs, not just agree where both decide.
    EXPECT_EQ(compare::paths::compareFastPortable(s.value, a.value, tolerance), fast) << what;
    if (fast != FastOutcome::Declined) {
        EXPECT_EQ(fromFast(fast), d) << what << " (fast path)";
    }
    return d;
}

// One row of a table. The order of team and answer matters, since a relative tolerance is scaled
// by the answer: 3 against 1 with relative 2 allows a difference of 2, while 1 against 3 would
// allow 6.
struct Case {
    std::string team, answer, absolute, relative;
    Decision expected;
    const char* edge;
};

// Runs a table at one digit capacity for all its rows, so cases that need dropped digits go in a
// table of their own. Failures are not fatal, and one run reports each row that is wrong.
void checkAll(const Case* cases, std::size_t count, std::size_t capacity = compare::DigitCapacity) {
    for (std::size_t i = 0; i < count; ++i) {
        const Case& c = cases[i];
        // The texts are shortened because some tables hold numbers of 100,000 digits and more; the
        // edge text then tells which row failed.
        EXPECT_EQ(decide(c.team, c.answer, c.absolute, c.relative, capacity), c.expected)
            << shortened(c.team) << " against " << shortened(c.answer) << ": " << c.edge;
    }
}

// Both ends of the accepted interval belong to it, so most boundaries come as a pair of rows, one
// exactly on the end and one a hair past. For 2000002 against 2e6 the bound is 1e-6 * 2e6 = 2 and
// the difference is 2, hence Within; adding 0.000000001 makes it Outside. Binary doubles would
// fail here: in them 1.1 - 1.0 comes out slightly above 0.1.
TEST(FloatCompare, Boundaries) {
    const Case cases[] = {
        // absolute
        {"1.000001", "1", "1e-6", "", Within, "difference exactly the absolute tolerance"},
        {"1.0000010000000000000001", "1", "1e-6", "", Outside, "just past it, at the 22nd digit"},
        {"0.999999", "1", "1e-6", "", Within, "exactly the tolerance below"},
        {"0.9999989999999999999999", "1", "1e-6", "", Outside, "just past it below"},
        {"1.2", "1.1", "0.1", "", Within, "1.2 - 1.1 is 0.1 exactly"},
        {"1.0", "1.1", "0.1", "", Within, "1.0 - 1.1 is -0.1 exactly"},
        {"1.2000000000000000001", "1.1", "0.1", "", Outside, "one unit at the 20th digit past"},
        {"1.5", "1.50", "0", "", Within, "zero tolerance, equal values"},
        {"1.5", "1.5000000000000000000000000001", "0", "", Outside, "zero tolerance, a digit deep down"},
        {"1e-7", "-1e-7", "2e-7", "", Within, "opposite signs, the sum exactly the tolerance"},
        {"1e-7", "-1e-7", "1.9999999999999999999999e-7", "", Outside, "opposite signs, a hair over"},
        // relative
        {"1.000001", "1", "", "1e-6", Within, "difference exactly the relative tolerance"},
        {"1.0000010000000000000001", "1", "", "1e-6", Outside, "relative, just past"},
        {"-1.000001", "-1", "", "1e-6", Within, "relative, negative answer"},
        {"-0.999999", "-1", "", "1e-6", Within, "relative, negative answer, below"},
        {"2000002", "2e6", "", "1e-6", Within, "relative bound 2 exactly"},
        {"1999998", "2e6", "", "1e-6", Within, "relative bound 2 exactly, below"},
        {"2000002.000000001", "2e6", "", "1e-6", Outside, "relative, just past"},
        {"-1", "1", "", "2", Within, "relative above 1: 2 <= 2 * 1"},
        {"-1", "1", "", "1.9999", Outside, "relative above 1, just short"},
        {"3", "1", "", "2", Within, "relative 2 above"},
        {"0", "5", "", "1", Within, "relative 1: zero is as far as the answer"},
        {"-0.0000000000000000000001", "5", "", "1", Outside, "relative 1: a hair past zero"},
        // zero answers
        {"0", "0", "", "1e-6", Within, "zero against zero, relative only"},
        {"-0", "0", "", "1e-6", Within, "negative zero is zero"},
        {"1e-300", "0", "", "1e-6", Outside, "non-zero against zero, relative only"},
        {"0", "-0", "0", "", Within, "zero against negative zero, no tolerance"},
        {"1e-300", "0", "1e-300", "1e-6", Within, "zero answer, absolute decides"},
        // both tolerances
        {"1.5", "1", "0.5", "0.1", Within, "absolute is the larger"},
        {"110", "100", "1", "0.1", Within, "relative is the larger"},
        {"110.1", "100", "1", "0.1", Outside, "past both"},
        {"90", "100", "10", "0.01", Within, "absolute exactly, below"},
    };
    // No row comes near the default capacity, so no digits are dropped and Undecidable is not an
    // acceptable result anywhere in this table.
    checkAll(cases, std::size(cases));
}

// Past the Normal range only the size class of an exponent counts, and a row is decided when each
// exponent of that class gives the same result. Take 1 against a Huge a: the difference is just
// under a, so relative 2 accepts it and 0.5 does not. With relative 1 the sign settles it, as a -
// 1 <= a but a + 1 > a. Two Huge numbers of like sign with absolute tolerance 1 stay Undecidable,
// even when their texts are equal.
TEST(FloatCompare, HugeAndTinyExponents) {
    // An exponent this long does not fit a signed 64-bit integer either, so the rows also cover
    // reading an exponent that cannot be stored as written.
    const std::string huge = "1e99999999999999999999";     // beyond 10^18: Huge
    const std::string tiny = "1e-99999999999999999999";    // Tiny
    const Case cases[] = {
        {"1e100000", "1e100000", "1e-6", "", Within, "equal at exponent 100000"},
        {"1e100000", "1.0000000000000000000000001e100000", "1e-6", "", Outside, "near at exponent 100000, absolute"},
        {"1e100000", "1.0000000000000000000000001e100000", "", "1e-6", Within, "near at exponent 100000, relative"},
        {"1e-100000", "0", "0", "", Outside, "tiny but not zero"},
        {"1e-100000", "0", "1e-100001", "", Outside, "just above the tolerance"},
        {"1e-100000", "0", "1e-100000", "", Within, "exactly the tolerance"},
        {"1", "1e-100000", "1", "", Within, "1 - 1e-100000 < 1"},
        {"1", "1e-100000", "0.99999", "", Outside, "far above the tolerance"},
        {"1e100000", "1", "", "1e-6", Outside, "answer dwarfed"},
        {"1e50000000000000000", "1e-50000000000000000", "", "1e100000000000000000", Within,
         "a gap of 10^17 places: s - a < 10^17-fold a"},
        {"1e50000000000000000", "1e-50000000000000000", "", "0.99999999999999999999e100000000000000000", Outside,
         "a gap of 10^17 places, relative just short"},
        {"1.0000000000000000000001", "1", "1e-100000000000000000", "", Outside, "tolerance 10^17 places down"},
        {"1e-1000000000000000000", "0", "1e-1000000000000000000", "", Within, "exponent -10^18 exactly"},
        // the team value Huge or Tiny, decided exactly
        {huge, "1", "1e6", "", Outside, "Huge team value"},
        {huge, "1e1000000000000000000", "", "10", Outside, "Huge against the largest Normal exponent"},
        {std::string("-") + huge, "-1", "", "1e30", Outside, "negative Huge team value"},
        {tiny, "0", "0", "", Outside, "Tiny is not zero"},
        {tiny, "0", "1e-6", "", Within, "Tiny within any positive tolerance"},
        {tiny, "0", "", "1e-6", Outside, "Tiny against zero, relative only"},
        {tiny, "1e-6", "1e-6", "", Within, "|s - a| = 1e-6 - tiny"},
        {std::string("-") + tiny, "1e-6", "1e-6", "", Outside, "|s - a| = 1e-6 + tiny"},
        {tiny, "1e-6", "", "1", Within, "relative 1, tiny on the answer's side"},
        {std::string("-") + tiny, "1e-6", "", "1", Outside, "relative 1, tiny on the other side"},
        {std::string("-") + tiny, "-1e-6", "", "1", Within, "relative 1, both negative"},
        {tiny, "0.5", "1", "", Within, "far inside"},
        {tiny, "2", "1", "", Outside, "far outside"},
        // the answer Huge or Tiny: decided where the exponent's size does not matter
        {"1", huge, "", "2", Within, "Huge answer, relative above 1"},
        {"1", huge, "", "0.5", Outside, "Huge answer, relative below 1"},
        {"1", huge, "", "1", Within, "Huge answer, relative 1, same sign"},
        {"-1", huge, "", "1", Outside, "Huge answer, relative 1, other sign"},
        {"0", huge, "", "1", Within, "Huge answer, relative 1, zero"},
        {"1", huge, "1e10", "", Outside, "Huge answer, absolute"},
        {huge, huge, "1", "", Undecidable, "Huge against Huge: the exponents may differ"},
        {std::string("-") + huge, huge, "", "1", Outside, "Huge against Huge of the other sign, relative 1"},
        {"0", tiny, "1e-300", "", Within, "Tiny answer, zero team value"},
        {"0", tiny, "0", "", Outside, "Tiny answer, zero tolerance"},
        {"0", tiny, "", "1", Within, "Tiny answer, relative 1"},
        {"0", tiny, "", "0.5", Outside, "Tiny answer, relative below 1"},
        {"1e-300", tiny, "1e-300", "", Within, "|s| equals the tolerance, a on its side"},
        {"-1e-300", tiny, "1e-300", "", Outside, "|s| equals the tolerance, a on the other side"},
        {"1e-300", tiny, "", "1e300", Outside, "Tiny answer, Normal team value, relative"},
        {tiny, tiny, "0", "", Undecidable, "Tiny against Tiny, same sign, zero tolerance"},
        {std::string("-") + tiny, tiny, "0", "", Outside, "Tiny against Tiny of the other sign"},
    };
    // The rows with a gap of 10^17 places cannot be aligned by writing out zeros. With s =
    // 10^(5*10^16) and a = 10^(-5*10^16), a relative tolerance of 10^(10^17) gives the bound
    // 10^(10^17 - 5*10^16), which is s itself, and s - a lies just below it. The next row lowers
    // the tolerance by one part in 10^20, far more than a takes off s, and the result turns to
    // Outside.
    checkAll(cases, std::size(cases));
}

// n pseudo-random digits, the first non-zero.
std::string digits(std::size_t n, unsigned seed) {
    // The standard fixes the output of mt19937 for a given seed, and plain remainders are used
    // instead of a library distribution, whose results may differ between platforms. The same seed
    // therefore gives the same digits everywhere.
    std::mt19937 random(seed);
    std::string s;
    // A first digit of 1 to 9 puts the number at 1 or above once the point is set behind it, which
    // the relative rows of the test below rely on.
    for (std::size_t i = 0; i < n; ++i) s += static_cast<char>('0' + (i == 0 ? 1 + random() % 9 : random() % 10));
    return s;
}

TEST(FloatCompare, HundredThousandDigits) {
    // a = d.ddd... with 100,000 digits, ending in 4; s differs only in the last digit.
    std::string body = digits(100000, 1);
    // Ending in 4 lets the last digit go up to 5 and 6 without a carry, so the differences are
    // exactly one and two units of 10^-99999.
    body.back() = '4';
    // One digit before the point and 99,999 after it, so 1 <= a < 10. That bounds relative * a
    // from both sides without knowing the random digits.
    std::string a = body.substr(0, 1) + "." + body.substr(1);
    std::string up = a, up2 = a;
    up.back() = '5';
    up2.back() = '6';
    // Both have 100,001 digits and differ by exactly 1, so relative 1e-100000 gives the bound
    // 1e-100000 * 10^100000 = 1 and the row sits right on the end of the interval.
    std::string one = std::string("1") + std::string(100000, '0');       // 10^100000
    std::string onePlus = std::string("1") + std::string(99999, '0') + "1";  // 10^100000 + 1
    const Case cases[] = {
        {up, a, "1e-99999", "", Within, "one unit at the last place, the tolerance that unit"},
        {up, a, "9.99e-100000", "", Outside, "one unit at the last place, a tolerance just below"},
        {up2, a, "1e-99999", "", Outside, "two units at the last place"},
        {a, up, "1e-99999", "", Within, "the other way round"},
        {up, a, "1e-6", "1e-6", Within, "deep inside both"},
        {up, a, "", "1e-100000", Outside, "relative: 10^-99999 > 10^-100000 * a with a < 10"},
        {up, a, "", "1e-99998", Within, "relative: 10^-99999 <= 10^-99998 * a with a >= 1"},
        {onePlus, one, "1", "", Within, "10^100000 + 1 against 10^100000, tolerance 1"},
        {onePlus, one, "0.999", "", Outside, "10^100000 + 1 against 10^100000, tolerance below 1"},
        {onePlus, one, "", "1e-100000", Within, "relative exactly"},
        {onePlus, one, "", "0.9999e-100000", Outside, "relative just short"},
    };
    // All the numbers stay below the default digit capacity, so the difference in the last digit
    // is seen and each row has a definite result.
    checkAll(cases, std::size(cases));
}

// A decision is allowed only if it holds for each value the dropped digits could give. Against 1
// with tolerance 1e-19, the whole open interval qualifies, so the result is Within. With 1e-25 the
// true difference of 1e-23 is too large, yet values near the lower end would pass, so the result
// must be Undecidable and not Outside.
TEST(FloatCompare, DroppedDigitsDecideWhereTheirIntervalDoes) {
    // With 20 digits kept, s = 1 + 10^-23 keeps only "1" and lies strictly
    // between 1 and 1 + 10^-19.
    const std::string s = "1.00000000000000000000001";
    const std::string twoPlus = "2.00000000000000000000001";  // strictly between 2 and 2 + 10^-19
    // The absolute tolerance is about 1.11e-7 and the relative one just under 2e-6, so with an
    // answer near 1 the relative bound wins. A difference of about 1e-6 then lies inside and one
    // of about 3e-6 outside.
    const std::string longAbsolute = std::string("1.") + std::string(63, '1') + "e-7";
    const std::string longRelative = std::string("1.") + std::string(63, '9') + "e-6";
    const Case cases[] = {
        {s, "1", "1e-6", "", Within, "the whole interval within"},
        {s, "1", "1e-19", "", Within, "below the open end"},
        {s, "1", "1e-25", "", Undecidable, "the tolerance inside the interval"},
        {s, "1", "0", "", Outside, "the interval never reaches 1"},
        {s, "1.0000000000000000001", "0", "", Outside, "nor its open upper end"},
        {s, "1.0000000000000000001", "1e-19", "", Within, "the answer at the open upper end"},
        {s, "1.0000000000000000001", "1e-20", "", Undecidable, "and a smaller tolerance"},
        {"2.0000000000000000001", twoPlus, "0", "", Outside, "answer truncated: s - a in (0, 1e-19)"},
        {"2.0000000000000000001", twoPlus, "1e-19", "", Within, "answer truncated, interval within"},
        {"1.000001", s, "", "1e-6", Within, "relative, truncated answer: s - a < 1e-6 < 1e-6 a"},
        {"0.999999", s, "", "1e-6", Outside, "relative, truncated answer below: a - s > 1e-6 a"},
        {s, s, "0", "", Undecidable, "both truncated alike: equal or not"},
        {s, s, "1e-19", "", Within, "both truncated alike, within one unit"},
        {s, std::string("-") + s, "3", "", Within, "both truncated, opposite signs, far inside"},
        {s, std::string("-") + s, "2", "", Outside, "both truncated, opposite signs, above 2 everywhere"},
        {s, "1", "1e-25", "1e-6", Within, "both tolerances, the relative decides"},
        {s, "1", "1e-25", "1e-25", Undecidable, "both tolerances inside the interval"},
        {"1.000001", s, longAbsolute, longRelative, Within,
         "64-digit tolerances on a truncated answer, the relative one larger: two terms per digit"},
        {"1.000003", s, longAbsolute, longRelative, Outside, "and past them"},
        {"1e-99999999999999999999", twoPlus, "2.0000000000000000001", "", Within, "Tiny team value, truncated answer"},
        {"1e-99999999999999999999", twoPlus, "2", "", Outside, "Tiny team value, |a| above the tolerance"},
    };
    // The 20 is what makes s and twoPlus lose their last digit. At the default capacity they would
    // be kept whole, and the Undecidable rows would get a definite result.
    checkAll(cases, std::size(cases), 20);
}

// The same rules at the real capacity, where the cut falls after the last digit that fits.
// Comparing a number with itself is Undecidable at tolerance 0, since only the kept digits and the
// fact of the cut are known.
TEST(FloatCompare, DroppedDigitsAtTheDigitCapacity) {
    // Numbers past 2^20 digits: 1.111...1 with 2^20 + 5 ones against the
    // same with 2^20 ones (all kept).
    std::string kept = std::string("1.") + std::string(compare::DigitCapacity - 1, '1');
    // The 1 before the point counts as a digit, so kept fills the capacity exactly and is not
    // truncated, while longer loses its five extra ones. The tolerance 1e-1048575 below is one
    // unit at the last kept place for 2^20 digits; it is written out, so a smaller capacity would
    // need that row changed.
    std::string longer = kept + "11111";
    const Case cases[] = {
        {longer, kept, "0", "", Outside, "the dropped ones put s strictly above a"},
        {longer, kept, "1e-6", "", Within, "and well within a tolerance"},
        {longer, longer, "0", "", Undecidable, "two truncated numbers may differ past the kept digits"},
        {longer, longer, "1e-1048575", "", Within, "within one unit of the last kept place"},
        {kept, longer, "", "1e-6", Within, "truncated answer, relative"},
    };
    checkAll(cases, std::size(cases));
}

TEST(FloatCompare, BenchmarkCaseTakesTheFastPath) {
    // The answer printed with %.17g, the team's with %.15g of the same value
    // times 1 + 1e-10, tolerance 1e-6 both ways.
    std::mt19937_64 random(11);
    compare::Tolerance tolerance = toleranceOf("1e-6", "1e-6");
    for (int i = 0; i < 1000; ++i) {
        // The top 53 bits over 2^53 give a fraction from 0 to 1, which the added 0.5 moves to
        // between 0.5 and 1.5. The power of two runs from -100 to 99, so very small and very large
        // values both occur.
        double x = std::ldexp(static_cast<double>(random() >> 11) / 9007199254740992.0 + 0.5,
                              static_cast<int>(random() % 200) - 100);
        if (random() % 2) x = -x;
        char answer[64], team[64];
        // 17 significant digits identify a double uniquely. Cutting the team's value to 15 digits
        // adds a relative error of at most about 5e-15, which is nothing beside the factor's
        // 1e-10, and both are far inside the tolerance of 1e-6.
        std::snprintf(answer, sizeof answer, "%.17g", x);
        std::snprintf(team, sizeof team, "%.15g", x * (1 + 1e-10));
        ScannedDecimal s(team), a(answer);
        ASSERT_TRUE(s.isFloat && a.isFloat);
        FastOutcome fast = compare::paths::compareFast(s.value, a.value, tolerance);
        // Declined fails here too, though the exact path would still find the right decision. This
        // is the check that notices when the fast path gives up on ordinary input.
        EXPECT_EQ(fast, FastOutcome::Within) << team << " against " << answer;
        EXPECT_EQ(compare::paths::compareExactly(s.value, a.value, tolerance), Within) << team << " against " << answer;
    }
}

// A random short decimal: up to 19 digits, exponent near `around`.
std::string shortNumber(std::mt19937_64& random, int around) {
    std::string s = random() % 2 ? "-" : "";
    // The digits are drawn from 0 to 9 with no rule for the first, so leading zeros and now and
    // then a plain zero, also with a minus sign, are part of the mix.
    int n = 1 + static_cast<int>(random() % 19);
    for (int i = 0; i < n; ++i) s += static_cast<char>('0' + random() % 10);
    // The exponent lies within 20 of around on either side, so two numbers made with the same
    // around have exponents at most 40 apart.
    s += std::string("e") + std::to_string(around + static_cast<int>(random() % 41) - 20);
    return s;
}

TEST(FloatCompare, FastPathAgreesWithTheExactPath) {
    // Short numbers and tolerances at exponents near each other, so that
    // the fast path takes most of them; both of its arithmetics and the
    // exact path must give the same.
    std::mt19937_64 random(5);
    int taken = 0;
    for (int i = 0; i < 20000; ++i) {
        int around = static_cast<int>(random() % 60) - 30;
        std::string team = shortNumber(random, around), answer = shortNumber(random, around);
        // Independent draws would hardly ever be equal, so a quarter of the rounds forces a
        // difference of zero, which must be accepted whatever the tolerance.
        if (random() % 4 == 0) team = answer;  // equal values
        std::string absolute, relative;
        // A whole number from 0 to 999 with an exponent from around - 39 to around. Zero
        // tolerances turn up about once in a thousand draws.
        auto tolerance = [&] {
            std::int64_t exponent = around - static_cast<int>(random() % 40);
            return std::to_string(random() % 1000) + "e" + std::to_string(exponent);
        };
        switch (random() % 3) {
            case 0: absolute = tolerance(); break;
            case 1: relative = tolerance(); break;
            default: absolute = tolerance(); relative = tolerance(); break;
        }
        // With at most 19 digits per number, a capacity of 20 drops nothing, so the exact path has
        // to reach a decision and can be compared with Within or Outside directly.
        ScannedDecimal s(team, 20), a(answer, 20);
        compare::Tolerance t = toleranceOf(absolute, relative);
        FastOutcome fast = compare::paths::compareFast(s.value, a.value, t);
        FastOutcome portable = compare::paths::compareFastPortable(s.value, a.value, t);
        Decision exact = compare::paths::compareExactly(s.value, a.value, t);
        std::string what = team + " against " + answer + " abs " + absolute + " rel " + relative;
        ASSERT_EQ(portable, fast) << what;
        // Declined is no decision and must be skipped before fromFast, but only after the check
        // above that the portable form declined as well.
        if (fast == FastOutcome::Declined) continue;
        ++taken;
        ASSERT_EQ(fromFast(fast), exact) << what;
    }
    // Without this count the test would pass even if the fast path declined all 20000 rounds,
    // since each of them would be skipped. At least half must be decided by it.
    EXPECT_GT(taken, 10000);  // the fast path really was exercised
}

}  // namespace
