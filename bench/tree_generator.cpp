// A generator of a random tree of 10^6 vertices (n=<count> for another
// size) written as its edges, built from the one header.
#include <vector>

#include "checklib.h"

int main(int argc, char** argv) {
    startGenerating(argc, argv);
    std::int64_t n = integerArgument("n", 1000000, 1, 100000000);
    std::vector<VertexPair> edges(static_cast<std::size_t>(n - 1));
    randomTree(n, edges.data());
    testOutput.writeLine(n);
    testOutput.writeLines(edges.data(), edges.size());
}
