// Unsigned 128-bit integers for the fast decision, in two forms with the same
// operations: PortableArithmetic, two 64-bit halves and 32-bit partial
// products, which builds with any C++20 compiler; and NativeArithmetic, the
// compiler's unsigned __int128, only where the compiler has it. The decision
// is written once over either, so a test can hold the portable form against
// the native one.
#pragma once

#include <array>
#include <cstdint>

namespace compare::wide {

struct PortableArithmetic {
    struct Value {
        std::uint64_t high = 0;
        std::uint64_t low = 0;
    };

    static constexpr Value fromSmall(std::uint64_t v) { return {0, v}; }

    // The full product a * b, from 32-bit halves.
    static constexpr Value product(std::uint64_t a, std::uint64_t b) {
        constexpr std::uint64_t Half = 0xFFFFFFFF;
        std::uint64_t a0 = a & Half, a1 = a >> 32, b0 = b & Half, b1 = b >> 32;
        std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
        std::uint64_t middle = (p00 >> 32) + (p01 & Half) + (p10 & Half);
        return {p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), middle << 32 | (p00 & Half)};
    }

    // a * b modulo 2^128 (exact when the product is below 2^128).
    static constexpr Value multiply(Value a, Value b) {
        Value low = product(a.low, b.low);
        low.high += a.high * b.low + a.low * b.high;
        return low;
    }

    // a + b modulo 2^128.
    static constexpr Value add(Value a, Value b) {
        Value sum{a.high + b.high, a.low + b.low};
        if (sum.low < a.low) ++sum.high;
        return sum;
    }

    // a - b for a >= b.
    static constexpr Value subtract(Value a, Value b) {
        Value difference{a.high - b.high, a.low - b.low};
        if (a.low < b.low) --difference.high;
        return difference;
    }

    static constexpr bool lessOrEqual(Value a, Value b) {
        return a.high != b.high ? a.high < b.high : a.low <= b.low;
    }
    static constexpr bool isZero(Value a) { return (a.high | a.low) == 0; }
};

#if defined(__SIZEOF_INT128__)
#define COMPARE_HAVE_NATIVE_128 1
__extension__ typedef unsigned __int128 Native128;

struct NativeArithmetic {
    using Value = Native128;

    static constexpr Value fromSmall(std::uint64_t v) { return v; }
    static constexpr Value product(std::uint64_t a, std::uint64_t b) { return static_cast<Value>(a) * b; }
    static constexpr Value multiply(Value a, Value b) { return a * b; }
    static constexpr Value add(Value a, Value b) { return a + b; }
    static constexpr Value subtract(Value a, Value b) { return a - b; }
    static constexpr bool lessOrEqual(Value a, Value b) { return a <= b; }
    static constexpr bool isZero(Value a) { return a == 0; }
};
using FastestArithmetic = NativeArithmetic;
#else
using FastestArithmetic = PortableArithmetic;
#endif

// 10^38 is the largest power of ten below 2^128 (3.4 * 10^38).
constexpr int LargestPowerOfTen = 38;

// 10^0 to 10^38, made by repeated exact multiplication by ten.
template <class Arithmetic>
constexpr std::array<typename Arithmetic::Value, LargestPowerOfTen + 1> powersOfTen() {
    std::array<typename Arithmetic::Value, LargestPowerOfTen + 1> powers{};
    powers[0] = Arithmetic::fromSmall(1);
    for (int k = 1; k <= LargestPowerOfTen; ++k) {
        powers[k] = Arithmetic::multiply(powers[k - 1], Arithmetic::fromSmall(10));
    }
    return powers;
}

template <class Arithmetic>
inline constexpr std::array<typename Arithmetic::Value, LargestPowerOfTen + 1> PowersOfTen =
    powersOfTen<Arithmetic>();

}  // namespace compare::wide
