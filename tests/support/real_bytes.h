// Extended reals as their ten bytes, for comparing and for messages.
#pragma once

#include <cstdio>
#include <string>

#include "checklib/checklib.h"

// The ten bytes, lowest first, as "B6 69 ... 3F".
inline std::string hexBytes(Real value) {
    unsigned char bytes[10];
    platform::extendedToBytes(value, bytes);
    std::string text;
    char cell[4];
    for (unsigned char b : bytes) {
        std::snprintf(cell, sizeof cell, "%s%02X", text.empty() ? "" : " ", b);
        text += cell;
    }
    return text;
}
