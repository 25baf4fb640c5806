// Passing over whitespace: after the last token a judge's file may hold
// hundreds of megabytes of blank lines, so a long run is passed over 64
// bytes at a time with vector compares, counting its line feeds as it goes.
#include "compare/whitespace.h"

#include <cstring>

namespace {

#if defined(__GNUC__)

typedef unsigned char Bytes __attribute__((vector_size(16)));
typedef signed char Mask __attribute__((vector_size(16)));
constexpr std::ptrdiff_t BlockSize = 64;

// Whether all 16 bytes at p are whitespace; each lane of lineFeedLanes
// counts the line feeds in it.
[[gnu::always_inline]] inline bool allWhitespace(const unsigned char* p, Bytes& lineFeedLanes) {
    Bytes bytes;
    std::memcpy(&bytes, p, sizeof bytes);
    // Tab, line feed, vertical tab, form feed and carriage return are 9 to 13.
    Mask ws = (bytes == ' ') | ((bytes - '\t') < 5);
    lineFeedLanes -= reinterpret_cast<Bytes>(bytes == '\n');  // a true lane is -1
    std::uint64_t words[2];
    std::memcpy(words, &ws, sizeof words);
    return (words[0] & words[1]) == ~std::uint64_t{0};
}

std::uint64_t laneSum(Bytes lanes) {
    unsigned char counts[16];
    std::memcpy(counts, &lanes, sizeof counts);
    std::uint64_t sum = 0;
    for (unsigned char c : counts) sum += c;
    return sum;
}

// Passes over whole blocks of whitespace from p; returns where the first
// block that is not all whitespace begins.
const unsigned char* skipBlocks(const unsigned char* p, const unsigned char* end, std::uint64_t& lineFeeds) {
    // A block adds at most 4 to a lane, so 63 blocks fit in its byte.
    Bytes lanes{};
    int blocks = 0;
    while (end - p >= BlockSize) {
        Bytes blockLanes{};
        bool all = allWhitespace(p, blockLanes) & allWhitespace(p + 16, blockLanes) &
                   allWhitespace(p + 32, blockLanes) & allWhitespace(p + 48, blockLanes);
        if (!all) break;
        lanes += blockLanes;
        p += BlockSize;
        if (++blocks == 63) {
            lineFeeds += laneSum(lanes);
            lanes = Bytes{};
            blocks = 0;
        }
    }
    lineFeeds += laneSum(lanes);
    return p;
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
