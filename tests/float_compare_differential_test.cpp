// The float decision against an exact model of its own: values as signed big
// integers times powers of ten, aligned and compared outright. Random tokens
// from the hard classes (near-ties at the tolerance, long shared prefixes,
// exponents far apart, zeros, signs, many digits), written in varied forms,
// with either tolerance or both. Then the team value cut by a small digit
// capacity, against the model's interval for it, and a cut answer, where
// every decided result must be the true one. Where the values differ, the
// error texts against the model's too.
//
// Two seeds per run: a fixed one and a random one, both in the log; the
// environment variable COMPARE_DIFFERENTIAL_SEED replays one alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "compare/error_text.h"
#include "compare/float_compare.h"
#include "support/decimal_text.h"

#ifndef COMPARE_DIFFERENTIAL_ROUNDS
#define COMPARE_DIFFERENTIAL_ROUNDS 20000
#endif

namespace {

using compare::Decision;

// ---------------------------------------------------------------------------
// The model

// A non-negative integer in base 10^9, least significant limb first, no
// zero limbs at the top.
struct Big {
    std::vector<std::uint32_t> limbs;

    static constexpr std::uint32_t Base = 1000000000;

    static Big ofDigits(const std::string& digits) {
        Big b;
        for (std::size_t end = digits.size(); end > 0;) {
            std::size_t begin = end >= 9 ? end - 9 : 0;
            b.limbs.push_back(static_cast<std::uint32_t>(std::stoul(digits.substr(begin, end - begin))));
            end = begin;
        }
        b.trim();
        return b;
    }
    void trim() {
        while (!limbs.empty() && limbs.back() == 0) limbs.pop_back();
    }
    bool isZero() const { return limbs.empty(); }
    std::string digits() const {
        if (limbs.empty()) return "0";
        std::string s = std::to_string(limbs.back());
        for (std::size_t i = limbs.size() - 1; i-- > 0;) {
            std::string part = std::to_string(limbs[i]);
            s += std::string(9 - part.size(), '0') + part;
        }
        return s;
    }
};

int compareBig(const Big& x, const Big& y) {
    if (x.limbs.size() != y.limbs.size()) return x.limbs.size() < y.limbs.size() ? -1 : 1;
    for (std::size_t i = x.limbs.size(); i-- > 0;) {
        if (x.limbs[i] != y.limbs[i]) return x.limbs[i] < y.limbs[i] ? -1 : 1;
    }
    return 0;
}

Big add(const Big& x, const Big& y) {
    Big r;
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < std::max(x.limbs.size(), y.limbs.size()) || carry; ++i) {
        std::uint64_t v = carry + (i < x.limbs.size() ? x.limbs[i] : 0) + (i < y.limbs.size() ? y.limbs[i] : 0);
        r.limbs.push_back(static_cast<std::uint32_t>(v % Big::Base));
        carry = v / Big::Base;
    }
    r.trim();
    return r;
}

Big subtract(const Big& x, const Big& y) {  // x >= y
    Big r;
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < x.limbs.size(); ++i) {
        std::int64_t v = static_cast<std::int64_t>(x.limbs[i]) - borrow - (i < y.limbs.size() ? y.limbs[i] : 0);
        borrow = v < 0;
        r.limbs.push_back(static_cast<std::uint32_t>(v + (borrow ? Big::Base : 0)));
    }
    r.trim();
    return r;
}

Big multiply(const Big& x, const Big& y) {
    if (x.isZero() || y.isZero()) return {};
    std::vector<std::uint64_t> acc(x.limbs.size() + y.limbs.size() + 1, 0);
    for (std::size_t i = 0; i < x.limbs.size(); ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < y.limbs.size() || carry; ++j) {
            std::uint64_t v = acc[i + j] + carry + (j < y.limbs.size() ? std::uint64_t{x.limbs[i]} * y.limbs[j] : 0);
            acc[i + j] = v % Big::Base;
            carry = v / Big::Base;
        }
    }
    Big r;
    for (std::uint64_t v : acc) r.limbs.push_back(static_cast<std::uint32_t>(v));
    r.trim();
    return r;
}

