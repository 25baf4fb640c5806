// A generator that writes bytes=<count> bytes (lines of x) and then ends
// as end=<how> says, for the tests of a generator's ways out, built with
// each protocol's library: return, exit, ok, wrong, fail, partial, range
// (randomInteger on an empty range), context (a failure inside a context);
// with parts=1, first a line of each kind of part the writer takes; with
// digits=1, first the integers of digitValues() one a line, then as edges.
#include <cstdlib>
#include <vector>

#include "checklib.h"
#include "digit_values.h"

int main(int argc, char** argv) {
    startGenerating(argc, argv);
    if (integerArgument("parts", 0, 0, 1) == 1) {
        const std::int64_t values[] = {0, 9, 10, 99, 100, 999999999, 1000000000, INT64_MAX, INT64_MIN, -1, -10};
        testOutput.writeList(values, 11);
        testOutput.writeLine(UINT64_MAX, std::uint64_t{10000000000000000000u}, std::uint8_t{200}, std::int8_t{-128});
        testOutput.writeLine(DecimalReal{-25, 2}, DecimalReal{0, 3}, DecimalReal{5, 0}, DecimalReal{-123456, 1},
                             DecimalReal{7, 18}, 1e-6_real, 'c', "text", VertexPair{3, 14});
        testOutput.write("no line end");
    }
    if (integerArgument("digits", 0, 0, 1) == 1) {
        std::vector<std::int64_t> values = digitValues();
        for (std::int64_t value : values) testOutput.writeLine(value);
        std::vector<VertexPair> edges;
        for (std::size_t i = 0; i < values.size(); ++i) edges.push_back({values[i], values[(i * 7 + 3) % values.size()]});
        testOutput.writeLines(edges.data(), edges.size());
    }
    std::int64_t bytes = integerArgument("bytes", 0, 0, INT64_MAX);
    for (std::int64_t i = 1; i <= bytes; ++i) testOutput.put(i % 64 == 0 ? '\n' : 'x');
    std::string_view how = namedArgument("end", "return");
    if (how == "exit") std::exit(0);
    if (how == "ok") finishCheck(Ok, "not shown");
    if (how == "wrong") finishCheck(WrongAnswer, "no such test");
    if (how == "fail") finishCheck(Fail, "");
    if (how == "partial") finishPartialCredit(1, 2, "half");
    if (how == "range") randomInteger(5, 4);
    if (how == "context") {
        ScopedContext context("test 3");
        integerArgument("bytes", 0, 0, 10);
    }
}
