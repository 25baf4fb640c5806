// The _real literal's arithmetic, done by the compiler: the literal's exact
// decimal value rounded once to an extended real (checklib.h states the
// contract of operator""_real); the library's reader of numbers of any
// length rounds with the same arithmetic. The end of checklib.h includes
// it, after the declarations it builds on; a program includes checklib.h,
// never this.
#pragma once

#include <bit>
#include <cstdint>

namespace checklib {

namespace checklib_detail {

// The faults of a _real literal. They are not constexpr: a literal that
// reaches one does not compile, and the compiler's message names it.
inline void realLiteralIsNotDecimal() {}
inline void realLiteralHasTooManyDigits() {}
inline void realLiteralOverflows() {}

constexpr int RealLiteralDigitLimit = 800;

// A nonnegative integer in 32-bit limbs, lowest first, for the exact
// arithmetic of a literal: room for 10^4933 (the first power of ten past
// the largest real) and for 5^5752 * 2^74 (the largest divisor of a
// quotient, at 800 digits down to 10^-4952).
// The library's reader of numbers of any length (on the judges' protocols)
// holds up to 11,701 significant digits in a larger one.
template <int LimbCapacity = 540>
struct LiteralNumberOf {
    static constexpr int Capacity = LimbCapacity;
    // Left uninitialised, which halves the cost of a literal: no limb at or
    // above size is read before it is written.
    std::uint32_t limbs[Capacity];
    int size = 0;  // limbs in use; the top one is nonzero

