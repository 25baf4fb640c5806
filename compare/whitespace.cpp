// Passing over whitespace: after the last token a judge's file may hold
// hundreds of megabytes of blank lines, so a long run is passed over four
// vectors at a time, counting its line feeds as it goes.
#include "compare/whitespace.h"

namespace {

#if defined(CHECKLIB_INTERNAL_BYTE_VECTORS)

// Passes over whole blocks of four vectors of whitespace from p; returns
// where the first block that is not all whitespace begins. Bytes is a
// vector of unsigned char; inlined, so that it takes the instruction set of
// its caller.
template <typename Bytes>
[[gnu::always_inline]] inline const unsigned char* skipBlocksOf(const unsigned char* p, const unsigned char* end,
                                                                 std::uint64_t& lineFeeds) {
    using namespace checklib::internal;
    constexpr std::ptrdiff_t Width = sizeof(Bytes);
    // A block adds at most 4 to a lane, so 63 blocks fit in its byte.
    Bytes lanes{};
    int blocks = 0;
    while (end - p >= 4 * Width) {
        Bytes blockLanes{};
        Bytes whitespace = ~Bytes{};
        for (std::ptrdiff_t offset = 0; offset < 4 * Width; offset += Width) {
            Bytes bytes;
            load(bytes, p + offset);
            blockLanes -= reinterpret_cast<Bytes>(bytes == '\n');  // a true lane is -1
            Bytes blanks;
            whitespaceLanes(bytes, blanks);
            whitespace &= blanks;
        }
        if (!allSet(whitespace)) break;
        lanes += blockLanes;
        p += 4 * Width;
        if (++blocks == 63) {
            lineFeeds += laneSum(lanes);
            lanes = Bytes{};
            blocks = 0;
        }
    }
    lineFeeds += laneSum(lanes);
    return p;
}

#if defined(CHECKLIB_INTERNAL_AVX2)
// Where the processor has AVX2, vectors of 32 bytes halve the work.
[[gnu::target("avx2")]] const unsigned char* skipBlocksAvx2(const unsigned char* p, const unsigned char* end,
                                                            std::uint64_t& lineFeeds) {
    return skipBlocksOf<checklib::internal::Bytes32>(p, end, lineFeeds);
}
#endif

const unsigned char* skipBlocks(const unsigned char* p, const unsigned char* end, std::uint64_t& lineFeeds) {
#if defined(CHECKLIB_INTERNAL_AVX2)
    if (checklib::internal::avx2Available()) return skipBlocksAvx2(p, end, lineFeeds);
#endif
    return skipBlocksOf<checklib::internal::Bytes16>(p, end, lineFeeds);
}

#else

const unsigned char* skipBlocks(const unsigned char* p, const unsigned char*, std::uint64_t&) { return p; }

#endif

}  // namespace

const unsigned char* whitespaceEnd(const unsigned char* p, const unsigned char* end, std::uint64_t& lineFeeds) {
    // A short run, as between two tokens, is not worth a vector.
    for (int i = 0; i < 16; ++i) {
        if (p == end || !isWhitespace(*p)) return p;
        lineFeeds += *p == '\n';
        ++p;
    }
    p = skipBlocks(p, end, lineFeeds);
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
