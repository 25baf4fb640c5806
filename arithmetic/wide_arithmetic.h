// 128-bit unsigned integers as two 64-bit halves, for the software extended
// arithmetic and for compare's exact decision on floats. Shifts, sums and
// comparisons are plain 64-bit code; the two operations that need a wider
// machine word, the full 64x64 product and the 128/64 division step, come
// in a portable form and, where the compiler has unsigned __int128, a
// native one. Both forms are always compiled so that a test can hold the
// portable one against the native one. Everything is constexpr, for tables
// made while compiling.
#pragma once

#include <bit>
#include <cstdint>

namespace checklib::internal::arithmetic::wide {

struct Wide {
    std::uint64_t high = 0;
    std::uint64_t low = 0;
};

constexpr bool isZero(Wide a) { return (a.high | a.low) == 0; }

constexpr Wide add(Wide a, Wide b) {
    Wide sum{a.high + b.high, a.low + b.low};
    if (sum.low < a.low) ++sum.high;
    return sum;
}

// a - b for a >= b.
constexpr Wide subtract(Wide a, Wide b) {
    Wide difference{a.high - b.high, a.low - b.low};
    if (a.low < b.low) --difference.high;
    return difference;
}

constexpr bool lessOrEqual(Wide a, Wide b) { return a.high != b.high ? a.high < b.high : a.low <= b.low; }

constexpr int countLeadingZeros(Wide a) {
    return a.high != 0 ? std::countl_zero(a.high) : 64 + std::countl_zero(a.low);
}

// a << n for n from 0 to 127.
constexpr Wide shiftLeft(Wide a, int n) {
    if (n == 0) return a;
    if (n >= 64) return {a.low << (n - 64), 0};
    return {a.high << n | a.low >> (64 - n), a.low << n};
}

// a >> n for any n >= 0, with every bit shifted out ORed into the lowest bit
// of the result ("jamming"), so that an inexact result never looks exact and
// never looks like a tie to a later rounding.
constexpr Wide shiftRightJam(Wide a, int n) {
    if (n == 0) return a;
    if (n >= 128) return {0, isZero(a) ? 0u : 1u};
    Wide shifted;
    std::uint64_t lost = 0;
    if (n >= 64) {
        int m = n - 64;
        shifted = {0, m == 0 ? a.high : a.high >> m};
        lost = a.low | (m == 0 ? 0 : a.high << (64 - m));
    } else {
        shifted = {a.high >> n, a.low >> n | a.high << (64 - n)};
        lost = a.low << (64 - n);
    }
    if (lost != 0) shifted.low |= 1;
    return shifted;
}

// The full product a * b, from 32-bit halves.
constexpr Wide multiplyPortable(std::uint64_t a, std::uint64_t b) {
    constexpr std::uint64_t Half = 0xFFFFFFFF;
    std::uint64_t a0 = a & Half, a1 = a >> 32, b0 = b & Half, b1 = b >> 32;
    std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    std::uint64_t middle = (p00 >> 32) + (p01 & Half) + (p10 & Half);
    return {p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), middle << 32 | (p00 & Half)};
}

// a * b modulo 2^128 (exact when the product is below 2^128).
constexpr Wide multiplyWrapping(Wide a, Wide b) {
    Wide product = multiplyPortable(a.low, b.low);
    product.high += a.high * b.low + a.low * b.high;
    return product;
}

struct QuotientRemainder {
    std::uint64_t quotient;
    std::uint64_t remainder;
};

// (high * 2^64 + low) / divisor for high < divisor (so that the quotient fits
// in 64 bits), one quotient bit per step. A partial remainder that reaches
// 2^64 on the shift is always at least the divisor; the subtraction then
// wraps back to the true remainder.
constexpr QuotientRemainder dividePortable(std::uint64_t high, std::uint64_t low, std::uint64_t divisor) {
    std::uint64_t remainder = high, quotient = 0;
    for (int bit = 63; bit >= 0; --bit) {
        bool carry = remainder >> 63;
        remainder = remainder << 1 | (low >> bit & 1);
        quotient <<= 1;
        if (carry || remainder >= divisor) {
            remainder -= divisor;
            quotient |= 1;
        }
    }
    return {quotient, remainder};
}

#if defined(__SIZEOF_INT128__)
#define CHECKLIB_INTERNAL_NATIVE_128 1
__extension__ typedef unsigned __int128 Native128;

constexpr Wide multiplyNative(std::uint64_t a, std::uint64_t b) {
    Native128 product = static_cast<Native128>(a) * b;
    return {static_cast<std::uint64_t>(product >> 64), static_cast<std::uint64_t>(product)};
}

constexpr QuotientRemainder divideNative(std::uint64_t high, std::uint64_t low, std::uint64_t divisor) {
    Native128 dividend = static_cast<Native128>(high) << 64 | low;
    return {static_cast<std::uint64_t>(dividend / divisor), static_cast<std::uint64_t>(dividend % divisor)};
}

constexpr Wide multiply(std::uint64_t a, std::uint64_t b) { return multiplyNative(a, b); }
constexpr QuotientRemainder divide(std::uint64_t high, std::uint64_t low, std::uint64_t divisor) {
    return divideNative(high, low, divisor);
}
#else
constexpr Wide multiply(std::uint64_t a, std::uint64_t b) { return multiplyPortable(a, b); }
constexpr QuotientRemainder divide(std::uint64_t high, std::uint64_t low, std::uint64_t divisor) {
    return dividePortable(high, low, divisor);
}
#endif

}  // namespace checklib::internal::arithmetic::wide