Big timesPowerOfTen(const Big& x, std::int64_t k) {  // k >= 0
    return x.isZero() ? x : Big::ofDigits(x.digits() + std::string(static_cast<std::size_t>(k), '0'));
}

// sign * magnitude * 10^exponent.
struct Exact {
    bool negative = false;
    Big magnitude;
    std::int64_t exponent = 0;
};

// A signed integer.
struct Signed {
    bool negative = false;
    Big magnitude;
};

Signed plus(const Signed& x, const Signed& y) {
    if (x.negative == y.negative) return {x.negative, add(x.magnitude, y.magnitude)};
    int c = compareBig(x.magnitude, y.magnitude);
    if (c == 0) return {};
    return c > 0 ? Signed{x.negative, subtract(x.magnitude, y.magnitude)}
                 : Signed{y.negative, subtract(y.magnitude, x.magnitude)};
}
Signed negated(Signed x) {
    if (!x.magnitude.isZero()) x.negative = !x.negative;
    return x;
}
int compareSigned(const Signed& x, const Signed& y) {
    Signed d = plus(x, negated(y));
    return d.magnitude.isZero() ? 0 : d.negative ? -1 : 1;
}

// x as an integer in units of 10^unit (unit <= x.exponent).
Signed scaled(const Exact& x, std::int64_t unit) {
    return {x.negative && !x.magnitude.isZero(), timesPowerOfTen(x.magnitude, x.exponent - unit)};
}

struct ModelTolerance {
    std::optional<Exact> absolute, relative;
};

// The accepted interval [a - T, a + T], T = max(absolute, relative * |a|),
// as integers in units of 10^unit; unit must be at most every exponent
// involved.
struct Window {
    Signed low, high;
};
Window windowOf(const Exact& a, const ModelTolerance& t, std::int64_t unit) {
    Signed center = scaled(a, unit);
    Big bound;
    if (t.absolute) bound = scaled(*t.absolute, unit).magnitude;
    if (t.relative) {
        Exact product{false, multiply(t.relative->magnitude, a.magnitude), t.relative->exponent + a.exponent};
        Big relative = scaled(product, unit).magnitude;
        if (compareBig(relative, bound) > 0) bound = relative;
    }
    return {plus(center, Signed{true, bound}), plus(center, Signed{false, bound})};
}

std::int64_t lowestExponent(const Exact& s, const Exact& a, const ModelTolerance& t) {
    std::int64_t unit = std::min(s.exponent, a.exponent);
    if (t.absolute) unit = std::min(unit, t.absolute->exponent);
    if (t.relative) unit = std::min(unit, t.relative->exponent + a.exponent);
    return unit;
}

Decision modelDecision(const Exact& s, const Exact& a, const ModelTolerance& t) {
    std::int64_t unit = lowestExponent(s, a, t);
    Window w = windowOf(a, t, unit);
    Signed v = scaled(s, unit);
    return compareSigned(w.low, v) <= 0 && compareSigned(v, w.high) <= 0 ? Decision::Within : Decision::Outside;
}

// floor(x / y) and whether it is exact, by long division on the digits.
Big divide(const Big& x, const Big& y, bool& exact) {
    std::string quotient;
    Big remainder;
    for (char d : x.digits()) {
        remainder = add(timesPowerOfTen(remainder, 1), Big::ofDigits(std::string(1, d)));
        char q = '0';
        while (compareBig(remainder, y) >= 0) {
            remainder = subtract(remainder, y);
            ++q;
        }
        quotient += q;
    }
    exact = remainder.isZero();
    return Big::ofDigits(quotient);
}

