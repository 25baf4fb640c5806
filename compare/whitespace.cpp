// Passing over whitespace: after the last token a judge's file may hold
// hundreds of megabytes of blank lines, so a long run is passed over four
// vectors at a time, counting its line feeds as it goes.
#include "compare/whitespace.h"

#include <cstring>

#include "checklib/avx2_available.h"

namespace {

#if defined(__GNUC__)

// Bytes is a vector of unsigned char, Mask the signed one of its width, as
// the compiler's vector compares give it. Inlined, so that each takes the
// instruction set of its caller.
template <typename Bytes, typename Mask>
[[gnu::always_inline]] inline void whitespaceLanes(const unsigned char* p, Mask& whitespace, Bytes& lineFeedLanes) {
    Bytes bytes;
    std::memcpy(&bytes, p, sizeof bytes);
    lineFeedLanes -= reinterpret_cast<Bytes>(bytes == '\n');  // a true lane is -1
    // Tab, line feed, vertical tab, form feed and carriage return are 9 to 13.
    whitespace &= (bytes == ' ') | ((bytes - '\t') < 5);
}

template <typename Bytes>
[[gnu::always_inline]] inline std::uint64_t laneSum(const Bytes& lanes) {
    unsigned char counts[sizeof(Bytes)];
    std::memcpy(counts, &lanes, sizeof counts);
    std::uint64_t sum = 0;
    for (unsigned char c : counts) sum += c;
    return sum;
}

// Passes over whole blocks of four vectors of whitespace from p; returns
// where the first block that is not all whitespace begins.
template <typename Bytes, typename Mask>
[[gnu::always_inline]] inline const unsigned char* skipBlocksOf(const unsigned char* p, const unsigned char* end,
                                                                 std::uint64_t& lineFeeds) {
    constexpr std::ptrdiff_t Width = sizeof(Bytes);
    // A block adds at most 4 to a lane, so 63 blocks fit in its byte.
    Bytes lanes{};
    int blocks = 0;
    while (end - p >= 4 * Width) {
        Bytes blockLanes{};
        Mask ws = ~Mask{};
        for (std::ptrdiff_t offset = 0; offset < 4 * Width; offset += Width) whitespaceLanes(p + offset, ws, blockLanes);
        std::uint64_t words[Width / 8];
        std::memcpy(words, &ws, sizeof words);
        std::uint64_t every = ~std::uint64_t{0};
        for (std::uint64_t word : words) every &= word;
        if (every != ~std::uint64_t{0}) break;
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

typedef unsigned char Bytes16 __attribute__((vector_size(16)));
typedef signed char Mask16 __attribute__((vector_size(16)));

#if defined(__x86_64__) || defined(__i386__)
// Where the processor has AVX2, vectors of 32 bytes halve the work.
typedef unsigned char Bytes32 __attribute__((vector_size(32)));
typedef signed char Mask32 __attribute__((vector_size(32)));

[[gnu::target("avx2")]] const unsigned char* skipBlocksAvx2(const unsigned char* p, const unsigned char* end,
                                                            std::uint64_t& lineFeeds) {
    return skipBlocksOf<Bytes32, Mask32>(p, end, lineFeeds);
}
#endif

const unsigned char* skipBlocks(const unsigned char* p, const unsigned char* end, std::uint64_t& lineFeeds) {
#if defined(__x86_64__) || defined(__i386__)
    if (checklib::internal::avx2Available()) return skipBlocksAvx2(p, end, lineFeeds);
#endif
    return skipBlocksOf<Bytes16, Mask16>(p, end, lineFeeds);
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
