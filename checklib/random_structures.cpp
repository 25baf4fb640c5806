// Random structures of generators, each defined by its draws from the
// random stream: k distinct values of a range (Floyd's sample), labelled
// trees (a Prufer sequence decoded in linear time) and simple graphs. The
// order of what they give is fixed by the definitions alone: the only sorts
// are of distinct integers, the one set a table of the library's own.
#include <bit>
#include <cstdint>
#include <cstring>
#include <cstdlib>

#include "checklib/checklib.h"
#include "checklib/random_stream.h"

namespace checklib {

using namespace checklib::internal;

namespace {

[[noreturn]] void outOfMemory(std::string_view what) { finishCheck(Fail, commentOf(what, ": out of memory")); }

// The offsets taken so far, in taken[0..count), and a table over them for
// membership: open addressing, each slot 0 or the index + 1 of an offset.
class OffsetSet {
public:
    OffsetSet(std::uint64_t* taken, std::size_t capacity) : taken_(taken) {
        bits_ = 4;
        while ((std::size_t{1} << bits_) < 2 * capacity) ++bits_;
        slots_ = static_cast<std::size_t*>(std::calloc(std::size_t{1} << bits_, sizeof(std::size_t)));
        if (slots_ == nullptr) outOfMemory("randomDistinct");
    }
    ~OffsetSet() { std::free(slots_); }
    OffsetSet(const OffsetSet&) = delete;
    OffsetSet& operator=(const OffsetSet&) = delete;

