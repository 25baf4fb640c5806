// A permutation of 1..n: n on the first line, then the n values, for the
// permutation validator. The length is the second argument, as a TPS
// gen/data line or a CMS GEN line writes it: `<seed> <n>`.
//
//     generator-permutation <seed> <n>
#include <vector>

#include "checklib.h"

int main(int argc, char** argv) {
    startGenerating(argc, argv);
    std::int64_t n = integerArgument(2, 1, 200000);
    std::vector<std::int64_t> values(static_cast<std::size_t>(n));
    randomPermutation(values.data(), values.size());
    testOutput.writeLine(n);
    testOutput.writeList(values.data(), values.size());
}
