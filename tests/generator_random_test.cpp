// The generators' random stream against values made from its definition
// alone (tests/generator_reference.py --values, another language's
// integers): the seed from the arguments, each draw, and every function
// defined on the draws. A change here changes every problem's tests.
#include <gtest/gtest.h>

#include <cstdint>
#include <queue>
#include <string>
#include <vector>

#include "checklib/checklib.h"

namespace {

void seedWith(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "gen");
    seedRandom(static_cast<int>(arguments.size()), arguments.data());
}

template <typename Draw>
auto drawn(int count, Draw draw) {
    std::vector<decltype(draw())> values;
    for (int i = 0; i < count; ++i) values.push_back(draw());
    return values;
}

std::vector<std::pair<std::int64_t, std::int64_t>> pairsOf(const std::vector<VertexPair>& edges) {
    std::vector<std::pair<std::int64_t, std::int64_t>> pairs;
    for (VertexPair e : edges) pairs.emplace_back(e.u, e.v);
    return pairs;
}

TEST(RandomStream, SeedIsTheHashOfTheArgumentsEachEndedByAZeroByte) {
    struct Case {
        std::vector<const char*> arguments;
        std::vector<std::uint64_t> draws;
    };
    const Case cases[] = {
        {{}, {0x21382ef092ed7068, 0x5b54c052757adf62, 0xa64cb2cf68795072}},
        {{"1", "n=10"}, {0x8271e0548acffb3, 0x2142d4aefdc6e6d0}},
        {{"1", "n=100"}, {0x16e82a59e2c02b5e, 0x2733fb19e7968173}},
        {{"1n", "=10"}, {0x82ea2af9a5e7ff59, 0x5ec246bbbd0a903}},  // the same bytes, split elsewhere
    };
    for (const Case& c : cases) {
        seedWith(c.arguments);
        EXPECT_EQ(drawn(static_cast<int>(c.draws.size()), randomDraw), c.draws) << c.arguments.size();
    }
}

TEST(RandomStream, IntegersOfTheFirstSeeds) {
    seedWith({"1"});
    EXPECT_EQ(drawn(10, [] { return randomInteger(1, 100); }),
              (std::vector<std::int64_t>{100, 54, 92, 51, 92, 47, 18, 43, 25, 56}));
    seedWith({"2"});
    EXPECT_EQ(drawn(10, [] { return randomInteger(1, 100); }),
              (std::vector<std::int64_t>{37, 44, 31, 91, 60, 99, 56, 26, 28, 81}));
}

TEST(RandomStream, FullRangeDoublesWeightsAndTheDecimalGrid) {
    seedWith({"wide"});
    EXPECT_EQ(drawn(3, [] { return randomInteger(INT64_MIN, INT64_MAX); }),
              (std::vector<std::int64_t>{7116891975794355486, 3289227022810191525, -5769473050662387952}));
    EXPECT_EQ(drawn(2, randomDouble), (std::vector<double>{0x1.421ebb4afbec0p-4, 0x1.690ce13b4a2e0p-2}));
    const std::int64_t weights[] = {1, 0, 3, 6};
    EXPECT_EQ(drawn(8, [&] { return randomWeightedIndex(weights, 4); }),
              (std::vector<std::size_t>{3, 3, 2, 2, 3, 3, 2, 3}));
    // -1.25..2 with two digits: units -125..200.
    EXPECT_EQ(drawn(4, [] { return randomReal("-1.25", "2", 2).units; }),
              (std::vector<std::int64_t>{-58, 136, -50, 147}));
}

TEST(RandomStream, ChoicesAndIndices) {
    seedWith({"choice"});
    EXPECT_EQ(drawn(8, [] { return randomChoice({'a', 'b', 'c', 'd', 'e'}); }),
              (std::vector<char>{'b', 'b', 'd', 'd', 'e', 'e', 'b', 'a'}));
    EXPECT_EQ(drawn(3, [] { return randomIndex(1000); }), (std::vector<std::size_t>{731, 462, 832}));
}

TEST(RandomStream, EqualBoundsTakeNoDraw) {
    seedWith({"wide"});
    EXPECT_EQ(randomInteger(-7, -7), -7);
    EXPECT_EQ(randomIndex(1), 0u);
    // 0.001..0.019 rounded inwards to the grid of 0.01 is 0.01 alone.
    DecimalReal only = randomReal("0.001", "0.019", 2);
    EXPECT_EQ(only.units, 1);
    EXPECT_EQ(randomWeightedIndex({0, 1, 0}), 1u);
    EXPECT_EQ(randomInteger(INT64_MIN, INT64_MAX), 7116891975794355486);  // still the first draw
}

TEST(RandomStream, DistinctValuesOfSmallAndHugeRanges) {
    seedWith({"sample"});
    std::vector<std::int64_t> values(4);
    randomDistinct(INT64_MIN, INT64_MAX, 4, values.data());
    EXPECT_EQ(values, (std::vector<std::int64_t>{-5377152611528642612, -3242178627936560839, -347670684780023188,
                                                 5647958801076324294}));
    values.resize(10);
    randomDistinct(10, 19, 10, values.data());
    EXPECT_EQ(values, (std::vector<std::int64_t>{10, 11, 12, 13, 14, 15, 16, 17, 18, 19}));
    values.resize(3);
    randomDistinct(1, 1000000000000000000, 3, values.data());
    EXPECT_EQ(values, (std::vector<std::int64_t>{492286428058271, 678729417859259325, 849960239531024664}));
}

