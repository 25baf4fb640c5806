// Whitespace as compare sees it: space, tab, line feed, vertical tab, form
// feed and carriage return separate tokens; every other byte belongs to
// one.
#pragma once

#include <cstdint>

#include "checklib/byte_vectors.h"
#include "checklib/checklib.h"

inline bool isWhitespace(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

#if defined(CHECKLIB_INTERNAL_BYTE_VECTORS)
// The same for each byte of a vector: its lane of lanes all bits set where
// the byte is whitespace, clear elsewhere.
template <typename Bytes>
[[gnu::always_inline]] inline void whitespaceLanes(const Bytes& bytes, Bytes& lanes) {
    // Tab, line feed, vertical tab, form feed and carriage return are 9 to 13.
    lanes = reinterpret_cast<Bytes>((bytes == ' ') | ((bytes - '\t') < 5));
}
#endif

// Passes over the whitespace from cur on, adding the line feeds passed to
// lineFeeds; the first other byte stays current, or the stream ends.
void skipWhitespace(InStream& stream, std::uint64_t& lineFeeds);

// The first byte from p to end that is not whitespace, adding the line
// feeds before it to lineFeeds.
const unsigned char* whitespaceEnd(const unsigned char* p, const unsigned char* end, std::uint64_t& lineFeeds);
