// The exact float decision: is the team's value s within the tolerance of
// the answer's value a, |s - a| <= absolute or |s - a| <= relative * |a|,
// on the exact decimal values, with no rounding anywhere whatever the digit
// counts and exponents.
#pragma once

#include <cstdint>

#include "compare/decimal_scanner.h"
#include "compare/tolerance.h"

namespace compare {

enum class Decision : std::uint8_t {
    Within,
    Outside,
    // The exact values cannot tell: digits dropped beyond the storage's
    // capacity leave s or a in an interval that holds both outcomes, or the
    // answer has a Huge or Tiny exponent and the outcome hangs on it. Never
    // given for a Huge or Tiny team value against a Normal answer with every
    // digit kept.
    Undecidable,
};

// Decides for the team's value and the answer's value; the tolerance has
// at least one of its values present. Numbers of at most ShortDigitCount
// digits with exponents less than 19 places apart and a tolerance of short
// values are decided with 64- and 128-bit integers alone; everything else
// exactly on the digit strings (time in proportion to the digits, times the
// relative tolerance's non-zero digits).
//
// With both tolerances and a truncated answer whose interval holds the point
// where relative * |a| crosses absolute, the two are judged one by one and
// the result may be Undecidable where a finer analysis could decide.
Decision compareFloats(const Decimal& team, const Decimal& answer, const Tolerance& tolerance);

// The two paths on their own, for tests that hold them against each other.
namespace paths {

enum class FastOutcome : std::uint8_t { Within, Outside, Declined };

// The integer path, with the compiler's 128-bit integers where it has them;
// Declined when the inputs are not for it.
FastOutcome compareFast(const Decimal& team, const Decimal& answer, const Tolerance& tolerance);
// The same with the portable 128-bit arithmetic.
FastOutcome compareFastPortable(const Decimal& team, const Decimal& answer, const Tolerance& tolerance);
// The digit-string path, for any inputs.
Decision compareExactly(const Decimal& team, const Decimal& answer, const Tolerance& tolerance);

}  // namespace paths

}  // namespace compare
