// Tokens and whitespace shown in feedback: the first bytes of a token, with
// every byte that is not printable ASCII (and the quote and the backslash)
// written as an escape, so that a judge's message stays one plain line.
#pragma once

#include <cstddef>
#include <cstdint>

#include "checklib/checklib.h"

// The first bytes of a token as it was read, and its whole length.
struct TokenStart {
    static constexpr std::size_t Kept = 24;
    unsigned char bytes[Kept];
    std::size_t kept = 0;
    std::uint64_t length = 0;

    void clear() { kept = 0, length = 0; }
    void add(const unsigned char* p, std::size_t count) {
        for (std::size_t i = 0; i < count && kept < Kept; ++i) bytes[kept++] = p[i];
        length += count;
    }
};

// Appends the token in double quotes, escaped, with "..." after the quote
// when only its start is shown.
void appendToken(ShortString& text, const TokenStart& token);
