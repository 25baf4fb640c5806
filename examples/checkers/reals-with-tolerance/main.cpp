// N real numbers, each within 10^-6 of the jury's, absolutely or relative to
// the jury's value. The input file holds N (1 to 10^6); the answer file and
// the output hold N numbers each.
#include "checklib.h"

int main(int argc, char** argv) {
    startChecking(argc, argv);
    const Real tolerance = textToReal("1e-6").value;
    std::int64_t count = inputStream.readInteger(1, 1000000);
    for (std::int64_t i = 1; i <= count; ++i) {
        Real expected = answerStream.readReal();
        Real got = outputStream.readReal();
        if (!realWithin(got, expected, tolerance, tolerance)) {
            finishCheck(WrongAnswer, commentOf("number ", i, ": expected ", expected, ", found ", got));
        }
    }
    finishCheck(Ok, commentOf(count, " numbers"));
}
