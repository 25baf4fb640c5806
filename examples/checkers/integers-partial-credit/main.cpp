// A point for every integer the contestant gets right. The answer file holds
// N (1 to 121), then the N integers; the output holds N integers, each from
// -10^9 to 10^9. All right: Ok; none: WrongAnswer; otherwise partial credit,
// the points out of N.
#include "checklib.h"

int main(int argc, char** argv) {
    startChecking(argc, argv);
    int count = static_cast<int>(answerStream.readInteger(1, 121));
    int right = 0;
    for (int i = 0; i < count; ++i) {
        std::int64_t expected = answerStream.readInteger();
        std::int64_t got = outputStream.readInteger(-1000000000, 1000000000);
        if (got == expected) ++right;
    }
    if (right == count) finishCheck(Ok, commentOf(right, " of ", count));
    if (right == 0) finishCheck(WrongAnswer, commentOf(right, " of ", count));
    finishPartialCredit(right, count, commentOf(right, " of ", count));
}
