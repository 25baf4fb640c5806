// The two arithmetics of 128-bit integers that the fast decision is written
// over, with the same operations: PortableArithmetic, two 64-bit halves and
// 32-bit partial products, which builds with any C++20 compiler; and
// NativeArithmetic, the compiler's unsigned __int128, only where the
// compiler has it. Both are the library's 128-bit integers
// (arithmetic/wide_arithmetic.h) under the names the decision uses, so that
// a test can hold the portable form against the native one.
#pragma once

#include <array>
#include <cstdint>

#include "arithmetic/wide_arithmetic.h"

namespace compare::wide {

namespace operations = checklib::internal::arithmetic::wide;

struct PortableArithmetic {
    using Value = operations::Wide;

    static constexpr Value fromSmall(std::uint64_t v) { return {0, v}; }
    // The full product a * b.
    static constexpr Value product(std::uint64_t a, std::uint64_t b) { return operations::multiplyPortable(a, b); }
    // a * b modulo 2^128 (exact when the product is below 2^128).
    static constexpr Value multiply(Value a, Value b) { return operations::multiplyWrapping(a, b); }
    // a + b modulo 2^128.
    static constexpr Value add(Value a, Value b) { return operations::add(a, b); }
    // a - b for a >= b.
    static constexpr Value subtract(Value a, Value b) { return operations::subtract(a, b); }
    static constexpr bool lessOrEqual(Value a, Value b) { return operations::lessOrEqual(a, b); }
    static constexpr bool isZero(Value a) { return operations::isZero(a); }
};

#if defined(CHECKLIB_INTERNAL_NATIVE_128)
struct NativeArithmetic {
    using Value = operations::Native128;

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
