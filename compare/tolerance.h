// Float tolerances: an absolute and a relative one, each a non-negative
// float by the float grammar, given as an option's text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "compare/decimal_scanner.h"

namespace compare {

// The most significant digits a tolerance may have. The exact comparison's
// work grows with the relative tolerance's digit count, so longer ones are
// refused.
constexpr std::size_t ToleranceDigitCapacity = 64;

enum class ToleranceStatus : std::uint8_t {
    Ok,
    NotAFloat,   // the text does not match the float grammar
    Negative,    // a value below zero ("-0" is zero and taken)
    OutOfRange,  // a Huge or Tiny exponent, or more than ToleranceDigitCapacity significant digits
};

// One tolerance value, held by value (copyable): a Normal, non-negative
// exact decimal of at most ToleranceDigitCapacity significant digits.
class ToleranceValue {
public:
    // Reads text whole; on any status but Ok the value is left unchanged.
    ToleranceStatus parse(std::string_view text);

    bool present() const { return present_; }
    // The value as a Decimal whose digits (when it has more than
    // ShortDigitCount) point into this object.
    Decimal decimal() const;
    // The significant digits d1 d2 ..., values 0 to 9, and their count.
    const unsigned char* digits() const { return digits_; }
    std::uint64_t digitCount() const { return digitCount_; }
    // value = 0.d1 d2 ... * 10^top (0 for zero).
    std::int64_t top() const { return top_; }
    // At most ShortDigitCount digits: value = significand * 10^lastExponent.
    bool isShort() const { return digitCount_ <= ShortDigitCount; }
    std::uint64_t significand() const { return significand_; }
    std::int64_t lastExponent() const { return top_ - static_cast<std::int64_t>(digitCount_); }
    // -1, 0 or 1 as the value is below, equal to or above 1.
    int comparedWithOne() const { return comparedWithOne_; }

private:
    bool present_ = false;
    std::uint64_t digitCount_ = 0;
    std::int64_t top_ = 0;
    std::uint64_t significand_ = 0;
    int comparedWithOne_ = -1;
    unsigned char digits_[ToleranceDigitCapacity] = {};
};

// The tolerances of a float comparison; at least one is present when a
// comparison is asked for. Accepted when |s - a| <= absolute or
// |s - a| <= relative * |a|.
struct Tolerance {
    ToleranceValue absolute;
    ToleranceValue relative;
};

}  // namespace compare