// Samples large enough for the radix sort: over the whole range (every byte
// differs), and a dense one whose high bytes all values share.
TEST(RandomStream, LargeDistinctSamplesIncrease) {
    seedWith({"large sample"});
    struct Sample {
        std::int64_t low, high;
        std::size_t count;
    };
    for (Sample s : {Sample{INT64_MIN, INT64_MAX, 5000}, Sample{1000000, 1009999, 9000}, Sample{-70, 129, 200}}) {
        std::vector<std::int64_t> values(s.count);
        randomDistinct(s.low, s.high, s.count, values.data());
        EXPECT_GE(values.front(), s.low);
        EXPECT_LE(values.back(), s.high);
        for (std::size_t i = 1; i < values.size(); ++i) ASSERT_LT(values[i - 1], values[i]) << s.low << " " << i;
    }
    // All of a range, whatever the draws.
    std::vector<std::int64_t> all(300);
    randomDistinct(-150, 149, 300, all.data());
    for (std::size_t i = 0; i < all.size(); ++i) ASSERT_EQ(all[i], static_cast<std::int64_t>(i) - 150);
}

TEST(RandomStream, PermutationWordTreeAndGraphs) {
    seedWith({"shapes"});
    std::vector<int> permutation(8);
    randomPermutation(permutation.data(), permutation.size());
    EXPECT_EQ(permutation, (std::vector<int>{7, 3, 5, 2, 1, 6, 4, 8}));
    char word[9];
    std::size_t length = randomWord(word, CharSet{'z', 'y', 'x'}, 3, 9);
    EXPECT_EQ(std::string(word, length), "xxyx");
    std::vector<VertexPair> tree(7);
    randomTree(8, tree.data());
    EXPECT_EQ(pairsOf(tree), (std::vector<std::pair<std::int64_t, std::int64_t>>{
                                 {2, 8}, {2, 3}, {5, 3}, {6, 2}, {7, 1}, {4, 1}, {7, 5}}));
    std::vector<VertexPair> graph(4);
    randomGraph(5, 4, graph.data());
    EXPECT_EQ(pairsOf(graph), (std::vector<std::pair<std::int64_t, std::int64_t>>{{4, 1}, {4, 3}, {2, 3}, {4, 5}}));
    std::vector<VertexPair> connected(7);
    randomConnectedGraph(6, 7, connected.data());
    EXPECT_EQ(pairsOf(connected), (std::vector<std::pair<std::int64_t, std::int64_t>>{
                                      {2, 1}, {5, 3}, {4, 5}, {2, 4}, {6, 3}, {6, 5}, {1, 3}}));
}

// randomTree by its definition, with a decoding of its own (a heap of the
// leaves): the sequence's draws, the shuffle, then the turns.
std::vector<VertexPair> treeByDefinition(std::int64_t n) {
    std::vector<std::int64_t> sequence(static_cast<std::size_t>(n - 2));
    std::vector<std::int64_t> degree(static_cast<std::size_t>(n + 1), 1);
    for (std::int64_t& a : sequence) {
        a = randomInteger(1, n);
        ++degree[static_cast<std::size_t>(a)];
    }
    std::priority_queue<std::int64_t, std::vector<std::int64_t>, std::greater<>> leaves;
    for (std::int64_t x = 1; x <= n; ++x) {
        if (degree[static_cast<std::size_t>(x)] == 1) leaves.push(x);
    }
    std::vector<VertexPair> edges;
    for (std::int64_t a : sequence) {
        edges.push_back(VertexPair{leaves.top(), a});
        leaves.pop();
        if (--degree[static_cast<std::size_t>(a)] == 1) leaves.push(a);
    }
    std::int64_t last = leaves.top();
    leaves.pop();
    edges.push_back(VertexPair{last, leaves.top()});
    randomShuffle(edges.begin(), edges.end());
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < edges.size(); ++i) {
        if (i % 64 == 0) bits = randomDraw();
        if ((bits >> (i % 64) & 1) != 0) std::swap(edges[i].u, edges[i].v);
    }
    return edges;
}

// Every size about the bounds of the library's own layout (a word of leaf
// bits for each 64 vertices), and the stream where the definition leaves it.
TEST(RandomStream, TreesOfEverySizeAsDefined) {
    for (std::int64_t n : {2, 3, 4, 5, 6, 7, 63, 64, 65, 66, 127, 128, 129, 1000, 4097, 100003}) {
        SCOPED_TRACE(n);
        std::vector<VertexPair> tree(static_cast<std::size_t>(n - 1), VertexPair{-1, -1});
        seedWith({"tree", std::to_string(n).c_str()});
        randomTree(n, tree.data());
        std::uint64_t after = randomDraw();
        seedWith({"tree", std::to_string(n).c_str()});
        std::vector<VertexPair> expected = treeByDefinition(n);
        ASSERT_EQ(pairsOf(tree), pairsOf(expected));
        EXPECT_EQ(after, randomDraw());
    }
}

TEST(RandomStream, GridRealsAsRealsAndEveryTreeOfThreeVertices) {
    EXPECT_EQ(randomReal("-3.5", "-3.5", 1).value(), textToReal("-3.5").value);
    EXPECT_EQ((DecimalReal{1, 18}).value(), textToReal("1e-18").value);
    // A uniform tree on 3 vertices: each of the 3 trees about a third of
    // the time (the middle vertex is the Prufer sequence's one entry).
    seedWith({"trees"});
    int middle[4] = {};
    for (int i = 0; i < 3000; ++i) {
        VertexPair edges[2];
        randomTree(3, edges);
        std::int64_t shared = edges[0].u == edges[1].u || edges[0].u == edges[1].v ? edges[0].u : edges[0].v;
        ++middle[shared];
    }
    for (int v = 1; v <= 3; ++v) EXPECT_NEAR(middle[v], 1000, 120) << v;
}

}  // namespace
