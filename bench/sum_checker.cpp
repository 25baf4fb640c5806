// A checker of thirty lines as a setter writes one, for bench/run's compile
// rows: the input holds n, the answer n integers and a real number, the
// output the same; the integers must match and the real be within 10^-6.
// bench/sum_checker_cstdio.cpp does the same work with the C library alone.
#include "checklib.h"

int main(int argc, char** argv) {
    startChecking(argc, argv);
    std::int64_t n = inputStream.readInteger(1, 1000000);
    std::int64_t sum = 0;
    for (std::int64_t i = 1; i <= n; ++i) {
        std::int64_t expected = answerStream.readInteger();
        std::int64_t got = outputStream.readInteger(-1000000000, 1000000000);
        if (got != expected) {
            finishCheck(WrongAnswer, commentOf("integer ", i, " is ", got, ", not ", expected));
        }
        sum += got;
    }
    Real expected = answerStream.readReal();
    Real got = outputStream.readReal();
    if (!realWithin(got, expected, 1e-6_real, 1e-6_real)) {
        finishCheck(WrongAnswer, commentOf("the mean is ", got, ", not ", expected));
    }
    finishCheck(Ok, commentOf(n, " integers, their sum ", sum));
}
