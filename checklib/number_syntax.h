// The number texts that more than one of the library's readers take: the
// integer of the tolerant readers, and the plain decimals of the strict
// ones (strict_reading.cpp), compared exactly.
//
// Internal to the library: not part of checklib.h.
#pragma once

#include <cstdint>
#include <string_view>

#include "checklib/checklib.h"

// The library's own, not for checkers: kept out of the names a checker may use.
namespace checklib::internal {

// An optional + or -, then decimal digits (leading zeros allowed), within
// 64 bits: the value, and true; false for any other text.
bool integerFromText(std::string_view text, std::int64_t& value);

// -1, 0 or 1 as the plain decimal a is below, equal to or above b (both
// an optional sign, digits, and a point with digits after it), exactly.
int compareDecimalTexts(std::string_view a, std::string_view b);

// The plain decimal without a plus sign, leading zeros, trailing zeros
// after the point or a point without digits ("+007.50" is "7.5", "-0.0"
// is "0"); a malformed text as it is.
ShortString canonicalDecimal(std::string_view text);

}  // namespace checklib::internal
