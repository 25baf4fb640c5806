// Guess the number, scored by the queries asked. The dialogue is that of
// guess-the-number (the input: n, the most queries allowed, the secret; the
// interactor sends "n limit"; "? x" gets "<", ">" or "="; "! x" ends). A
// right answer within as many queries as a binary search needs earns all 10
// points (Ok); each query beyond that costs one, down to 1 point. A wrong
// answer, or more queries than the limit: WrongAnswer.
#include "checklib.h"

int main(int argc, char** argv) {
    startInteracting(argc, argv);
    std::int64_t n = inputStream.readInteger(1, 1000000000);
    std::int64_t limit = inputStream.readInteger(1, 1000000);
    std::int64_t secret = inputStream.readInteger(1, n);
    std::int64_t enough = 0;  // the queries of a binary search: ceil(log2(n + 1))
    while ((std::int64_t{1} << enough) < n + 1) ++enough;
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
            std::int64_t over = asked > enough ? asked - enough : 0;
            int points = over >= 9 ? 1 : static_cast<int>(10 - over);
            ShortString comment = commentOf(asked, " queries, ", enough, " needed");
            // Full points too: a scoring problem's judge reads every score,
            // the full one included, from the partial credit.
            finishPartialCredit(points, 10, comment);
        }
        if (++asked > limit) finishCheck(WrongAnswer, commentOf("more than ", limit, " queries"));
        toContestant(x == secret ? "=\n" : secret < x ? "<\n" : ">\n");
    }
}
