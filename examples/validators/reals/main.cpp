// An input validator for real numbers: n (1 <= n <= 1000) on the first line,
// then n lines of one real number each, -1000 <= x <= 1000, written with at
// most 6 digits after the point (decided on the decimal text itself, so
// "1000.000001" is out of range however close).
#include "checklib.h"

int main(int argc, char** argv) {
    startValidating(argc, argv);
    std::int64_t n = inputStream.readInteger(1, 1000);
    inputStream.expectChar('\n');
    for (std::int64_t i = 0; i < n; ++i) {
        inputStream.readReal("-1000", "1000", 0, 6);
        inputStream.expectChar('\n');
    }
    // finishCheck(Ok) also makes sure that nothing follows.
    finishCheck(Ok, "");
}
