// Tolerance values: scanned by the float scanner into a small buffer, then
// kept as their digits with what the fast decision needs made ready.
#include "compare/tolerance.h"

#include <algorithm>

namespace compare {

ToleranceStatus ToleranceValue::parse(std::string_view text) {
    unsigned char buffer[ToleranceDigitCapacity];
    DecimalScanner scanner(buffer, ToleranceDigitCapacity);
    scanner.start();
    scanner.feed(text);
    if (!scanner.finish()) return ToleranceStatus::NotAFloat;
    const Decimal& value = scanner.number();
    if (value.negative) return ToleranceStatus::Negative;
    if (value.scale != Scale::Normal || value.digitCount > ToleranceDigitCapacity) return ToleranceStatus::OutOfRange;

    present_ = true;
    digitCount_ = value.digitCount;
    top_ = value.top;
    significand_ = value.leading;
    if (value.digitCount <= ShortDigitCount) {
        std::uint64_t rest = value.leading;
        for (std::uint64_t i = value.digitCount; i > 0; --i) {
            digits_[i - 1] = static_cast<unsigned char>(rest % 10);
            rest /= 10;
        }
    } else {
        std::copy(value.digits, value.digits + value.digitCount, digits_);
    }
    // 1 = 0.1 * 10^1: above 1 with a higher top, or top 1 with more digits
    // than the one or a first digit above 1.
    if (digitCount_ == 0 || top_ < 1) {
        comparedWithOne_ = -1;
    } else if (top_ > 1 || digits_[0] > 1 || digitCount_ > 1) {
        comparedWithOne_ = 1;
    } else {
        comparedWithOne_ = 0;
    }
    return ToleranceStatus::Ok;
}

Decimal ToleranceValue::decimal() const {
    Decimal value;
    value.digitCount = digitCount_;
    value.top = top_;
    if (digitCount_ <= ShortDigitCount) {
        value.leading = significand_;
    } else {
        value.digits = digits_;
        value.keptCount = digitCount_;
        value.keptPlaces = digitCount_;
    }
    return value;
}

}  // namespace compare
