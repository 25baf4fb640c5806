// A generator of a random tree of 10^6 vertices written as its edges, built
// from the one header.
#include <vector>

#include "checklib.h"

int main(int argc, char** argv) {
    startGenerating(argc, argv);
    constexpr std::int64_t n = 1000000;
    std::vector<VertexPair> edges(n - 1);
    randomTree(n, edges.data());
    testOutput.writeLine(n);
    testOutput.writeLines(edges.data(), edges.size());
}
