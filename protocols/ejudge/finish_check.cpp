// The way out for ejudge: the verdict line on standard error and ejudge's
// exit code. Its checker failure is 6: the native 5 would read there as a
// wrong answer, and a broken jury answer would fail every contestant.
#include "checklib/checklib.h"
#include "checklib/platform_name.h"
#include "checklib/run_state.h"
#include "platform/platform.h"
#include "protocols/ejudge/interactor_output.h"
#include "protocols/utf8_judge/settlement.h"

using namespace checklib_internal;

// ejudge takes no result file name.
FileName resultFileName;

FileName checklib_internal::interactorOutputFile;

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
    JudgeText line = verdictLine(settlement).append("\n");
    // An interactor's output file holds its verdict line, for the problem's
    // checker that ejudge runs on it afterwards; without it the run failed.
    if (programKind == ProgramKind::Interactor && interactorOutputFile.length != 0 &&
        !platform::writeNewFile(platformName(interactorOutputFile), line.view().data(), line.view().size())) {
        settlement.outcome = Outcome::Failure;
        settlement.reason = commentOf("cannot write the output file ", interactorOutputFile.view());
        line = verdictLine(settlement).append("\n");
    }
    writeToStandardError(line);
    if (settlement.outcome != Outcome::Failure) {
        inputStream.close();
        outputStream.close();
        answerStream.close();
    }
    endProcess(exitCodeOf(settlement.outcome));
}
