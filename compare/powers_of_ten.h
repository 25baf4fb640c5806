// The powers of ten that fit in 64 bits, for the scanner and the fast path.
#pragma once

#include <cstdint>

namespace compare {

// 10^0 to 10^19, exact in 64 bits (10^19 < 2^64 < 10^20).
inline constexpr std::uint64_t PowersOfTen[20] = {
    1u,
    10u,
    100u,
    1000u,
    10000u,
    100000u,
    1000000u,
    10000000u,
    100000000u,
    1000000000u,
    10000000000u,
    100000000000u,
    1000000000000u,
    10000000000000u,
    100000000000000u,
    1000000000000000u,
    10000000000000000u,
    100000000000000000u,
    1000000000000000000u,
    10000000000000000000u,
};

}  // namespace compare