// The text of digits * 10^exponent as the error texts write it: at most 20
// significant digits, cut, "..." when more follow.
std::string scientific(const std::string& digits, std::int64_t exponent, bool exact) {
    std::string shown = digits.substr(0, 20);
    if (digits.find_first_not_of('0', 20) != std::string::npos) exact = false;
    while (shown.size() > 1 && shown.back() == '0') shown.pop_back();
    std::int64_t power = exponent + static_cast<std::int64_t>(digits.size()) - 1;
    std::string text = shown.substr(0, 1);
    if (shown.size() > 1) {
        text += '.';
        text += shown.substr(1);
    }
    text += power < 0 ? "e-" : "e+";
    text += std::to_string(power < 0 ? -power : power);
    return exact ? text : text + "...";
}

// |s - a| and |s - a| / |a| for non-zero a and s != a.
void modelErrorTexts(const Exact& s, const Exact& a, std::string& absolute, std::string& relative) {
    std::int64_t unit = std::min(s.exponent, a.exponent);
    Big d = plus(scaled(s, unit), negated(scaled(a, unit))).magnitude;
    Big m = scaled(a, unit).magnitude;
    absolute = scientific(d.digits(), unit, true);
    // floor(d * 10^k / m) with 20 digits.
    std::int64_t k = static_cast<std::int64_t>(m.digits().size()) - static_cast<std::int64_t>(d.digits().size()) + 20;
    for (;;) {
        bool exact = false;
        Big n = k >= 0 ? divide(timesPowerOfTen(d, k), m, exact) : divide(d, timesPowerOfTen(m, -k), exact);
        std::size_t length = n.digits().size();
        if (n.isZero() || length < 20) {
            ++k;
        } else if (length > 20) {
            --k;
        } else {
            relative = scientific(n.digits(), -k, exact);
            return;
        }
    }
}

// ---------------------------------------------------------------------------
// Random numbers and tokens

using Random = std::mt19937_64;

std::int64_t uniform(Random& r, std::int64_t low, std::int64_t high) {
    return low + static_cast<std::int64_t>(r() % static_cast<std::uint64_t>(high - low + 1));
}

// n digits, the first non-zero; with runs of 0 and 9 now and then (where
// carries and borrows travel far) when runs is set, which may make more.
std::string randomDigits(Random& r, std::int64_t n, bool runs = true) {
    std::string s;
    for (std::int64_t i = 0; i < n; ++i) {
        int pick = static_cast<int>(r() % 12);
        s += static_cast<char>(pick == 10 ? '0' : pick == 11 ? '9' : '0' + pick);
        if (runs && r() % 30 == 0) s.append(static_cast<std::size_t>(uniform(r, 1, 40)), r() % 2 ? '0' : '9');
    }
    if (s[0] == '0') s[0] = '1';
    return s;
}

// A count of digits: mostly short, sometimes long.
std::int64_t digitCount(Random& r) {
    switch (r() % 10) {
        case 0: return uniform(r, 20, 400);
        case 1:
        case 2: return uniform(r, 20, 45);
        default: return uniform(r, 1, 19);
    }
}

// value with its most significant digit at about 10^place.
Exact randomExact(Random& r, std::int64_t place, std::int64_t digits, bool runs = true) {
    Exact x;
    x.negative = r() % 2;
    std::string text = randomDigits(r, digits, runs);
    x.magnitude = Big::ofDigits(text);
    x.exponent = place - static_cast<std::int64_t>(text.size()) + 1;
    return x;
}

