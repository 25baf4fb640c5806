// A checker that writes to standard output through the C and the C++
// streams and flushes neither, then ends the run as its answer file says:
// 1 a wrong answer, 2 a Fail (its input file must be empty), 3 partial
// credit, 4 a wrong answer after cutting the C++ streams loose from C's.
#include "checklib/checklib.h"

#include <cstdio>
#include <iostream>

int main(int argc, char** argv) {
    startChecking(argc, argv);
    std::int64_t way = answerStream.readInteger(1, 4);
    if (way == 4) {
        std::ios::sync_with_stdio(false);
        std::cout << "cout on its own buffer\n" << "no line end";
        finishCheck(WrongAnswer, "");
    }
    std::printf("printf %d\n", 1);
    std::cout << "cout " << 2 << '\n';
    std::fputs("no line end", stdout);
    if (way == 1) finishCheck(WrongAnswer, "");
    if (way == 2) inputStream.readReal();
    finishPartialCredit(1, 2, "");
}
