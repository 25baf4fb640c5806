// The contestant's tokens against the jury's, one by one and byte for byte;
// the blanks between them may differ. A token is at most 255 bytes.
#include "checklib.h"

int main(int argc, char** argv) {
    startChecking(argc, argv);
    std::int64_t count = 0;
    while (!answerStream.atEndAfterBlanks()) {
        ShortString expected = answerStream.readToken(Blanks, Blanks);
        ++count;
        if (outputStream.atEndAfterBlanks()) {
            finishCheck(WrongAnswer, commentOf("token ", count, ": expected \"", expected, "\", found the end"));
        }
        ShortString got = outputStream.readToken(Blanks, Blanks);
        if (got.view() != expected.view()) {
            finishCheck(WrongAnswer, commentOf("token ", count, ": expected \"", expected, "\", found \"", got, "\""));
        }
    }
    // Tokens left in the output make this Ok a PresentationError.
    finishCheck(Ok, commentOf(count, " tokens"));
}
