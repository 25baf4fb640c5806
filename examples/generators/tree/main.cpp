// A random tree, uniform over the labelled trees on 1..n, in the graph
// validator's form: "n n-1", then the n - 1 edges "u v" in random order.
//
//     generator-tree <seed> n=<vertices>
#include <vector>

#include "checklib.h"

int main(int argc, char** argv) {
    startGenerating(argc, argv);
    std::int64_t n = integerArgument("n", 10, 1, 100000);
    std::vector<VertexPair> edges(static_cast<std::size_t>(n - 1));
    randomTree(n, edges.data());
    testOutput.writeLine(n, n - 1);
    testOutput.writeLines(edges.data(), edges.size());
}