// The exact value written as a token in one of many forms.
std::string tokenOf(const Exact& x, Random& r) {
    std::string digits = x.magnitude.digits();
    std::int64_t exponent = x.exponent;
    if (x.magnitude.isZero()) exponent = uniform(r, -5, 5);
    std::size_t extraZeros = r() % 4 == 0 ? static_cast<std::size_t>(uniform(r, 1, 5)) : 0;
    digits += std::string(extraZeros, '0');
    exponent -= static_cast<std::int64_t>(extraZeros);
    std::int64_t length = static_cast<std::int64_t>(digits.size());
    // point: digits after the point; written exponent = exponent + point.
    std::int64_t point;
    if (-exponent >= 0 && -exponent <= length + 6 && r() % 2) {
        point = -exponent;  // no exponent needed
    } else {
        point = uniform(r, 0, length + 6);
    }
    std::int64_t written = exponent + point;
    std::string text;
    if (x.negative || (x.magnitude.isZero() && r() % 3 == 0)) {
        text += '-';
    } else if (r() % 5 == 0) {
        text += '+';
    }
    if (r() % 6 == 0) text.append(static_cast<std::size_t>(uniform(r, 1, 3)), '0');
    if (point == 0) {
        text += digits;
        if (r() % 4 == 0) text += '.';
    } else if (point >= length) {
        if (r() % 2) text += '0';
        text += '.';
        text.append(static_cast<std::size_t>(point - length), '0');
        text += digits;
    } else {
        text += digits.substr(0, static_cast<std::size_t>(length - point));
        text += '.';
        text += digits.substr(static_cast<std::size_t>(length - point));
    }
    if (written != 0 || r() % 4 == 0) {
        text += r() % 2 ? 'e' : 'E';
        if (written < 0) {
            text += '-';
        } else if (r() % 2) {
            text += '+';
        }
        if (r() % 5 == 0) text.append(static_cast<std::size_t>(uniform(r, 1, 25)), '0');
        text += std::to_string(written < 0 ? -written : written);
    }
    return text;
}

// A tolerance value: a few digits, rarely many.
Exact randomTolerance(Random& r, std::int64_t place) {
    Exact t = randomExact(r, place, r() % 8 == 0 ? uniform(r, 4, 25) : uniform(r, 1, 3), false);
    t.negative = false;
    if (r() % 20 == 0) t.magnitude = {};
    return t;
}

// One unit at 10^place, with a sign.
Exact unitAt(std::int64_t place, bool negative) { return {negative, Big::ofDigits("1"), place}; }

Exact sum(const Exact& x, const Exact& y) {
    std::int64_t unit = std::min(x.exponent, y.exponent);
    Signed v = plus(scaled(x, unit), scaled(y, unit));
    return {v.negative, v.magnitude, unit};
}

Exact fromSigned(const Signed& v, std::int64_t unit) { return {v.negative, v.magnitude, unit}; }

// The team value for an answer a and tolerance t, from one of the classes.
Exact teamValue(Random& r, const Exact& a, const ModelTolerance& t, std::int64_t place) {
    switch (r() % 8) {
        case 0:
        case 1:
        case 2: {
            // A near-tie: an end of the accepted interval, exactly or a hair off.
            std::int64_t unit = std::min(a.exponent, lowestExponent(a, a, t));
            Window w = windowOf(a, t, unit);
            Exact end = fromSigned(r() % 2 ? w.high : w.low, unit);
            switch (r() % 3) {
                case 0: return end;
                case 1: return sum(end, unitAt(unit - uniform(r, 0, 30), false));
                default: return sum(end, unitAt(unit - uniform(r, 0, 30), true));
            }
        }
        case 3: {
            // A long shared prefix: a changed at one deep place.
            std::int64_t length = static_cast<std::int64_t>(a.magnitude.digits().size());
            Exact change = randomExact(r, a.exponent + uniform(r, -5, length / 2), uniform(r, 1, 5));
            return sum(a, change);
        }
        case 4: {
            // Exponents far apart.
            return randomExact(r, place + uniform(r, -300, 300), digitCount(r));
        }
        case 5: {
            Exact s = a;
            if (r() % 2) s.negative = !s.negative;
            if (r() % 3 == 0) s.magnitude = {};
            return s;
        }
        default:
            return randomExact(r, place + uniform(r, -3, 3), digitCount(r));
    }
}

