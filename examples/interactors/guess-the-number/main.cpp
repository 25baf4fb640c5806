// Guess the number. The input holds n, the most queries allowed and the
// secret (1 to n). The interactor sends "n limit"; the program asks "? x"
// and gets "<" (the secret is smaller than x), ">" (larger) or "=", and
// ends with "! x". Right: Ok; wrong, or more queries than the limit:
// WrongAnswer; anything else than a query or an answer: PresentationError.
#include "checklib.h"

int main(int argc, char** argv) {
    startInteracting(argc, argv);
    std::int64_t n = inputStream.readInteger(1, 1000000000);
    std::int64_t limit = inputStream.readInteger(1, 1000000);
    std::int64_t secret = inputStream.readInteger(1, n);
    toContestant(commentOf(n, " ", limit, "\n"));
    for (std::int64_t asked = 0;;) {
        ShortString kind = outputStream.readToken(Blanks, Blanks);
        if (kind.view() != "?" && kind.view() != "!") {
            if (kind.length == 0) finishCheck(PresentationError, commentOf("no answer after ", asked, " queries"));
            finishCheck(PresentationError, commentOf("expected ? or !, found \"", kind, "\""));
        }
        std::int64_t x = outputStream.readInteger(1, n);
        if (kind.view() == "!") {
            if (x != secret) finishCheck(WrongAnswer, commentOf("answered ", x, ", the number is ", secret));
            finishCheck(Ok, commentOf(asked, " queries"));
        }
        if (++asked > limit) finishCheck(WrongAnswer, commentOf("more than ", limit, " queries"));
        toContestant(x == secret ? "=\n" : secret < x ? "<\n" : ">\n");
    }
}
