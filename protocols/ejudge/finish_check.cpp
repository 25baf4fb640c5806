// The way out for ejudge: the verdict line on standard error and ejudge's
// exit code. Its checker failure is 6: the native 5 would read there as a
// wrong answer, and a broken jury answer would fail every contestant.
#include "checklib/checklib.h"
#include "checklib/run_state.h"
#include "protocols/utf8_judge/settlement.h"

using namespace checklib_internal;

// ejudge takes no result file name.
FileName resultFileName;

namespace {

int exitCodeOf(Outcome outcome) {
    switch (outcome) {
        case Outcome::Accepted:
            return 0;
        case Outcome::PresentationError:
            return 4;
        case Outcome::WrongAnswer:
            return 5;
        case Outcome::PartialCredit:
            return 7;
        case Outcome::Failure:
            break;
    }
    return 6;
}

}  // namespace

void finishCheck(Verdict code, std::string_view comment) {
    Settlement settlement = settleVerdict(code, comment);
    writeToStandardError(verdictLine(settlement).append("\n"));
    if (settlement.outcome != Outcome::Failure) {
        inputStream.close();
        outputStream.close();
        answerStream.close();
    }
    endProcess(exitCodeOf(settlement.outcome));
}
