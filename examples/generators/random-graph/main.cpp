// A generator for the graph validator's problem: "n m", then m edges "u v",
// a simple graph on 1..n (no self-loop, no edge twice), connected when asked.
//
//     generator-random-graph <seed> n=<vertices> m=<edges> [connected=1]
#include <vector>

#include "checklib.h"

int main(int argc, char** argv) {
    startGenerating(argc, argv);
    std::int64_t n = integerArgument("n", 10, 1, 100000);
    std::int64_t m = integerArgument("m", n - 1, 0, 200000);
    bool connected = integerArgument("connected", 0, 0, 1) == 1;
    std::vector<VertexPair> edges(static_cast<std::size_t>(m));
    if (connected) {
        randomConnectedGraph(n, m, edges.data());
    } else {
        randomGraph(n, m, edges.data());
    }
    testOutput.writeLine(n, m);
    testOutput.writeLines(edges.data(), edges.size());
}
