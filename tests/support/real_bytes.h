// Extended reals as their ten bytes, for comparing and for messages.
#pragma once

#include <cstdio>
#include <string>

#include "checklib/checklib.h"

// The ten bytes, lowest first, as "B6 69 ... 3F".
inline std::string hexBytes(Real value) {
    unsigned char bytes[10];
    for (int i = 0; i < 8; ++i) bytes[i] = static_cast<unsigned char>(value.significand >> (8 * i));
    bytes[8] = static_cast<unsigned char>(value.signExponent);
    bytes[9] = static_cast<unsigned char>(value.signExponent >> 8);
    std::string text;
    char cell[4];
    for (unsigned char b : bytes) {
        std::snprintf(cell, sizeof cell, "%s%02X", text.empty() ? "" : " ", b);
        text += cell;
    }
    return text;
}

// The real whose ten bytes, lowest first, these are.
inline Real realFromBytes(const unsigned char bytes[10]) {
    Real value;
    for (int i = 0; i < 8; ++i) value.significand |= std::uint64_t{bytes[i]} << (8 * i);
    value.signExponent = static_cast<std::uint16_t>(bytes[8] | bytes[9] << 8);
    return value;
}
