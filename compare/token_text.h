// Tokens and whitespace shown in feedback: the first bytes of a token, in
// the form the protocol shows bytes from a file (appendShownBytes), so that
// a judge's message stays one plain line and each byte is escaped once.
#pragma once

#include <cstddef>
#include <cstdint>

#include "checklib/checklib.h"

// The first bytes of a token as it was read, and its whole length. The
// bytes are copied only when they would otherwise be lost: until then they
// are taken where they lie in the read buffer, which keeps them until the
// stream reads its next block.
struct TokenStart {
    static constexpr std::size_t Kept = 24;
    unsigned char bytes[Kept];
    std::size_t kept = 0;
    std::uint64_t length = 0;
    const unsigned char* pending = nullptr;  // the bytes after those kept, not yet copied
    std::size_t pendingCount = 0;

    void clear() {
        kept = 0;
        length = 0;
        pending = nullptr;
    }

    // count more bytes of the token at p; before the buffer is reused
    // (bufferEnds), what is still wanted of them is copied.
    void add(const unsigned char* p, std::size_t count, bool bufferEnds) {
        if (pending != nullptr && p == pending + pendingCount) {
            pendingCount += count;
        } else if (kept < Kept) {
            keep();
            pending = p;
            pendingCount = count;
        }
        length += count;
        if (bufferEnds) keep();
    }

    // Copies what is still wanted of the pending bytes.
    void keep() {
        if (pending == nullptr) return;
        std::size_t room = Kept - kept;
        std::size_t count = pendingCount < room ? pendingCount : room;
        for (std::size_t i = 0; i < count; ++i) bytes[kept + i] = pending[i];
        kept += count;
        pending = nullptr;
    }
};

// Appends the token in double quotes, shown as the protocol shows bytes,
// with "..." after the quote when only its start is shown; the token's
// pending bytes are kept first.
void appendToken(ShortString& text, TokenStart& token);
