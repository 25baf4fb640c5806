// An input validator for a permutation: n (1 <= n <= 200000) on the first
// line, then the n values on one line, one blank between each two, each of
// 1..n and none twice.
#include <vector>

#include "checklib.h"

int main(int argc, char** argv) {
    startValidating(argc, argv);
    std::int64_t n = inputStream.readInteger(1, 200000);
    inputStream.expectChar('\n');
    std::vector<bool> seen(static_cast<std::size_t>(n) + 1);
    for (std::int64_t i = 0; i < n; ++i) {
        if (i != 0) inputStream.expectChar(' ');
        InStream::Place at = inputStream.place();
        std::int64_t value = inputStream.readInteger(1, n);
        if (seen[static_cast<std::size_t>(value)]) {
            finishCheck(WrongAnswer, commentOf("line ", at.line, ", column ", at.column, ": ", value, " again"));
        }
        seen[static_cast<std::size_t>(value)] = true;
    }
    inputStream.expectChar('\n');
    inputStream.expectEnd();
    finishCheck(Ok, "");
}