    // Adds offset when it is not in the set; false when it was.
    bool add(std::uint64_t offset) {
        std::size_t mask = (std::size_t{1} << bits_) - 1;
        for (std::size_t slot = static_cast<std::size_t>((offset * 0x9e3779b97f4a7c15) >> (64 - bits_));;
             slot = (slot + 1) & mask) {
            if (slots_[slot] == 0) {
                taken_[count_++] = offset;
                slots_[slot] = count_;
                return true;
            }
            if (taken_[slots_[slot] - 1] == offset) return false;
        }
    }

private:
    std::uint64_t* taken_;
    std::size_t* slots_ = nullptr;
    std::size_t count_ = 0;
    int bits_;
};

// Sorts count distinct values into increasing order: insertion for a few,
// else a radix sort by bytes, least significant first, through a buffer of
// the same size, the bytes that every value shares passed over. For
// distinct values every sort gives the one order.
void sortDistinct(std::uint64_t* values, std::size_t count, std::string_view what) {
    if (count < 64) {
        for (std::size_t i = 1; i < count; ++i) {
            std::uint64_t value = values[i];
            std::size_t j = i;
            for (; j > 0 && values[j - 1] > value; --j) values[j] = values[j - 1];
            values[j] = value;
        }
        return;
    }
    auto* buffer = static_cast<std::uint64_t*>(std::malloc(count * sizeof(std::uint64_t)));
    if (buffer == nullptr) outOfMemory(what);
    std::uint64_t* from = values;
    std::uint64_t* to = buffer;
    for (int shift = 0; shift < 64; shift += 8) {
        std::size_t place[256] = {};
        for (std::size_t i = 0; i < count; ++i) ++place[(from[i] >> shift) & 0xFF];
        if (place[(from[0] >> shift) & 0xFF] == count) continue;
        std::size_t next = 0;
        for (std::size_t& at : place) {
            std::size_t n = at;
            at = next;
            next += n;
        }
        for (std::size_t i = 0; i < count; ++i) to[place[(from[i] >> shift) & 0xFF]++] = from[i];
        std::uint64_t* sorted = to;
        to = from;
        from = sorted;
    }
    if (from != values) std::memcpy(values, from, count * sizeof(std::uint64_t));
    std::free(buffer);
}

// Floyd's sample of k offsets of [0, range) (range 0 standing for 2^64),
// increasing, in out.
void distinctOffsets(std::uint64_t range, std::size_t k, std::uint64_t* out) {
    if (k == 0) return;
    OffsetSet set(out, k);
    for (std::uint64_t j = range - k;; ++j) {
        std::uint64_t t = drawAtMost(j);
        if (!set.add(t)) set.add(j);
        if (j == range - 1) break;
    }
    sortDistinct(out, k, "randomDistinct");
}

// The bytes of an array of edges as 32-bit words, for work done in its
// memory before the edges are written there.
class PackedWords {
public:
    explicit PackedWords(VertexPair* edges) : bytes_(reinterpret_cast<unsigned char*>(edges)) {}
    std::uint32_t at(std::size_t i) const {
        std::uint32_t word;
        std::memcpy(&word, bytes_ + 4 * i, 4);
        return word;
    }
    void set(std::size_t i, std::uint32_t word) { std::memcpy(bytes_ + 4 * i, &word, 4); }
    // Words i, i + 1 and j, j + 1 exchanged.
    void swapPairs(std::size_t i, std::size_t j) {
        std::uint64_t a, b;
        std::memcpy(&a, bytes_ + 4 * i, 8);
        std::memcpy(&b, bytes_ + 4 * j, 8);
        std::memcpy(bytes_ + 4 * i, &b, 8);
        std::memcpy(bytes_ + 4 * j, &a, 8);
    }
    void prefetch([[maybe_unused]] std::size_t i) const {
#if defined(__GNUC__)
        __builtin_prefetch(bytes_ + 4 * i, 1);
#endif
    }
    VertexPair* edges() const { return reinterpret_cast<VertexPair*>(bytes_); }
    unsigned char* bytesOf(std::size_t i) const { return bytes_ + 4 * i; }

private:
    unsigned char* bytes_;
};

// The swaps of randomShuffle over count values, swap(i, j) for i = count -
// 1 down to 1, with j drawn as randomInteger(0, i) draws it: the partners
// drawn a batch ahead (the draws do not depend on the values), so that each
// is fetched (fetch(j)) well before its swap.
template <typename Fetch, typename Swap>
void shuffled(StreamCopy& stream, std::size_t count, const Fetch& fetch, const Swap& swap) {
    constexpr std::size_t Batch = 64;
    std::size_t partners[2][Batch];
    std::size_t top = count > 1 ? count - 1 : 0;
    std::size_t i = top;
    std::size_t ready = stream.fallingOffsets(top, partners[0], Batch);
    for (std::size_t k = 0; k < ready; ++k) fetch(partners[0][k]);
    for (std::size_t at = 0; ready > 0; at = 1 - at) {
        std::size_t more = stream.fallingOffsets(top, partners[1 - at], Batch);
        for (std::size_t k = 0; k < more; ++k) fetch(partners[1 - at][k]);
        for (std::size_t k = 0; k < ready; ++k) swap(i - k, partners[at][k]);
        i -= ready;
        ready = more;
    }
}

// randomShuffle over the edges, then the ends of edge i swapped when bit
// i % 64 (from the lowest) of draw i / 64 is set: the same draws as those
// calls make.
void shuffleAndTurn(VertexPair* edges, std::size_t count) {
    StreamCopy stream;
    shuffled(
        stream, count,
        [edges](std::size_t j) {
#if defined(__GNUC__)
            __builtin_prefetch(edges + j, 1);
#endif
        },
        [edges](std::size_t i, std::size_t j) { std::swap(edges[i], edges[j]); });
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (i % 64 == 0) bits = stream.next();
        if ((bits >> (i % 64) & 1) != 0) std::swap(edges[i].u, edges[i].v);
    }
}

// shuffleAndTurn over edges packed as two words each from word first of
// words (u then v), then unpacked into the array's VertexPairs, edge i
// from the words' start: its 16 bytes are past what is still packed.
void shuffleAndTurnPacked(PackedWords words, std::size_t first, std::size_t count) {
    StreamCopy stream;
    shuffled(
        stream, count, [words, first](std::size_t j) { words.prefetch(first + 2 * j); },
        [&words, first](std::size_t i, std::size_t j) { words.swapPairs(first + 2 * i, first + 2 * j); });
    std::uint64_t bits = 0;
    VertexPair* edges = words.edges();
    for (std::size_t i = 0; i < count; ++i) {
        if (i % 64 == 0) bits = stream.next();
        std::int64_t a = words.at(first + 2 * i), b = words.at(first + 2 * i + 1);
        std::int64_t turned = (a ^ b) & -static_cast<std::int64_t>(bits >> (i % 64) & 1);
        edges[i] = VertexPair{a ^ turned, b ^ turned};
    }
}

// The number of pairs u < v of 1..n.
std::uint64_t pairCount(std::int64_t n) {
    std::uint64_t un = static_cast<std::uint64_t>(n);
    return un % 2 == 0 ? un / 2 * (un - 1) : (un - 1) / 2 * un;
}

// The largest n whose pairs fit 63 bits, and whose vertices' degrees fit
// 32 bits.
constexpr std::int64_t MaxVertices = 0xFFFFFFFF;

// The pairs of the increasing indices in lexicographic order ((1, 2), (1,
// 3), .., (1, n), (2, 3), ..), in edges.
void pairsOf(std::int64_t n, const std::uint64_t* indices, std::size_t count, VertexPair* edges) {
    std::int64_t u = 1;
    std::uint64_t rowStart = 0;  // the index of (u, u + 1)
    for (std::size_t i = 0; i < count; ++i) {
        while (indices[i] >= rowStart + static_cast<std::uint64_t>(n - u)) {
            rowStart += static_cast<std::uint64_t>(n - u);
            ++u;
        }
        edges[i] = VertexPair{u, u + 1 + static_cast<std::int64_t>(indices[i] - rowStart)};
    }
}

// The index of the pair (u, v), u < v, in that order.
std::uint64_t indexOfPair(std::int64_t n, std::int64_t u, std::int64_t v) {
    std::uint64_t before = static_cast<std::uint64_t>(u - 1);
    std::uint64_t rowStart = before * static_cast<std::uint64_t>(n) - pairCount(u);  // (u-1)n - u(u-1)/2
    return rowStart + static_cast<std::uint64_t>(v - u - 1);
}

void checkGraph(const char* what, std::int64_t n, std::int64_t m, std::int64_t fewest) {
    if (n < 1 || n > MaxVertices) finishCheck(Fail, commentOf(what, ": ", n, " vertices, not 1 to 2^32 - 1"));
    if (m < fewest || static_cast<std::uint64_t>(m) > pairCount(n)) {
        finishCheck(Fail, commentOf(what, ": ", m, " edges on ", n, " vertices, not ", fewest, " to ", pairCount(n)));
    }
}

}  // namespace

