// The errors of a float comparison and its tolerance as text for feedback:
// pure ASCII, scientific form ("1e-100000", "2.5e+99999", "0"), with
// at most ErrorDigits significant digits. A value with more digits is cut
// (not rounded) and marked by a trailing "..."; a value that could only be
// approximated (dropped digits, a Huge or Tiny exponent) starts with "~".
#pragma once

#include <cstddef>

#include "compare/decimal_scanner.h"
#include "compare/tolerance.h"

namespace compare {

// Significant digits shown of an error.
constexpr int ErrorDigits = 20;

// Every text fits in this many bytes with its terminating NUL.
constexpr std::size_t ErrorTextCapacity = 96;

// The texts below are written to text[0, capacity) with a NUL after them
// (cut to fit when capacity < ErrorTextCapacity; nothing when capacity is
// 0); each returns its length without the NUL.

// |s - a|: "0" when the two are equal; exact when it has at most
// ErrorDigits digits, else cut. With dropped digits: from the kept digits,
// "~" and "...". "~inf" when just one of s and a is Huge; "unknown" when both
// are, with one sign; beside a Tiny number, the other one's magnitude
// ("~0" when it is zero or Tiny too).
std::size_t absoluteErrorText(const Decimal& team, const Decimal& answer, char* text, std::size_t capacity);

// |s - a| / |a|, as absoluteErrorText does; "inf" when a is zero and s is
// not, "0" when both are, "1e+0" when s is zero and a is not. With a Huge or
// Tiny number: "~1e+0..." when a is Huge and s is not, or s is Tiny and a is
// Normal; "~inf" when s is Huge and a is not, or a is Tiny and s is Normal;
// "unknown" when both are Huge or both are Tiny.
std::size_t relativeErrorText(const Decimal& team, const Decimal& answer, char* text, std::size_t capacity);

// The tolerance value, exactly (all its digits).
std::size_t toleranceText(const ToleranceValue& value, char* text, std::size_t capacity);

}  // namespace compare
