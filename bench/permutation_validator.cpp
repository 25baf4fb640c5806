// The validator of the benchmark's permutation: n on the first line, then
// a permutation of 1..n on the second, read and checked in one call.
//
//     g++ -std=gnu++20 -O2 -static -I<build>/single permutation_validator.cpp
#include <vector>

#include "checklib.h"

int main(int argc, char** argv) {
    startValidating(argc, argv);
    std::int64_t n = inputStream.readInteger(1, 10000000, "n");
    inputStream.expectChar('\n');
    std::vector<std::int64_t> p(static_cast<std::size_t>(n));
    inputStream.readPermutation(p, ' ', "p");
    inputStream.expectChar('\n');
    finishCheck(Ok, "");
}
