#include "checker/answer_check.h"

void checkAnswer() {
    Real a, b;
    if (juryAnswerFirst()) {
        b = answerStream.readReal();
        a = outputStream.readReal();
    } else {
        a = outputStream.readReal();
        b = answerStream.readReal();
    }
    // Both numbers are finite, but their difference can overflow; infinity
    // is then simply not below the tolerance.
    finishCheck(realLess(realDistance(a, b), Epsilon) ? Ok : WrongAnswer, "");
}
