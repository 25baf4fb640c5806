// A point for each case whose number is right, however the other cases are
// written. The answer file holds T (1 to 100), then T real numbers; the
// output T real numbers, each right within 10^-6, absolutely or relatively.
// A malformed or missing number loses its own case's point and no other:
// tryReadReal reports it and leaves the output after the token, so the
// next case is read where it begins. The score is the points out of T
// (docs/checkers.md, "Scoring each case"); the contestant is told how many
// cases are right, and nothing of the answer.
#include "checklib.h"

int main(int argc, char** argv) {
    startChecking(argc, argv);
    int cases = static_cast<int>(answerStream.readInteger(1, 100));
    int points = 0;
    ShortString firstMiss;  // what went wrong first, for the comment
    for (int t = 1; t <= cases; ++t) {
        Real expected = answerStream.readReal();
        TryRead<Real> got = outputStream.tryReadReal();
        if (got && realWithin(got.value, expected, 1e-6_real, 1e-6_real)) {
            ++points;
            continue;
        }
        if (firstMiss.length > 0) continue;
        switch (got.fault) {
            case ReadFault::None:
                firstMiss = commentOf("; case ", t, ": expected ", expected, ", found ", got.value);
                break;
            case ReadFault::Missing:
                firstMiss = commentOf("; case ", t, ": no number");
                break;
            default:
                firstMiss = commentOf("; case ", t, ": \"", got.token, "\" is not a number");
                break;
        }
    }
    setTeamMessage(commentOf(points, " of ", cases, " cases right"));
    finishPartialCredit(points, cases, commentOf(points, " of ", cases, firstMiss));
}
