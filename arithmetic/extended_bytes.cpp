// The memory layout of an extended real, shared by every arithmetic.
#include "arithmetic/extended.h"

namespace checklib::internal::arithmetic {

void extendedToBytes(Extended value, unsigned char bytes[10]) {
    for (int i = 0; i < 8; ++i) bytes[i] = static_cast<unsigned char>(value.significand >> (8 * i));
    bytes[8] = static_cast<unsigned char>(value.signExponent);
    bytes[9] = static_cast<unsigned char>(value.signExponent >> 8);
}

Extended extendedFromBytes(const unsigned char bytes[10]) {
    Extended value;
    for (int i = 0; i < 8; ++i) value.significand |= std::uint64_t{bytes[i]} << (8 * i);
    value.signExponent = static_cast<std::uint16_t>(bytes[8] | bytes[9] << 8);
    return value;
}

}  // namespace checklib::internal::arithmetic
