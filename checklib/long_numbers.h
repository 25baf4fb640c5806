// Numbers of any length, as the judges' protocols read them: a token longer
// than MaxTokenLength is taken whole and decided by its exact value.
//
// Internal to the library: not part of checklib.h.
#pragma once

#include <string_view>

#include "checklib/checklib.h"

// The library's own, not for checkers: kept out of the names a checker may use.
namespace checklib::internal {

// Whether readReal and readInteger take numbers of any length (the judges'
// protocols) or tokens of at most MaxTokenLength bytes (the native one):
// the judge's row says (protocols/judge_row.h).
bool numbersOfAnyLength();

// The text in textToReal's syntax, of any length, as the real nearest to its
// exact value (ties to even; a denormal or zero below the normal range);
// false for a text outside the syntax, an exponent outside -4998..4998, or a
// value beyond the largest real. value is set only on success.
bool textToRealAnyLength(std::string_view text, Real& value);

}  // namespace checklib::internal