void randomDistinct(std::int64_t lo, std::int64_t hi, std::size_t k, std::int64_t* out) {
    if (lo > hi) finishCheck(Fail, commentOf("randomDistinct(", lo, ", ", hi, ", ", k, "): an empty range"));
    std::uint64_t range = static_cast<std::uint64_t>(hi) - static_cast<std::uint64_t>(lo) + 1;
    if (range != 0 && k > range) {
        finishCheck(Fail, commentOf("randomDistinct(", lo, ", ", hi, ", ", k, "): more values than the range holds"));
    }
    static_assert(sizeof(std::uint64_t) == sizeof(std::int64_t));
    auto* offsets = static_cast<std::uint64_t*>(std::malloc((k > 0 ? k : 1) * sizeof(std::uint64_t)));
    if (offsets == nullptr) outOfMemory("randomDistinct");
    distinctOffsets(range, k, offsets);
    for (std::size_t i = 0; i < k; ++i) {
        out[i] = static_cast<std::int64_t>(static_cast<std::uint64_t>(lo) + offsets[i]);
    }
    std::free(offsets);
}

void randomTree(std::int64_t n, VertexPair* edges) {
    if (n < 1 || n > MaxVertices) finishCheck(Fail, commentOf("randomTree: ", n, " vertices, not 1 to 2^32 - 1"));
    if (n == 1) return;
    std::size_t count = static_cast<std::size_t>(n - 1);
    if (n == 2) {
        edges[0] = VertexPair{1, 2};
        shuffleAndTurn(edges, count);
        return;
    }
    // The work is done in the edges' own memory, as 32-bit words: for each
    // vertex of 0..n in the lower half the last entry of the sequence that
    // is the vertex (a vertex becomes a leaf at its last entry, and is one
    // from the first when it has none), and in the upper half the edges
    // packed, two words each (u then v), which are shuffled and turned
    // there, then unpacked in place from the first. Edge i's v is first the
    // sequence's entry i, and its u the leaf joined to it.
    static_assert(sizeof(VertexPair) == 16);
    PackedWords words(edges);
    std::size_t half = 2 * count;  // n + 1 <= half for n >= 3
    auto u = [half](std::size_t i) { return half + 2 * i; };
    auto v = [half](std::size_t i) { return half + 2 * i + 1; };
    // The leaves are bits of a map after the last entries (in a word of its own
    // below 64 vertices): every vertex of 0..n at first, each cleared as the
    // sequence is counted, so that the decoding's steps below have no
    // branch to mispredict.
    std::uint64_t fewVertices = 0;
    unsigned char* mapBytes = n < 64 ? reinterpret_cast<unsigned char*>(&fewVertices) : words.bytesOf(count + 2);
    auto mapWord = [mapBytes](std::size_t w) {
        std::uint64_t bits;
        std::memcpy(&bits, mapBytes + 8 * w, 8);
        return bits;
    };
    auto setMapWord = [mapBytes](std::size_t w, std::uint64_t bits) { std::memcpy(mapBytes + 8 * w, &bits, 8); };
    std::size_t lastWord = (count + 1) / 64;
    for (std::size_t w = 0; w < lastWord; ++w) setMapWord(w, ~std::uint64_t{0});
    setMapWord(lastWord, ~std::uint64_t{0} >> (63 - (count + 1) % 64));
    // The sequence drawn a batch at a time, without a branch on the
    // stream's outputs (a rejected one is written over by the next), its
    // vertices' words fetched then and written a batch later; the decoding
    // fetches each a few steps before it looks.
    constexpr std::size_t Batch = 64, Ahead = 16;
    std::size_t entries = count - 1;
    auto counted = [&](std::size_t i) {
        std::uint32_t a = words.at(v(i));
        words.set(a, static_cast<std::uint32_t>(i));
        setMapWord(a / 64, mapWord(a / 64) & ~(std::uint64_t{1} << (a % 64)));
    };
    {
        StreamCopy stream;
        std::uint64_t r = static_cast<std::uint64_t>(n - 1);
        int shift = 64 - std::bit_width(r);
        std::size_t uncounted = 0;
        for (std::size_t i = 0; i < entries;) {
            std::size_t batch = i, end = entries - i < Batch ? entries : i + Batch;
            while (i < end) {
                std::uint64_t x = stream.next() >> shift;
                words.set(v(i), static_cast<std::uint32_t>(1 + x));
                words.prefetch(static_cast<std::size_t>(1 + x));
                i += x <= r;
            }
            for (; uncounted < batch; ++uncounted) counted(uncounted);
        }
        for (; uncounted < entries; ++uncounted) counted(uncounted);
    }
    // Each step joins the smallest leaf to the sequence's next vertex; the
    // smallest leaf is either that vertex, become a leaf below the scan, or
    // the next leaf past the scan.
    auto leafPast = [&](std::size_t x) {
        ++x;
        std::size_t w = x / 64;
        std::uint64_t bits = mapWord(w) >> (x % 64);
        if (bits != 0) return static_cast<std::uint32_t>(x + static_cast<std::size_t>(std::countr_zero(bits)));
        do {
            bits = mapWord(++w);
        } while (bits == 0);
        return static_cast<std::uint32_t>(64 * w + static_cast<std::size_t>(std::countr_zero(bits)));
    };
    std::uint32_t scan = leafPast(0);
    std::uint32_t leaf = scan;
    for (std::size_t i = 0; i < entries; ++i) {
        if (i + Ahead < entries) words.prefetch(words.at(v(i + Ahead)));
        std::uint32_t next = words.at(v(i));
        words.set(u(i), leaf);
        bool becameLeaf = words.at(next) == i;
        bool taken = becameLeaf && next < scan;
        std::uint64_t bit = static_cast<std::uint64_t>(becameLeaf && !taken) << (next % 64);
        setMapWord(next / 64, mapWord(next / 64) | bit);
        std::uint32_t found = leafPast(scan);
        scan = taken ? scan : found;
        leaf = taken ? next : found;
    }
    words.set(u(count - 1), leaf);
    words.set(v(count - 1), static_cast<std::uint32_t>(n));
    shuffleAndTurnPacked(words, half, count);
}