    constexpr void trim() {
        while (size > 0 && limbs[size - 1] == 0) --size;
    }
    // *this = *this * factor + addend.
    constexpr void multiplyAdd(std::uint32_t factor, std::uint32_t addend) {
        std::uint64_t carry = addend;
        for (int i = 0; i < size; ++i) {
            std::uint64_t x = std::uint64_t{limbs[i]} * factor + carry;
            limbs[i] = static_cast<std::uint32_t>(x);
            carry = x >> 32;
        }
        if (carry != 0) limbs[size++] = static_cast<std::uint32_t>(carry);
    }
    constexpr int bitLength() const {
        return size == 0 ? 0 : 32 * (size - 1) + static_cast<int>(std::bit_width(limbs[size - 1]));
    }
    constexpr bool bit(int i) const { return i >= 0 && i / 32 < size && (limbs[i / 32] >> (i % 32) & 1) != 0; }
    // From the top limb down, so that each limb is read before it is written.
    constexpr void shiftLeft(int n) {
        int words = n / 32, bits = n % 32;
        for (int i = size + words; i >= 0; --i) {
            int from = i - words;
            std::uint32_t high = from >= 0 && from < size ? limbs[from] : 0;
            std::uint32_t low = from - 1 >= 0 && from - 1 < size ? limbs[from - 1] : 0;
            limbs[i] = bits == 0 ? high : (high << bits | low >> (32 - bits));
        }
        size += words + 1;
        trim();
    }
    constexpr void shiftRightOne() {
        for (int i = 0; i < size; ++i) limbs[i] = limbs[i] >> 1 | (i + 1 < size ? limbs[i + 1] << 31 : 0);
        trim();
    }
    constexpr bool lessThan(const LiteralNumberOf& other) const {
        if (size != other.size) return size < other.size;
        for (int i = size - 1; i >= 0; --i) {
            if (limbs[i] != other.limbs[i]) return limbs[i] < other.limbs[i];
        }
        return false;
    }
    // *this - other, for other <= *this.
    constexpr void subtract(const LiteralNumberOf& other) {
        std::uint32_t borrow = 0;
        for (int i = 0; i < size; ++i) {
            std::uint64_t take = std::uint64_t{i < other.size ? other.limbs[i] : 0u} + borrow;
            borrow = limbs[i] < take ? 1 : 0;
            limbs[i] = static_cast<std::uint32_t>(limbs[i] - take);
        }
        trim();
    }
    // *this = *this * 10^n or 5^n, in steps of the largest power that fits
    // a limb.
    constexpr void multiplyByPower(std::uint32_t base, int n) {
        std::uint32_t step = 1;
        int stepExponent = 0;
        while (std::uint64_t{step} * base <= 0xFFFFFFFF) {
            step *= base;
            ++stepExponent;
        }
        for (; n >= stepExponent; n -= stepExponent) multiplyAdd(step, 0);
        for (; n > 0; --n) multiplyAdd(base, 0);
    }
};
using LiteralNumber = LiteralNumberOf<>;

// m * 2^(exponent - 16383 - 127) rounded to a real, where m = high * 2^64 +
// low has its top bit set and its lowest bit jammed (set when anything
// nonzero lies below it): below the normal range m is first shifted to the
// denormal exponent, jamming what it loses, and then rounded once.
constexpr Real roundedLiteral(int exponent, std::uint64_t high, std::uint64_t low) {
    if (exponent < 1) {
        int n = 1 - exponent;
        if (n >= 128) {
            low = (high | low) != 0 ? 1 : 0;
            high = 0;
        } else if (n >= 64) {
            int m = n - 64;
            bool lost = low != 0 || (m != 0 && high << (64 - m) != 0);
            low = (m == 0 ? high : high >> m) | (lost ? 1 : 0);
            high = 0;
        } else {
            bool lost = low << (64 - n) != 0;
            low = (low >> n | high << (64 - n)) | (lost ? 1 : 0);
            high >>= n;
        }
        exponent = 1;
    }
    constexpr std::uint64_t Half = 0x8000000000000000;
    if (low > Half || (low == Half && (high & 1) != 0)) {
        if (++high == 0) {
            high = Half;
            ++exponent;
        }
    }
    if ((high & Half) == 0) exponent = 0;  // a denormal, or zero
    if (exponent >= 0x7FFF) {
        realLiteralOverflows();
        return Real{Half, 0x7FFF};  // an infinity, where it runs outside a constant expression
    }
    return Real{high, static_cast<std::uint16_t>(exponent)};
}

// The value D * 10^k rounded exactly, D the integer in digits, of
// significant decimal digits (0 for zero): for k >= 0 from the integer
// D * 10^k; for k < 0 from the quotient of D * 2^s by 5^-k, with s chosen so
// that it has 73 or 74 bits, and whether a remainder is left. Beyond the
// largest real, an infinity (and a literal that does not compile). digits
// is used up.
template <int Capacity>
constexpr Real roundedDecimal(LiteralNumberOf<Capacity>& digits, std::int64_t significant, std::int64_t k) {
    // The value lies in [10^(significant - 1 + k), 10^(significant + k)).
    if (significant == 0 || significant + k <= -4952) return Real{};  // below half the smallest denormal
    if (significant - 1 + k >= 4933) {
        realLiteralOverflows();
        return Real{0x8000000000000000, 0x7FFF};
    }

    constexpr int Bias = 16383;
    if (k >= 0) {
        digits.multiplyByPower(10, static_cast<int>(k));
        int length = digits.bitLength();
        std::uint64_t high = 0, low = 0;
        for (int i = 0; i < 64; ++i) high = high << 1 | (digits.bit(length - 1 - i) ? 1 : 0);
        for (int i = 64; i < 128; ++i) low = low << 1 | (digits.bit(length - 1 - i) ? 1 : 0);
        for (int i = 0; i < length - 128; ++i) {
            if (digits.bit(i)) {
                low |= 1;
                break;
            }
        }
        return roundedLiteral(length - 1 + Bias, high, low);
    }
    int n = static_cast<int>(-k);
    LiteralNumberOf<Capacity> divisor;
    divisor.limbs[0] = 1;
    divisor.size = 1;
    divisor.multiplyByPower(5, n);
    int s = 73 - digits.bitLength() + divisor.bitLength();
    if (s >= 0) {
        digits.shiftLeft(s);
    } else {
        divisor.shiftLeft(-s);
    }
    // The quotient lies in [2^72, 2^74): bit j of it, from 73 down, is
    // whether the divisor times 2^j still fits in what is left.
    divisor.shiftLeft(73);
    std::uint64_t quotientHigh = 0, quotientLow = 0;  // bits 64 to 73, 0 to 63
    for (int j = 73; j >= 0; --j) {
        if (!digits.lessThan(divisor)) {
            digits.subtract(divisor);
            if (j >= 64) {
                quotientHigh |= std::uint64_t{1} << (j - 64);
            } else {
                quotientLow |= std::uint64_t{1} << j;
            }
        }
        divisor.shiftRightOne();
    }
    int top = quotientHigh >> 9 != 0 ? 73 : 72;
    int shift = 127 - top;  // 54 or 55: the top bit to bit 127
    std::uint64_t high = quotientHigh << shift | quotientLow >> (64 - shift);
    std::uint64_t low = quotientLow << shift | (digits.size != 0 ? 1 : 0);
    // value = quotient * 2^(-s - n), quotient = m * 2^(top - 127).
    return roundedLiteral(-s - n + Bias + top, high, low);
}

// The literal's digits D and power k, its value D * 10^k, rounded exactly
// (roundedDecimal). constexpr rather than consteval so that a test can
// hold it against another conversion on many texts; run outside a constant
// expression, the faults above go unnoticed.
constexpr Real realFromLiteral(const char* text) {
    if (text[0] == '0' && (text[1] == 'x' || text[1] == 'X' || text[1] == 'b' || text[1] == 'B')) {
        realLiteralIsNotDecimal();
    }
    LiteralNumber digits;
    int significant = 0;  // digits from the first nonzero one
    int pendingZeros = 0;  // zeros after the last nonzero digit, not yet in digits
    long k = 0;
    bool point = false, exponentPart = false;
    const char* p = text;
    for (; *p != '\0' && *p != 'e' && *p != 'E'; ++p) {
        if (*p == '\'') continue;
        if (*p == '.') {
            point = true;
            continue;
        }
        if (*p < '0' || *p > '9') realLiteralIsNotDecimal();
        if (point) --k;
        if (*p == '0') {
            if (significant > 0) ++pendingZeros;
            continue;
        }
        for (; pendingZeros > 0; --pendingZeros, ++significant) digits.multiplyAdd(10, 0);
        digits.multiplyAdd(10, static_cast<std::uint32_t>(*p - '0'));
        if (++significant > RealLiteralDigitLimit) realLiteralHasTooManyDigits();
    }
    if (*p != '\0') {
        exponentPart = true;
        ++p;
        bool minus = *p == '-';
        if (*p == '-' || *p == '+') ++p;
        long value = 0;
        for (; *p >= '0' && *p <= '9'; ++p) {
            if (value < 1000000) value = value * 10 + (*p - '0');
        }
        if (*p != '\0') realLiteralIsNotDecimal();
        k += minus ? -value : value;
    }
    if (text[0] == '0' && text[1] != '\0' && !point && !exponentPart) realLiteralIsNotDecimal();  // octal
    k += pendingZeros;

    return roundedDecimal(digits, significant, k);
}

}  // namespace checklib_detail

consteval Real operator""_real(const char* literal) { return checklib_detail::realFromLiteral(literal); }

}  // namespace checklib
