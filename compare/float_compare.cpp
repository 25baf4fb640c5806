// The float decision. The fast path aligns two short significands in a
// 128-bit integer and compares their difference with the tolerance scaled
// the same way. The exact path writes each side of the decision,
// s <= a + B and s >= a - B for B = absolute or B = relative * |a|, as the
// sign of a sum of digit strings (relative * |a| as one shifted copy of a
// per digit of the tolerance). A number with dropped digits lies strictly
// between its kept digits and one unit more in the last kept place; the sum
// is linear in each number, so its range over those intervals is open with
// ends at the corners, taken at the lower or upper end of each number as its
// total coefficient is negative or positive.
#include "compare/float_compare.h"

#include <algorithm>

#include "compare/digit_sum.h"
#include "compare/powers_of_ten.h"
#include "compare/decision_arithmetic.h"

namespace compare {

namespace {

using digitsum::Magnitude;
using digitsum::TermList;

// ---------------------------------------------------------------------------
// The fast path

// The largest distance between the two exponents that the fast path aligns:
// a significand below 10^19 shifted by 18 places stays below 10^37, so the
// difference or sum of two stays below 10^38.
constexpr std::int64_t FastAlignment = 18;

// x * 10^xExponent <= y * 10^yExponent for x, y below 10^38.
template <class Arithmetic>
bool notAbove(typename Arithmetic::Value x, std::int64_t xExponent, typename Arithmetic::Value y,
              std::int64_t yExponent) {
    constexpr auto& Powers = wide::PowersOfTen<Arithmetic>;
    constexpr std::int64_t Largest = wide::LargestPowerOfTen;
    if (Arithmetic::isZero(x)) return true;
    if (Arithmetic::isZero(y)) return false;
    if (xExponent >= yExponent) {
        // x * 10^k against y: at 10^38 or more it is above every y.
        std::int64_t k = xExponent - yExponent;
        if (k > Largest || Arithmetic::lessOrEqual(Powers[Largest - k], x)) return false;
        return Arithmetic::lessOrEqual(Arithmetic::multiply(x, Powers[k]), y);
    }
    std::int64_t k = yExponent - xExponent;
    if (k > Largest || Arithmetic::lessOrEqual(Powers[Largest - k], y)) return true;
    return Arithmetic::lessOrEqual(x, Arithmetic::multiply(y, Powers[k]));
}

template <class Arithmetic>
paths::FastOutcome fastDecision(const Decimal& team, const Decimal& answer, const Tolerance& tolerance) {
    using Value = typename Arithmetic::Value;
    const ToleranceValue& absolute = tolerance.absolute;
    const ToleranceValue& relative = tolerance.relative;
    if (team.scale != Scale::Normal || answer.scale != Scale::Normal || team.digitCount > ShortDigitCount ||
        answer.digitCount > ShortDigitCount || (absolute.present() && !absolute.isShort()) ||
        (relative.present() && !relative.isShort())) {
        return paths::FastOutcome::Declined;
    }
    // value = significand * 10^exponent; a zero takes the other's exponent.
    std::int64_t teamExponent = team.top - static_cast<std::int64_t>(team.digitCount);
    std::int64_t answerExponent = answer.top - static_cast<std::int64_t>(answer.digitCount);
    if (team.digitCount == 0) teamExponent = answerExponent;
    if (answer.digitCount == 0) answerExponent = teamExponent;
    std::int64_t exponent = std::min(teamExponent, answerExponent);
    std::int64_t teamShift = teamExponent - exponent, answerShift = answerExponent - exponent;
    if (teamShift > FastAlignment || answerShift > FastAlignment) return paths::FastOutcome::Declined;

    Value s = Arithmetic::product(team.leading, PowersOfTen[teamShift]);
    Value a = Arithmetic::product(answer.leading, PowersOfTen[answerShift]);
    Value distance;  // |s - a| / 10^exponent
    if (team.negative == answer.negative) {
        distance = Arithmetic::lessOrEqual(a, s) ? Arithmetic::subtract(s, a) : Arithmetic::subtract(a, s);
    } else {
        distance = Arithmetic::add(s, a);
    }
    if (absolute.present() && notAbove<Arithmetic>(distance, exponent, Arithmetic::fromSmall(absolute.significand()),
                                                   absolute.lastExponent())) {
        return paths::FastOutcome::Within;
    }
    if (relative.present() &&
        notAbove<Arithmetic>(distance, exponent, Arithmetic::product(relative.significand(), answer.leading),
                             relative.lastExponent() + answerExponent)) {
        return paths::FastOutcome::Within;
    }
    return paths::FastOutcome::Outside;
}

// ---------------------------------------------------------------------------
// The exact path

enum class Truth : std::uint8_t { False, True, Unknown };

Truth both(Truth x, Truth y) {
    if (x == Truth::False || y == Truth::False) return Truth::False;
    return x == Truth::True && y == Truth::True ? Truth::True : Truth::Unknown;
}

Truth either(Truth x, Truth y) {
    if (x == Truth::True || y == Truth::True) return Truth::True;
    return x == Truth::False && y == Truth::False ? Truth::False : Truth::Unknown;
}

Decision decisionOf(Truth t) {
    return t == Truth::True ? Decision::Within : t == Truth::False ? Decision::Outside : Decision::Undecidable;
}


// The two numbers of an exact decision with a Normal answer and a team value
// that is not Huge.
struct Operands {
    explicit Operands(const Decimal& team, const Decimal& answer)
        : teamMagnitude(team), answerMagnitude(answer),
          teamSign(team.scale == Scale::Normal ? team.sign() : 0),
          tinySign(team.scale == Scale::Tiny ? team.sign() : 0), answerSign(answer.sign()) {}

