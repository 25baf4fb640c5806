// Shortest paths, several test cases in one file. The input file holds T
// (1 to 100), then each test case: n and m (2 <= n <= 10^5, 1 <= m <= 2*10^5)
// and m undirected edges u v w, w a real weight >= 0. The contestant prints,
// for each test case, a path from 1 to n: its number of vertices k, then the
// k vertices; the answer file holds the shortest path's length. The path
// must follow edges of the graph and be as short as the jury's, within
// 10^-6 absolutely or relatively; one shorter still means the jury is
// wrong. Every error, a reading error in any file included, names its test
// case.
#include "checklib.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>

int main(int argc, char** argv) {
    startChecking(argc, argv);
    constexpr Real tolerance = 1e-6_real;
    std::int64_t tests = inputStream.readInteger(1, 100);
    for (std::int64_t t = 1; t <= tests; ++t) {
        ScopedContext context(commentOf("test case ", t));

        std::int64_t n = inputStream.readInteger(2, 100000);
        std::int64_t m = inputStream.readInteger(1, 200000);
        // The lightest edge between each pair of vertices, the smaller first.
        std::map<std::pair<std::int64_t, std::int64_t>, Real> lightest;
        for (std::int64_t e = 1; e <= m; ++e) {
            std::int64_t u = inputStream.readInteger(1, n);
            std::int64_t v = inputStream.readInteger(1, n);
            Real w = inputStream.readReal();
            if (w < Real{}) finishCheck(Fail, commentOf("edge ", e, " has the negative weight ", w));
            auto [edge, added] = lightest.try_emplace(std::minmax(u, v), w);
            if (!added && w < edge->second) edge->second = w;
        }
        Real shortest = answerStream.readReal();

        std::int64_t k = outputStream.readInteger(2, n);
        std::int64_t from = outputStream.readInteger(1, n);
        if (from != 1) finishCheck(WrongAnswer, commentOf("the path starts at ", from, ", not at 1"));
        Real length{};
        for (std::int64_t i = 2; i <= k; ++i) {
            std::int64_t to = outputStream.readInteger(1, n);
            auto edge = lightest.find(std::minmax(from, to));
            if (edge == lightest.end()) finishCheck(WrongAnswer, commentOf("no edge ", from, "-", to));
            length += edge->second;
            from = to;
        }
        if (from != n) finishCheck(WrongAnswer, commentOf("the path ends at ", from, ", not at ", n));

        if (realWithin(length, shortest, tolerance, tolerance)) continue;
        if (length < shortest) {
            finishCheck(Fail, commentOf("the path of length ", length, " is shorter than the jury's ", shortest));
        }
        finishCheck(WrongAnswer, commentOf("length ", length, ", the shortest is ", shortest));
    }
    // The context has ended with its scope.
    finishCheck(Ok, commentOf(tests, " test cases"));
}
