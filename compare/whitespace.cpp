// Passing over whitespace: after the last token a judge's file may hold
// hundreds of megabytes of blank lines, so a long run is passed over four
// vectors at a time, counting its line feeds as it goes.
#include "compare/whitespace.h"

#include <cstring>

namespace {

#if defined(CHECKLIB_INTERNAL_BYTE_VECTORS)

using checklib::internal::LineBytes;

// The blocks of a sweep start on lines of 64 bytes, as the read buffer does,
// so that no load straddles two; each block's line feeds are counted in the
// lanes of two sets, two vectors into each, so that no single chain of
// operations runs through the block. A block adds at most 2 to a lane of
// each set, so 63 blocks fit in a signed byte of each set; the counts of a block
// that is not all whitespace are not kept, its bytes being counted one by
// one after it.
constexpr int BlocksPerSum = 63;

// The whitespace lanes of the vector at p, its line feeds taken from feeds
// (a true lane is -1). Held in a register, the vector is loaded once.
template <typename Bytes>
[[gnu::always_inline]] inline void whitespaceVector(const unsigned char* p, Bytes& feeds, Bytes& lanes) {
    Bytes bytes;
    checklib::internal::load(bytes, p);
#if defined(__SSE2__)
    __asm__("" : "+x"(bytes));
#endif
    feeds -= reinterpret_cast<Bytes>(bytes == '\n');
    whitespaceLanes(bytes, lanes);
}

// Whether the block of four vectors at p is all whitespace, its line feeds
// taken from even and odd.
template <typename Bytes>
[[gnu::always_inline]] inline bool whitespaceBlock(const unsigned char* p, Bytes& even, Bytes& odd) {
    constexpr std::ptrdiff_t Width = sizeof(Bytes);
    Bytes a, b, c, d;
    whitespaceVector(p, even, a);
    whitespaceVector(p + Width, odd, b);
    whitespaceVector(p + 2 * Width, even, c);
    whitespaceVector(p + 3 * Width, odd, d);
    return checklib::internal::allSet((a & c) & (b & d));
}

// Passes over whole blocks of four vectors of whitespace from p, the start of
// a line, adding their line feeds to lineFeeds; returns where the first block
// that is not all whitespace begins. Bytes is a vector of unsigned char;
// inlined, so that it takes the instruction set of its caller.
template <typename Bytes>
[[gnu::always_inline]] inline const unsigned char* skipBlocksOf(const unsigned char* p, const unsigned char* end,
                                                                 std::uint64_t& lineFeeds) {
    using checklib::internal::laneSum;
    constexpr std::ptrdiff_t Block = 4 * sizeof(Bytes);
    Bytes even{}, odd{};
    for (int blocks = 0; end - p >= Block; p += Block) {
        Bytes blockEven = even, blockOdd = odd;
        if (!whitespaceBlock(p, blockEven, blockOdd)) break;
        even = blockEven;
        odd = blockOdd;
        if (++blocks == BlocksPerSum) {
            lineFeeds += laneSum(even) + laneSum(odd);
            even = odd = Bytes{};
            blocks = 0;
        }
    }
    lineFeeds += laneSum(even) + laneSum(odd);
    return p;
}

#if defined(CHECKLIB_INTERNAL_AVX2)

// Where the processor has AVX2: vectors of 32 bytes, and whitespace found
// through a table. Its six bytes have six different low four bits (9 to 13
// their own, the space's 0), so a byte is whitespace when the entry of a
// table of 16 for its low four bits is the byte itself: one shuffle and one
// compare instead of whitespaceLanes' five operations. The other entries are
// 128, which no byte looked up equals (a byte from 128 on looks up 0). The
// shuffle is the instruction set's own, so these functions are marked for it
// and the sweep is written out again for them.
typedef char Chars32 __attribute__((vector_size(32)));

[[gnu::target("avx2"), gnu::always_inline]] inline Chars32 whitespaceByTable(const Chars32& table,
                                                                             const unsigned char* p, Chars32& feeds) {
    Chars32 bytes;
    std::memcpy(&bytes, p, sizeof bytes);
    __asm__("" : "+x"(bytes));
    feeds -= bytes == '\n';
    return __builtin_ia32_pshufb256(table, bytes) == bytes;
}

[[gnu::target("avx2"), gnu::always_inline]] inline bool whitespaceBlockAvx2(const Chars32& table,
                                                                            const unsigned char* p, Chars32& even,
                                                                            Chars32& odd) {
    Chars32 a = whitespaceByTable(table, p, even), b = whitespaceByTable(table, p + 32, odd);
    Chars32 c = whitespaceByTable(table, p + 64, even), d = whitespaceByTable(table, p + 96, odd);
    return __builtin_ia32_pmovmskb256((a & c) & (b & d)) == -1;
}

// skipBlocksOf's sweep through the table.
[[gnu::target("avx2")]] const unsigned char* skipBlocksAvx2(const unsigned char* p, const unsigned char* end,
                                                            std::uint64_t& lineFeeds) {
    using checklib::internal::laneSum;
    constexpr char No = -128;
    const Chars32 table = {' ', No, No, No, No, No, No, No, No, '\t', '\n', '\v', '\f', '\r', No, No,
                           ' ', No, No, No, No, No, No, No, No, '\t', '\n', '\v', '\f', '\r', No, No};
    constexpr std::ptrdiff_t Block = 128;
    Chars32 even{}, odd{};
    for (int blocks = 0; end - p >= Block; p += Block) {
        Chars32 blockEven = even, blockOdd = odd;
        if (!whitespaceBlockAvx2(table, p, blockEven, blockOdd)) break;
        even = blockEven;
        odd = blockOdd;
        if (++blocks == BlocksPerSum) {
            lineFeeds += laneSum(even) + laneSum(odd);
            even = odd = Chars32{};
            blocks = 0;
        }
    }
    lineFeeds += laneSum(even) + laneSum(odd);
    return p;
}

#endif

const unsigned char* skipBlocks(const unsigned char* p, const unsigned char* end, std::uint64_t& lineFeeds) {
#if defined(CHECKLIB_INTERNAL_AVX2)
    if (checklib::internal::avx2Available()) return skipBlocksAvx2(p, end, lineFeeds);
#endif
    return skipBlocksOf<checklib::internal::Bytes16>(p, end, lineFeeds);
}

#endif

}  // namespace

