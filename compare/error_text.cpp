// Error texts. The absolute error is the expansion of s - a (or s + a) on
// the digit strings. The relative error is first estimated by a long
// division of the difference's first 60 digits by the answer's first 37,
// which lands within a unit or two of the 20-digit quotient, and then
// settled exactly: N is the quotient's floor when N * |a| <= |s - a| * 10^k
// < (N + 1) * |a|, two signs of digit sums.
#include "compare/error_text.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "compare/digit_sum.h"
#include "compare/decision_arithmetic.h"

namespace compare {

namespace {

using digitsum::Expansion;
using digitsum::Magnitude;
using digitsum::TermList;
using Wide = wide::PortableArithmetic;

// Appends to a caller's buffer, keeping room for the NUL.
class TextOut {
public:
    TextOut(char* text, std::size_t capacity) : text_(text), capacity_(capacity) {}

    void put(char c) {
        if (length_ + 1 < capacity_) text_[length_++] = c;
    }
    void put(std::string_view s) {
        for (char c : s) put(c);
    }
    std::size_t finish() {
        if (capacity_ > 0) text_[length_] = '\0';
        return length_;
    }

private:
    char* text_;
    std::size_t capacity_;
    std::size_t length_ = 0;
};

// d1.d2 d3 ...e<sign><exponent> for 0.d1 d2 ... * 10^top, with "~" before
// when approximate and "..." after when cut.
void putScientific(TextOut& out, const unsigned char* digits, std::int64_t count, std::int64_t top,
                   bool approximate, bool cut) {
    if (approximate) out.put('~');
    out.put(static_cast<char>('0' + digits[0]));
    if (count > 1) {
        out.put('.');
        for (std::int64_t i = 1; i < count; ++i) out.put(static_cast<char>('0' + digits[i]));
    }
    std::int64_t exponent = top - 1;
    out.put('e');
    out.put(exponent < 0 ? '-' : '+');
    // The magnitude's digits, built from the end; through uint64 so that no
    // negation overflows.
    std::uint64_t magnitude = static_cast<std::uint64_t>(exponent);
    if (exponent < 0) magnitude = 0 - magnitude;
    char reversed[20];
    int n = 0;
    do {
        reversed[n++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    while (n > 0) out.put(reversed[--n]);
    if (cut) out.put("...");
}

// The first ErrorDigits digits of a Normal non-zero magnitude, "~" and "...".
void putApproximateMagnitude(TextOut& out, const Decimal& x) {
    Magnitude m(x);
    std::int64_t count = std::min<std::int64_t>(m.count(), ErrorDigits);
    while (count > 1 && m.digits()[count - 1] == 0) --count;
    putScientific(out, m.digits(), count, m.top(), true, true);
}


bool isBeyondRange(const Decimal& x) { return x.scale != Scale::Normal; }

// The distance |s - a| of two Normal numbers (their kept digits) as terms:
// X - Y with X > Y, or X + Y. Returns the sign of s - a; no terms for 0.
int addDistance(TermList& terms, const Magnitude& s, int teamSign, const Magnitude& a, int answerSign,
                std::int64_t shift) {
    TermList difference;
    difference.add(s, false, teamSign, 0);
    difference.add(a, false, -answerSign, 0);
    int sign = difference.sign();
    if (sign != 0) {
        terms.add(s, false, sign * teamSign, shift);
        terms.add(a, false, -sign * answerSign, shift);
    }
    return sign;
}

// A non-negative integer as a digit string: value = 0.digits * 10^top, the
// last digit non-zero (for a multiplier).
struct DigitNumber {
    unsigned char digits[ErrorDigits + 1];
    int count = 0;  // places, leading digit non-zero

    void increment() {
        int i = count - 1;
        while (i >= 0 && digits[i] == 9) digits[i--] = 0;
        if (i >= 0) {
            ++digits[i];
            return;
        }
        std::copy_backward(digits, digits + count, digits + count + 1);
        digits[0] = 1;
        ++count;
    }
    void decrement() {  // for a value of at least 1
        int i = count - 1;
        while (digits[i] == 0) digits[i--] = 9;
        --digits[i];
        if (digits[0] == 0 && count > 1) {
            std::copy(digits + 1, digits + count, digits);
            --count;
        }
    }
    // The significant count: without the zeros at the end.
    int significant() const {
        int n = count;
        while (n > 0 && digits[n - 1] == 0) --n;
        return n;
    }
};

// sign(|s - a| * 10^k - n * |a|).
int remainderSign(const Magnitude& s, int teamSign, const Magnitude& a, int answerSign, std::int64_t k,
                  const DigitNumber& n) {
    TermList terms;
    addDistance(terms, s, teamSign, a, answerSign, k);
    terms.addProduct(a, false, n.digits, n.significant(), n.count, -1);
    return terms.sign();
}

void putRelative(TextOut& out, const Decimal& team, const Decimal& answer) {
    Magnitude s(team), a(answer);
    bool approximate = s.truncated() || a.truncated();
    int teamSign = team.sign(), answerSign = answer.sign();
    TermList distance;
    if (addDistance(distance, s, teamSign, a, answerSign, 0) == 0) {
        out.put(approximate ? "~0" : "0");
        return;
    }
    Expansion d;
    digitsum::expand(distance.terms(), distance.count(), 60, d);

    // The divisor: a's first 37 digits (below 10^37, so that ten times a
    // remainder below it still fits in 128 bits).
    constexpr int DivisorDigits = 37;
    int divisorCount = static_cast<int>(std::min<std::int64_t>(a.count(), DivisorDigits));
    Wide::Value divisor = Wide::fromSmall(0);
    for (int i = 0; i < divisorCount; ++i) {
        divisor = Wide::add(Wide::multiply(divisor, Wide::fromSmall(10)), Wide::fromSmall(a.digits()[i]));
    }
    // Long division of d's digits (then zeros) until ErrorDigits quotient
    // digits: after j dividend digits the quotient is about
    // q * 10^(j + top(a) - divisorCount - top(d)).
    DigitNumber n;
    Wide::Value remainder = Wide::fromSmall(0);
    std::int64_t fed = 0;
    while (n.count < ErrorDigits) {
        unsigned next = fed < d.count ? d.digits[fed] : 0;
        ++fed;
        remainder = Wide::add(Wide::multiply(remainder, Wide::fromSmall(10)), Wide::fromSmall(next));
        unsigned char digit = 0;
        while (Wide::lessOrEqual(divisor, remainder)) {
            remainder = Wide::subtract(remainder, divisor);
            ++digit;
        }
        if (n.count > 0 || digit > 0) n.digits[n.count++] = digit;
    }
    std::int64_t k = fed + a.top() - divisorCount - d.top;

    // Settle the floor: n * |a| <= |s - a| * 10^k < (n + 1) * |a|, keeping n
    // at ErrorDigits digits by moving k.
    int atN = 0;
    for (int round = 0; round < 64; ++round) {
        atN = remainderSign(s, teamSign, a, answerSign, k, n);
        if (atN < 0) {
            n.decrement();
            if (n.count < ErrorDigits) {
                n.digits[n.count++] = 9;
                ++k;
            }
            continue;
        }
        DigitNumber next = n;
        next.increment();
        if (remainderSign(s, teamSign, a, answerSign, k, next) < 0) break;
        n = next;
        if (n.count > ErrorDigits) {
            --n.count;  // 10^ErrorDigits: one zero less, one place less
            --k;
        }
    }
    putScientific(out, n.digits, n.significant(), ErrorDigits - k, approximate, approximate || atN != 0);
}

}  // namespace

std::size_t absoluteErrorText(const Decimal& team, const Decimal& answer, char* text, std::size_t capacity) {
    TextOut out(text, capacity);
    int teamSign = team.sign(), answerSign = answer.sign();
    if (team.scale == Scale::Huge || answer.scale == Scale::Huge) {
        bool bothSame = team.scale == answer.scale && teamSign == answerSign;
        out.put(bothSame ? "unknown" : "~inf");
    } else if (isBeyondRange(team) || isBeyondRange(answer)) {
        // One is Tiny: the distance is the other's magnitude, nearly.
        const Decimal& other = isBeyondRange(team) ? answer : team;
        if (isBeyondRange(other) || other.isZero()) {
            out.put("~0");
        } else {
            putApproximateMagnitude(out, other);
        }
    } else {
        Magnitude s(team), a(answer);
        bool approximate = s.truncated() || a.truncated();
        TermList terms;
        if (addDistance(terms, s, teamSign, a, answerSign, 0) == 0) {
            out.put(approximate ? "~0" : "0");
        } else {
            Expansion e;
            digitsum::expand(terms.terms(), terms.count(), ErrorDigits, e);
            putScientific(out, e.digits, e.count, e.top, approximate, approximate || !e.exact);
        }
    }
    return out.finish();
}

std::size_t relativeErrorText(const Decimal& team, const Decimal& answer, char* text, std::size_t capacity) {
    TextOut out(text, capacity);
    static constexpr unsigned char One[1] = {1};
    if (answer.isZero()) {
        out.put(team.isZero() ? "0" : "inf");
    } else if (team.isZero()) {
        putScientific(out, One, 1, 1, false, false);  // |0 - a| / |a| = 1
    } else if (team.scale == answer.scale && team.scale != Scale::Normal) {
        out.put("unknown");
    } else if (team.scale == Scale::Huge || answer.scale == Scale::Tiny) {
        out.put("~inf");
    } else if (answer.scale == Scale::Huge || team.scale == Scale::Tiny) {
        putScientific(out, One, 1, 1, true, true);
    } else {
        putRelative(out, team, answer);
    }
    return out.finish();
}

std::size_t toleranceText(const ToleranceValue& value, char* text, std::size_t capacity) {
    TextOut out(text, capacity);
    if (value.digitCount() == 0) {
        out.put('0');
    } else {
        putScientific(out, value.digits(), static_cast<std::int64_t>(value.digitCount()), value.top(), false, false);
    }
    return out.finish();
}

}  // namespace compare
