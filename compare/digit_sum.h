// Exact signed sums of decimal digit strings placed at any exponents, read
// from the most significant place down with a small running remainder, so
// that nothing is aligned or padded in memory: a run of places where no
// string has a digit is crossed in one step. The slow path of the float
// comparison and the error texts are built on it.
#pragma once

#include <cstdint>
#include <limits>

#include "compare/decimal_scanner.h"

namespace compare::digitsum {

// coefficient * 0.d1 d2 ... d(count) * 10^top: digit i (from 0) has the
// place top - 1 - i, that is the weight 10^(top - 1 - i). count >= 1, the
// last digit is non-zero, coefficient is -9 to 9 and not 0.
struct Term {
    const unsigned char* digits;
    std::int64_t count;
    std::int64_t top;
    int coefficient;
};

// The sign (-1, 0 or 1) of the sum of the terms' digits at places below
// `below` (all of them by default), plus start * 10^below, exactly; start is
// small (|start| below 10^15). Time: the number of places holding a digit of
// some term, times the number of terms.
int signOfSum(const Term* terms, int count, std::int64_t below = std::numeric_limits<std::int64_t>::max(),
              std::int64_t start = 0);

// The first significant digits of a positive sum, cut (not rounded).
struct Expansion {
    static constexpr int Capacity = 64;
    unsigned char digits[Capacity];  // d1 ..., values 0 to 9, d1 and the last one non-zero
    int count = 0;
    std::int64_t top = 0;            // the sum is at least 0.d1 d2 ... * 10^top
    bool exact = false;              // and equals it
};

// The first `wanted` (1 to Expansion::Capacity - 4) significant digits of
// the sum of the terms, which must be positive; out.count is 0 when it is
// not.
void expand(const Term* terms, int count, int wanted, Expansion& out);

// The magnitude of a Normal Decimal as one digit string; a short number's
// digits are written out into the view itself, so a view is not copied.
class Magnitude {
public:
    explicit Magnitude(const Decimal& x);
    Magnitude(const Magnitude&) = delete;
    Magnitude& operator=(const Magnitude&) = delete;

    bool isZero() const { return count_ == 0; }
    const unsigned char* digits() const { return digits_; }
    std::int64_t count() const { return count_; }
    std::int64_t top() const { return top_; }
    // Digits were dropped: the magnitude lies strictly between the kept
    // digits and the kept digits plus one unit at unitPlace().
    bool truncated() const { return truncated_; }
    std::int64_t unitPlace() const { return unitPlace_; }

private:
    unsigned char own_[ShortDigitCount];
    const unsigned char* digits_ = nullptr;
    std::int64_t count_ = 0;
    std::int64_t top_ = 0;
    bool truncated_ = false;
    std::int64_t unitPlace_ = 0;
};

// A fixed list of terms.
class TermList {
public:
    static constexpr int Capacity = 160;

    const Term* terms() const { return terms_; }
    int count() const { return count_; }

    // coefficient * |x| * 10^shift; for a truncated x at its upper end (the
    // kept digits plus one unit in the last kept place) when upper is set,
    // else at its lower end, the kept digits. Nothing for zero.
    void add(const Magnitude& x, bool upper, int coefficient, std::int64_t shift);

    // sign * m * |x|, where m = 0.m1 m2 ... * 10^multiplierTop has the digits
    // multiplier[0, multiplierCount): one term per non-zero digit of m. The
    // list must have room for two terms per non-zero digit.
    void addProduct(const Magnitude& x, bool upper, const unsigned char* multiplier,
                    std::int64_t multiplierCount, std::int64_t multiplierTop, int sign);

    int sign() const { return signOfSum(terms_, count_); }

private:
    void push(const unsigned char* digits, std::int64_t count, std::int64_t top, int coefficient);

    Term terms_[Capacity];
    int count_ = 0;
};

}  // namespace compare::digitsum
