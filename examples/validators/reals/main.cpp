// An input validator for real numbers: n (1 <= n <= 1000) on the first line,
// then n lines of one real number each, -1000 <= x <= 1000, written with at
// most 6 digits after the point (decided on the decimal text itself, so
// "1000.000001" is out of range however close). The n values are read in
// one call, one per line.
#include <vector>

#include "checklib.h"

int main(int argc, char** argv) {
    startValidating(argc, argv);
    std::int64_t n = inputStream.readInteger(1, 1000, "n");
    inputStream.expectChar('\n');
    std::vector<Real> x(static_cast<std::size_t>(n));
    inputStream.readReals(x, "-1000", "1000", 0, 6, '\n', Order::Any, "x");
    inputStream.expectChar('\n');
    // finishCheck(Ok) also makes sure that nothing follows.
    finishCheck(Ok, "");
}