    Magnitude teamMagnitude;
    Magnitude answerMagnitude;
    int teamSign;    // of a Normal team value, 0 for zero; 0 for a Tiny one, which adds no digits
    int tinySign;    // of a Tiny team value, else 0: it breaks a tie of the other terms
    int answerSign;  // 0 for zero
};

// One tolerance bound B: absolute, or relative times |a|.
struct Bound {
    const ToleranceValue& value;
    bool relative;
};

// side -1: s <= a + B, that is s - a - B <= 0; side 1: s >= a - B, that is
// s - a + B >= 0; over the intervals of the numbers.
Truth side(const Operands& o, const Bound& bound, const Magnitude& boundMagnitude, int side) {
    // The sign of the total coefficient of |a|: -sign(a) + side * relative.
    int answerTotal;
    if (o.answerSign == 0) {
        answerTotal = 0;
    } else if (!bound.relative || bound.value.digitCount() == 0) {
        answerTotal = -o.answerSign;
    } else if (o.answerSign > 0) {
        answerTotal = side < 0 ? -1 : bound.value.comparedWithOne();
    } else {
        answerTotal = side < 0 ? -bound.value.comparedWithOne() : 1;
    }
    bool open = (o.teamSign != 0 && o.teamMagnitude.truncated()) ||
                (answerTotal != 0 && o.answerMagnitude.truncated());

    // The sign of the sum at its largest (maximum) or smallest end.
    auto corner = [&](bool maximum) {
        TermList terms;
        if (o.teamSign != 0) terms.add(o.teamMagnitude, (o.teamSign > 0) == maximum, o.teamSign, 0);
        if (o.answerSign != 0) {
            bool upper = answerTotal != 0 && (answerTotal > 0) == maximum;
            terms.add(o.answerMagnitude, upper, -o.answerSign, 0);
            if (bound.relative) {
                terms.addProduct(o.answerMagnitude, upper, bound.value.digits(),
                                 static_cast<std::int64_t>(bound.value.digitCount()), bound.value.top(), side);
            }
        }
        if (!bound.relative) terms.add(boundMagnitude, false, side, 0);
        return terms.sign();
    };

    if (!open) {
        int sign = corner(true);
        if (sign == 0) sign = o.tinySign;
        return (side < 0 ? sign <= 0 : sign >= 0) ? Truth::True : Truth::False;
    }
    // The sum lies strictly between its two ends.
    int highest = corner(true), lowest = corner(false);
    if (side < 0) return highest <= 0 ? Truth::True : lowest >= 0 ? Truth::False : Truth::Unknown;
    return lowest >= 0 ? Truth::True : highest <= 0 ? Truth::False : Truth::Unknown;
}

// Both sides of one bound: s within [a - B, a + B] everywhere, nowhere, or
// neither. (The region is convex in (s, a) and a keeps its sign, so the two
// sides decide together exactly.)
Truth withinBound(const Operands& o, const ToleranceValue& value, bool relative) {
    Decimal boundValue = value.decimal();
    Magnitude boundMagnitude(boundValue);
    Bound bound{value, relative};
    return both(side(o, bound, boundMagnitude, -1), side(o, bound, boundMagnitude, 1));
}

// absolute - relative * |a| over a's interval: 1 when positive or zero
// everywhere, -1 when negative or zero everywhere, 0 when it changes sign.
int dominance(const Operands& o, const Tolerance& tolerance) {
    Decimal absoluteValue = tolerance.absolute.decimal();
    Magnitude absolute(absoluteValue);
    const ToleranceValue& relative = tolerance.relative;
    auto corner = [&](bool maximum) {
        TermList terms;
        terms.add(absolute, false, 1, 0);
        terms.addProduct(o.answerMagnitude, !maximum, relative.digits(),
                         static_cast<std::int64_t>(relative.digitCount()), relative.top(), -1);
        return terms.sign();
    };
    int lowest = corner(false), highest = corner(true);
    if (lowest >= 0) return 1;
    if (highest <= 0) return -1;
    return 0;
}

// |s| - absolute over s's interval, as for side().
Truth teamBelowAbsolute(const Decimal& team, const ToleranceValue& absolute, int answerSign) {
    Magnitude s(team);
    Decimal absoluteValue = absolute.decimal();
    Magnitude bound(absoluteValue);
    auto corner = [&](bool upper) {
        TermList terms;
        terms.add(s, upper, 1, 0);
        terms.add(bound, false, -1, 0);
        return terms.sign();
    };
    if (!s.truncated()) {
        // |s - a| = |s| - |a| when a has the sign of s, |s| + |a| otherwise.
        int sign = corner(false);
        if (sign == 0) return team.sign() == answerSign ? Truth::True : Truth::False;
        return sign < 0 ? Truth::True : Truth::False;
    }
    if (corner(true) <= 0) return Truth::True;
    if (corner(false) >= 0) return Truth::False;
    return Truth::Unknown;
}

// An answer with a Huge or Tiny exponent: what the signs and the
// tolerances' relations to 0 and 1 settle, Unknown where the exponents'
// sizes would have to be known.
Decision answerBeyondRange(const Decimal& team, const Decimal& answer, const Tolerance& tolerance) {
    int answerSign = answer.sign(), teamSign = team.sign();
    bool teamHuge = team.scale == Scale::Huge, teamTiny = team.scale == Scale::Tiny;
    const ToleranceValue& absolute = tolerance.absolute;
    const ToleranceValue& relative = tolerance.relative;
    Truth absoluteTruth = Truth::False, relativeTruth = Truth::False;
    if (answer.scale == Scale::Huge) {
        // |s - a| is as huge as a unless s is Huge too.
        if (absolute.present()) {
            absoluteTruth = teamHuge && teamSign == answerSign ? Truth::Unknown : Truth::False;
        }
        if (relative.present()) {
            int one = relative.comparedWithOne();
            if (!teamHuge) {
                // s is negligible beside a: |s - a| = |a| -+ |s|.
                bool towards = teamSign == 0 || teamSign == answerSign;
                relativeTruth = one > 0 || (one == 0 && towards) ? Truth::True : Truth::False;
            } else {
                relativeTruth = teamSign != answerSign && one <= 0 ? Truth::False : Truth::Unknown;
            }
        }
    } else {
        // a is an infinitesimal of known sign.
        if (absolute.present()) {
            bool positive = absolute.digitCount() != 0;
            if (teamHuge) {
                absoluteTruth = Truth::False;
            } else if (team.scale == Scale::Normal && teamSign != 0) {
                absoluteTruth = teamBelowAbsolute(team, absolute, answerSign);
            } else if (positive) {
                absoluteTruth = Truth::True;
            } else {
                absoluteTruth = teamTiny && teamSign == answerSign ? Truth::Unknown : Truth::False;
            }
        }
        if (relative.present()) {
            int one = relative.comparedWithOne();
            if (teamSign == 0) {
                relativeTruth = one >= 0 ? Truth::True : Truth::False;  // |0 - a| = |a|
            } else if (teamTiny) {
                relativeTruth = teamSign != answerSign && one <= 0 ? Truth::False : Truth::Unknown;
            } else {
                relativeTruth = Truth::False;
            }
        }
    }
    if (!absolute.present()) return decisionOf(relativeTruth);
    if (!relative.present()) return decisionOf(absoluteTruth);
    return decisionOf(either(absoluteTruth, relativeTruth));
}

}  // namespace

namespace paths {

FastOutcome compareFast(const Decimal& team, const Decimal& answer, const Tolerance& tolerance) {
    return fastDecision<wide::FastestArithmetic>(team, answer, tolerance);
}

FastOutcome compareFastPortable(const Decimal& team, const Decimal& answer, const Tolerance& tolerance) {
    return fastDecision<wide::PortableArithmetic>(team, answer, tolerance);
}

Decision compareExactly(const Decimal& team, const Decimal& answer, const Tolerance& tolerance) {
    if (answer.scale != Scale::Normal) return answerBeyondRange(team, answer, tolerance);
    if (team.scale == Scale::Huge) return Decision::Outside;
    Operands o(team, answer);
    bool useAbsolute = tolerance.absolute.present(), useRelative = tolerance.relative.present();
    if (!useRelative) return decisionOf(withinBound(o, tolerance.absolute, false));
    if (!useAbsolute) return decisionOf(withinBound(o, tolerance.relative, true));
    // Within the larger bound at every a: with an exact answer the two
    // bounds are nested and either one decides; with a truncated one, the
    // larger one over a's whole interval, when one is.
    if (o.answerMagnitude.truncated()) {
        int larger = dominance(o, tolerance);
        if (larger > 0) return decisionOf(withinBound(o, tolerance.absolute, false));
        if (larger < 0) return decisionOf(withinBound(o, tolerance.relative, true));
    }
    Truth absoluteTruth = withinBound(o, tolerance.absolute, false);
    if (absoluteTruth == Truth::True) return Decision::Within;
    return decisionOf(either(absoluteTruth, withinBound(o, tolerance.relative, true)));
}

}  // namespace paths

Decision compareFloats(const Decimal& team, const Decimal& answer, const Tolerance& tolerance) {
    switch (fastDecision<wide::FastestArithmetic>(team, answer, tolerance)) {
        case paths::FastOutcome::Within:
            return Decision::Within;
        case paths::FastOutcome::Outside:
            return Decision::Outside;
        case paths::FastOutcome::Declined:
            break;
    }
    return paths::compareExactly(team, answer, tolerance);
}

}  // namespace compare
