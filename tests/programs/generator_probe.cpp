// A generator that writes bytes=<count> bytes (lines of x) and then ends
// as end=<how> says, for the tests of a generator's ways out, built with
// each protocol's library: return, exit, ok, wrong, fail, partial, range
// (randomInteger on an empty range), context (a failure inside a context).
#include <cstdlib>

#include "checklib.h"

int main(int argc, char** argv) {
    startGenerating(argc, argv);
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
