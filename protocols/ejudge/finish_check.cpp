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

// The exit codes by the kind of program (a row) and the outcome: accepted,
// wrong answer, presentation error, partial credit, failure. A validator's
// input is valid (0) or invalid (5); ejudge reads 6 as "check failed".
constexpr int ExitCodes[][5] = {
    {0, 5, 4, 7, 6},  // checker
    {0, 5, 5, 6, 6},  // validator
};

int exitCodeOf(Outcome outcome) {
    int row = programKind == ProgramKind::Validator ? 1 : 0;
    return ExitCodes[row][static_cast<int>(outcome)];
}

}  // namespace

void finishCheck(Verdict code, std::string_view comment) {
    Settlement settlement = settleVerdict(code, comment);
    writeToStandardError(verdictLine(settlement).append("\n"));
    if (settlement.outcome != Outcome::Failure) {
        inputStream.close();  // a validator's alone is open
        outputStream.close();
        answerStream.close();
    }
    endProcess(exitCodeOf(settlement.outcome));
}
