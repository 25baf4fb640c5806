// A score as a plain decimal fraction, by long division, so that every
// outOf an int holds gives its exact digits.
#include "protocols/utf8_judge/fraction_text.h"

#include <cstdint>

#include "checklib/checklib.h"

namespace checklib {

using namespace checklib::internal;

JudgeText checklib::internal::fractionText(int points, int outOf, int digits) {
    if (digits < 1) digits = 1;
    if (digits > MostFractionDigits) digits = MostFractionDigits;
    const std::uint64_t divisor = static_cast<std::uint64_t>(outOf);
    std::uint64_t whole = static_cast<std::uint64_t>(points) / divisor;
    std::uint64_t rest = static_cast<std::uint64_t>(points) % divisor;
    char fraction[MostFractionDigits];
    for (int i = 0; i < digits; ++i) {
        rest *= 10;  // below 10 * 2^31: no overflow
        fraction[i] = static_cast<char>('0' + rest / divisor);
        rest %= divisor;
    }
    if (2 * rest >= divisor) {  // half up
        int i = digits - 1;
        while (i >= 0 && fraction[i] == '9') fraction[i--] = '0';
        if (i < 0) {
            ++whole;
        } else {
            ++fraction[i];
        }
    }
    if (points < outOf && whole != 0) {
        whole = 0;
        for (int i = 0; i < digits; ++i) fraction[i] = '9';
    }
    std::size_t kept = static_cast<std::size_t>(digits);
    while (kept > 1 && fraction[kept - 1] == '0') --kept;
    if (points > 0 && whole == 0 && kept == 1 && fraction[0] == '0') {
        kept = static_cast<std::size_t>(digits);
        fraction[kept - 1] = '1';
    }
    JudgeText text;
    text.append(integerToText(static_cast<std::int64_t>(whole)).view()).append(".").append({fraction, kept});
    return text;
}

}  // namespace checklib
