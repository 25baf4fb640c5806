// An input validator for a graph: "n m" on the first line (1 <= n <= 100000,
// 0 <= m <= 200000), then m lines "u v" with 1 <= u, v <= n and u != v.
// The library checks the form; the author checks what it cannot know, that
// no edge is a self-loop, and says where with the edge's place. Each read
// is named, so that a message says which value is wrong ("u: 4 is not in
// 1..3") and --constraints_file records the bounds each name reached.
#include "checklib.h"

int main(int argc, char** argv) {
    startValidating(argc, argv);
    std::int64_t n = inputStream.readInteger(1, 100000, "n");
    inputStream.expectChar(' ');
    std::int64_t m = inputStream.readInteger(0, 200000, "m");
    inputStream.expectChar('\n');
    for (std::int64_t i = 0; i < m; ++i) {
        InStream::Place at = inputStream.place();
        std::int64_t u = inputStream.readInteger(1, n, "u");
        inputStream.expectChar(' ');
        std::int64_t v = inputStream.readInteger(1, n, "v");
        inputStream.expectChar('\n');
        if (u == v) {
            finishCheck(WrongAnswer, commentOf("line ", at.line, ", column ", at.column, ": edge ", i + 1,
                                               " is a self-loop at ", u));
        }
    }
    inputStream.expectEnd();
    finishCheck(Ok, "");
}
