// One word of n letters (n from the input file, 1 to 10^6), which must be
// the jury's word; its letters may be in either case, unless the judge asks
// for case-sensitive comparison (ICPC's flag case_sensitive). The word is
// read whole however long it is.
#include "checklib.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

int main(int argc, char** argv) {
    startChecking(argc, argv);
    auto n = static_cast<std::size_t>(inputStream.readInteger(1, 1000000));
    // The view stays valid while answerStream is not read again; reading
    // outputStream leaves it so.
    std::string_view expected = answerStream.readLongToken(Blanks, Blanks);
    if (expected.size() != n) {
        finishCheck(Fail, commentOf("the answer has ", expected.size(), " letters, the input says ", n));
    }
    std::string_view got = outputStream.readLongToken(Blanks, Blanks);
    if (got.size() != n) finishCheck(WrongAnswer, commentOf("expected ", n, " letters, found ", got.size()));
    auto same = [](std::string_view a, std::string_view b) {
        return caseSensitive() ? a == b : equalIgnoringCase(a, b);
    };
    if (!same(got, expected)) {
        std::size_t i = 0;
        while (same({&got[i], 1}, {&expected[i], 1})) ++i;
        finishCheck(WrongAnswer, commentOf("letter ", i + 1, ": expected '", expected[i], "', found '", got[i], "'"));
    }
    finishCheck(Ok, commentOf(n, " letters"));
}
