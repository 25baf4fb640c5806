// The shortest checker: the contestant's real number against the jury's,
// accepted when they differ by less than 0.5.
#include "checklib.h"

int main(int argc, char** argv) {
    startChecking(argc, argv);
    Real got = outputStream.readReal();
    Real expected = answerStream.readReal();
    if (realLess(realDistance(got, expected), textToReal("0.5").value)) finishCheck(Ok, "");
    finishCheck(WrongAnswer, "too far");
}
