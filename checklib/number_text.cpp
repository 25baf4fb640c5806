// Numbers as decimal text for comments: integers, and extended reals rounded
// correctly from their exact binary value, with integer arithmetic only, so
// that every machine writes the same bytes.
#include <cstdint>

#include "checklib/checklib.h"
#include "checklib/cold_paths.h"

namespace checklib {

namespace {

// How many decimal digits a non-negative integer has (at least 1).
int digitCountOf(std::uint64_t value) {
    int count = 1;
    while (value >= 10) {
        value /= 10;
        ++count;
    }
    return count;
}

// A big natural number in base 10^9, least significant limb first; room for
// 2^64 * 5^16445 (about 11,515 digits), the largest exact expansion an
// extended real needs.
class Decimal {
public:
    static constexpr std::uint32_t Base = 1000000000;

    explicit Decimal(std::uint64_t value) {
        do {
            limbs_[count_++] = static_cast<std::uint32_t>(value % Base);
            value /= Base;
        } while (value != 0);
    }

    // *this *= factor, for factor below 2^32.
    void multiply(std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (int i = 0; i < count_; ++i) {
            std::uint64_t product = std::uint64_t{limbs_[i]} * factor + carry;
            limbs_[i] = static_cast<std::uint32_t>(product % Base);
            carry = product / Base;
        }
        while (carry != 0) {
            limbs_[count_++] = static_cast<std::uint32_t>(carry % Base);
            carry /= Base;
        }
    }

    int digitCount() const {
        return (count_ - 1) * 9 + digitCountOf(limbs_[count_ - 1]);
    }

    // Digit i counted from the most significant (0), or 0 past the last.
    int digitAt(int i) const {
        int fromLow = digitCount() - 1 - i;
        if (fromLow < 0) return 0;
        std::uint32_t limb = limbs_[fromLow / 9];
        for (int k = fromLow % 9; k > 0; --k) limb /= 10;
        return static_cast<int>(limb % 10);
    }

    // Whether any digit from i on (counted from the most significant) is
    // not 0.
    bool anyFrom(int i) const {
        for (int k = i; k < digitCount(); ++k) {
            if (digitAt(k) != 0) return true;
        }
        return false;
    }

private:
    std::uint32_t limbs_[1300];
    int count_ = 0;
};

constexpr int MaxSignificantDigits = 21;

void appendExponent(ShortString& text, int exponent) {
    text.append('e').append(exponent < 0 ? '-' : '+');
    checklib_detail::appendUnsigned(text, static_cast<std::uint64_t>(exponent < 0 ? -exponent : exponent));
}

}  // namespace

CHECKLIB_INTERNAL_COLD void checklib_detail::appendUnsigned(ShortString& text, std::uint64_t value) {
    char digits[20];
    int first = 20;
    do {
        digits[--first] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    text.append(std::string_view(digits + first, static_cast<std::size_t>(20 - first)));
}

CHECKLIB_INTERNAL_COLD void checklib_detail::appendInteger(ShortString& text, std::int64_t value) {
    if (value < 0) text.append('-');
    appendUnsigned(text, value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value));
}

ShortString integerToText(std::int64_t value) {
    ShortString text;
    checklib_detail::appendInteger(text, value);
    return text;
}

ShortString checklib_detail::unsignedToText(std::uint64_t value) {
    ShortString text;
    appendUnsigned(text, value);
    return text;
}

CHECKLIB_INTERNAL_COLD void checklib_detail::appendReal(ShortString& text, Real value) {
    text.append(realToText(value).view());
}

ShortString realToText(Real value, int significantDigits) {
    int wanted = significantDigits < 1 ? 1 : significantDigits > MaxSignificantDigits ? MaxSignificantDigits
                                                                                        : significantDigits;
    bool negative = (value.signExponent & 0x8000) != 0;
    int field = value.signExponent & 0x7FFF;
    ShortString text;
    if (field == 0x7FFF) {
        if ((value.significand << 1) != 0) return ShortString("nan");
        return ShortString(negative ? "-inf" : "inf");
    }
    if (negative) text.append('-');
    if (value.significand == 0) return text.append('0');

    // value = significand * 2^power exactly; with a negative power it is
    // significand * 5^-power / 10^-power, so its decimal digits are those
    // of one natural number and a shift of the point.
    int power = (field == 0 ? 1 : field) - 16383 - 63;
    Decimal exact(value.significand);
    int shift = 0;
    if (power >= 0) {
        for (int left = power; left > 0; left -= 29) exact.multiply(std::uint32_t{1} << (left < 29 ? left : 29));
    } else {
        // 5^13 is the largest power of five below 2^32.
        int left = -power;
        for (; left >= 13; left -= 13) exact.multiply(1220703125);
        std::uint32_t rest = 1;
        for (; left > 0; --left) rest *= 5;
        exact.multiply(rest);
        shift = power;
    }

    // The first wanted digits, rounded to nearest with ties to even on the
    // exact digits after them.
    char digits[MaxSignificantDigits + 1];
    for (int i = 0; i < wanted; ++i) digits[i] = static_cast<char>('0' + exact.digitAt(i));
    int exponent = exact.digitCount() - 1 + shift;
    int next = exact.digitAt(wanted);
    bool roundUp = next > 5 || (next == 5 && (exact.anyFrom(wanted + 1) || (digits[wanted - 1] - '0') % 2 != 0));
    if (roundUp) {
        int i = wanted - 1;
        while (i >= 0 && digits[i] == '9') digits[i--] = '0';
        if (i >= 0) {
            ++digits[i];
        } else {
            digits[0] = '1';  // 99..9 became 100..0
            ++exponent;
        }
    }
    int length = wanted;
    while (length > 1 && digits[length - 1] == '0') --length;

    if (exponent >= -5 && exponent < wanted) {
        if (exponent < 0) {
            text.append("0.");
            for (int i = -1; i > exponent; --i) text.append('0');
            for (int i = 0; i < length; ++i) text.append(digits[i]);
        } else {
            for (int i = 0; i <= exponent; ++i) text.append(i < length ? digits[i] : '0');
            if (length > exponent + 1) {
                text.append('.');
                for (int i = exponent + 1; i < length; ++i) text.append(digits[i]);
            }
        }
        return text;
    }
    text.append(digits[0]);
    if (length > 1) {
        text.append('.');
        for (int i = 1; i < length; ++i) text.append(digits[i]);
    }
    appendExponent(text, exponent);
    return text;
}

}  // namespace checklib