void randomGraph(std::int64_t n, std::int64_t m, VertexPair* edges) {
    checkGraph("randomGraph", n, m, 0);
    std::size_t count = static_cast<std::size_t>(m);
    auto* indices = static_cast<std::uint64_t*>(std::malloc((count > 0 ? count : 1) * sizeof(std::uint64_t)));
    if (indices == nullptr) outOfMemory("randomGraph");
    distinctOffsets(pairCount(n), count, indices);
    pairsOf(n, indices, count, edges);
    std::free(indices);
    shuffleAndTurn(edges, count);
}

void randomConnectedGraph(std::int64_t n, std::int64_t m, VertexPair* edges) {
    checkGraph("randomConnectedGraph", n, m, n - 1);
    std::size_t treeEdges = static_cast<std::size_t>(n - 1), count = static_cast<std::size_t>(m);
    randomTree(n, edges);
    auto* tree = static_cast<std::uint64_t*>(std::malloc((count + 1) * sizeof(std::uint64_t)));
    if (tree == nullptr) outOfMemory("randomConnectedGraph");
    std::uint64_t* extra = tree + treeEdges;
    for (std::size_t i = 0; i < treeEdges; ++i) {
        std::int64_t a = edges[i].u < edges[i].v ? edges[i].u : edges[i].v;
        std::int64_t b = edges[i].u < edges[i].v ? edges[i].v : edges[i].u;
        tree[i] = indexOfPair(n, a, b);
    }
    sortDistinct(tree, treeEdges, "randomConnectedGraph");
    // The extra edges: distinct indices among the pairs that are no tree
    // edge, each then moved past the tree's indices at or below it.
    distinctOffsets(pairCount(n) - treeEdges, count - treeEdges, extra);
    std::size_t passed = 0;
    for (std::size_t i = 0; i < count - treeEdges; ++i) {
        std::uint64_t index = extra[i] + passed;
        while (passed < treeEdges && tree[passed] <= index) {
            ++passed;
            ++index;
        }
        extra[i] = index;
    }
    pairsOf(n, extra, count - treeEdges, edges + treeEdges);
    std::free(tree);
    shuffleAndTurn(edges, count);
}

}  // namespace checklib