std::string describe(const std::string& team, const std::string& answer, const ModelTolerance& t,
                     const std::string& absolute, const std::string& relative) {
    return "team " + shortened(team) + " answer " + shortened(answer) + (t.absolute ? " abs " + absolute : "") +
           (t.relative ? " rel " + relative : "");
}

std::uint64_t seedFromEnvironment(bool& given) {
    const char* text = std::getenv("COMPARE_DIFFERENTIAL_SEED");
    given = text != nullptr && *text != '\0';
    return given ? std::strtoull(text, nullptr, 0) : 0;
}

// Two number storages of full capacity for the whole run.
struct Scanners {
    compare::DigitStorage* teamStorage = new compare::DigitStorage;
    compare::DigitStorage* answerStorage = new compare::DigitStorage;
    compare::DecimalScanner team{*teamStorage};
    compare::DecimalScanner answer{*answerStorage};
    ~Scanners() {
        delete teamStorage;
        delete answerStorage;
    }
};

bool scan(compare::DecimalScanner& scanner, const std::string& text) {
    scanner.start();
    scanner.feed(text);
    return scanner.finish();
}

struct Round {
    Exact s, a;
    ModelTolerance t;
    std::string team, answer, absolute, relative;
};

Round randomRound(Random& r) {
    Round round;
    std::int64_t place = r() % 6 == 0 ? uniform(r, -400, 400) : uniform(r, -40, 40);
    round.a = randomExact(r, place, digitCount(r));
    if (r() % 15 == 0) round.a.magnitude = {};
    switch (r() % 3) {
        case 0: round.t.absolute = randomTolerance(r, place - uniform(r, 0, 30)); break;
        case 1: round.t.relative = randomTolerance(r, uniform(r, -30, 1)); break;
        default:
            round.t.absolute = randomTolerance(r, place - uniform(r, 0, 30));
            round.t.relative = randomTolerance(r, uniform(r, -30, 1));
            break;
    }
    round.s = teamValue(r, round.a, round.t, place);
    round.team = tokenOf(round.s, r);
    round.answer = tokenOf(round.a, r);
    if (round.t.absolute) round.absolute = tokenOf(*round.t.absolute, r);
    if (round.t.relative) round.relative = tokenOf(*round.t.relative, r);
    return round;
}

void runExactRounds(std::uint64_t seed, int rounds) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Random r(seed);
    Scanners scanners;
    for (int i = 0; i < rounds; ++i) {
        Round round = randomRound(r);
        compare::Tolerance tolerance = toleranceOf(round.absolute, round.relative);
        ASSERT_TRUE(scan(scanners.team, round.team)) << shortened(round.team);
        ASSERT_TRUE(scan(scanners.answer, round.answer)) << shortened(round.answer);
        const compare::Decimal& s = scanners.team.number();
        const compare::Decimal& a = scanners.answer.number();
        Decision expected = modelDecision(round.s, round.a, round.t);
        std::string what = describe(round.team, round.answer, round.t, round.absolute, round.relative);
        ASSERT_EQ(compare::compareFloats(s, a, tolerance), expected) << what;
        ASSERT_EQ(compare::paths::compareExactly(s, a, tolerance), expected) << what;
        compare::paths::FastOutcome fast = compare::paths::compareFast(s, a, tolerance);
        if (fast != compare::paths::FastOutcome::Declined) {
            ASSERT_EQ(fast == compare::paths::FastOutcome::Within ? Decision::Within : Decision::Outside, expected)
                << what << " (fast path)";
        }
        if (i % 4 == 0 && !round.a.magnitude.isZero() && expected == Decision::Outside) {
            std::string absolute, relative;
            modelErrorTexts(round.s, round.a, absolute, relative);
            char text[compare::ErrorTextCapacity];
            compare::absoluteErrorText(s, a, text, sizeof text);
            ASSERT_EQ(text, absolute) << what;
            compare::relativeErrorText(s, a, text, sizeof text);
            ASSERT_EQ(text, relative) << what;
        }
    }
}