const unsigned char* whitespaceEnd(const unsigned char* p, const unsigned char* end, std::uint64_t& lineFeeds) {
    // A short run, as between two tokens, is not worth a vector.
    for (int i = 0; i < 16; ++i) {
        if (p == end || !isWhitespace(*p)) return p;
        lineFeeds += *p == '\n';
        ++p;
    }
#if defined(CHECKLIB_INTERNAL_BYTE_VECTORS)
    // A longer one goes on one byte at a time to the start of a line, and in
    // blocks from there.
    while (reinterpret_cast<std::uintptr_t>(p) % LineBytes != 0) {
        if (p == end || !isWhitespace(*p)) return p;
        lineFeeds += *p == '\n';
        ++p;
    }
    p = skipBlocks(p, end, lineFeeds);
#endif
    while (p != end && isWhitespace(*p)) {
        lineFeeds += *p == '\n';
        ++p;
    }
    return p;
}

void skipWhitespace(InStream& stream, std::uint64_t& lineFeeds) {
    while (!stream.atEnd() && isWhitespace(stream.cur)) {
        lineFeeds += stream.cur == '\n';
        const unsigned char* run = stream.buffered();
        const unsigned char* stop = whitespaceEnd(run, stream.bufferedEnd(), lineFeeds);
        stream.passBuffered(static_cast<std::size_t>(stop - run));
    }
}
