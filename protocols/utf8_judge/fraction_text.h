// A score points / outOf as the decimal that the judges reading UTF-8 take
// (CMS's outcome, an ICPC score.txt or score_multiplier.txt).
//
// Internal to the protocols.
#pragma once

#include "protocols/utf8_judge/judge_text.h"

// The library's own, not for checkers: kept out of the names a checker may use.
namespace checklib::internal {

// The most digits after the point that fractionText writes.
constexpr int MostFractionDigits = 18;

// points / outOf, for 0 <= points <= outOf and 1 <= outOf, as a plain
// decimal, never an exponent form: "1.0" and "0.0" at the ends, else the
// digits after the point (1 to MostFractionDigits) rounded half up, trailing
// zeros dropped ("0.5", "0.333333333", "0.666666667" with nine digits).
// Short of full points it stays below 1.0 (at most "0.99...9"), and above
// 0.0 with any point.
JudgeText fractionText(int points, int outOf, int digits);

}  // namespace checklib::internal