// The first `kept` significant digits of x (cut), and whether x had more.
Exact keptPart(const Exact& x, std::size_t kept, bool& truncated) {
    std::string digits = x.magnitude.digits();
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();  // the value's significant digits
    std::int64_t exponent = x.exponent + static_cast<std::int64_t>(x.magnitude.digits().size() - digits.size());
    truncated = digits.size() > kept;
    if (!truncated) return x;
    std::size_t dropped = digits.size() - kept;
    return {x.negative, Big::ofDigits(digits.substr(0, kept)), exponent + static_cast<std::int64_t>(dropped)};
}

void runTruncatedRounds(std::uint64_t seed, int rounds) {
    SCOPED_TRACE("seed " + std::to_string(seed) + " (truncated)");
    Random r(seed ^ 0x5DEECE66D);
    for (int i = 0; i < rounds; ++i) {
        Round round = randomRound(r);
        std::size_t capacity = static_cast<std::size_t>(uniform(r, 20, 40));
        compare::Tolerance tolerance = toleranceOf(round.absolute, round.relative);
        ScannedDecimal s(round.team, capacity), a(round.answer, capacity);
        ASSERT_TRUE(s.isFloat && a.isFloat);
        std::string what = describe(round.team, round.answer, round.t, round.absolute, round.relative) +
                           " capacity " + std::to_string(capacity);
        Decision got = compare::compareFloats(s.value, a.value, tolerance);
        ASSERT_EQ(compare::paths::compareExactly(s.value, a.value, tolerance), got) << what;
        Decision truth = modelDecision(round.s, round.a, round.t);
        bool teamCut = false, answerCut = false;
        Exact low = keptPart(round.s, capacity, teamCut);
        keptPart(round.a, capacity, answerCut);
        ASSERT_EQ(s.value.truncated, teamCut) << what;
        ASSERT_EQ(a.value.truncated, answerCut) << what;
        if (!teamCut && !answerCut) {
            ASSERT_EQ(got, truth) << what;
        } else if (teamCut && !answerCut) {
            // s lies strictly between its kept digits and one unit more at
            // the last kept place: decided exactly where that interval is.
            Exact high = sum(low, unitAt(low.exponent, low.negative));
            std::int64_t unit = std::min(lowestExponent(round.s, round.a, round.t), low.exponent);
            Window w = windowOf(round.a, round.t, unit);
            Signed lower = scaled(low.negative ? high : low, unit);
            Signed upper = scaled(low.negative ? low : high, unit);
            Decision expected = Decision::Undecidable;
            if (compareSigned(w.low, lower) <= 0 && compareSigned(upper, w.high) <= 0) {
                expected = Decision::Within;
            } else if (compareSigned(upper, w.low) <= 0 || compareSigned(w.high, lower) <= 0) {
                expected = Decision::Outside;
            }
            ASSERT_EQ(got, expected) << what;
        } else if (got != Decision::Undecidable) {
            ASSERT_EQ(got, truth) << what << " (a decided result must be the true one)";
        }
    }
}

TEST(FloatCompareDifferential, AgainstTheExactModel) {
    bool given = false;
    std::uint64_t replay = seedFromEnvironment(given);
    std::vector<std::uint64_t> seeds;
    if (given) {
        seeds.push_back(replay);
    } else {
        seeds.push_back(20240611);
        seeds.push_back(std::random_device{}() * 0x100000001ull ^ std::random_device{}());
    }
    for (std::uint64_t seed : seeds) {
        std::printf("float differential seed %llu (COMPARE_DIFFERENTIAL_SEED=%llu replays it)\n",
                    static_cast<unsigned long long>(seed), static_cast<unsigned long long>(seed));
        std::fflush(stdout);
        runExactRounds(seed, COMPARE_DIFFERENTIAL_ROUNDS);
        runTruncatedRounds(seed, COMPARE_DIFFERENTIAL_ROUNDS / 4);
    }
}

}  // namespace
