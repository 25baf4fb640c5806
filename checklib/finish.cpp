// The one way out of every program: finishCheck and finishPartialCredit
// settle the verdict as the program's kind does, and the judge's row tells
// it and gives the exit code.
#include "checklib/checklib.h"
#include "checklib/cold_paths.h"
#include "checklib/context.h"
#include "checklib/library_texts.h"
#include "checklib/run_state.h"
#include "checklib/settlement.h"
#include "protocols/judge_row.h"

namespace checklib {

using namespace checklib::internal;

FileName resultFileName;

SettlementFunction checklib::internal::programSettlement = settleCheck;

CHECKLIB_INTERNAL_COLD void checklib::internal::finishSettled(Settlement& settlement) {
    int exit = judgeRow.exits[static_cast<int>(settlement.kind)][static_cast<int>(settlement.outcome)];
    if (exit == ExitWithCode) exit = static_cast<std::uint8_t>(codeOf(settlement));
    addVerdictChoices(settlement);
    exit = judgeRow.tell(settlement, exit);
    // After a failure the streams stay as they are.
    if (settlement.outcome != Outcome::Failure) {
        inputStream.close();
        if (settlement.kind != ProgramKind::Validator) {
            outputStream.close();
            answerStream.close();
        }
    }
    endProcess(exit);
}

void finishCheck(Verdict code, std::string_view comment) {
    startWayOut(code, comment);
    Settlement settlement = programSettlement(code, comment);
    finishSettled(settlement);
}

// Only the points' own sense is checked, and the judge's limit on the
// maximum.
void finishPartialCredit(int points, int outOf, std::string_view comment) {
    // A validator gives no partial credit: its settlement says so.
    if (isValidating(programKind)) finishCheck(PartialCredit, comment);
    if (outOf < 1 || outOf > judgeRow.mostOutOf || points < 0 || points > outOf) {
        finishCheck(Fail, commentOf(libraryTexts().invalidPoints, points, " / ", outOf).view());
    }
    startWayOut(PartialCredit, comment);
    Settlement settlement;
    settlement.kind = programKind;
    settlement.outcome = Outcome::PartialCredit;
    settlement.points = points;
    settlement.outOf = outOf;
    settlement.reason = withContext(comment);
    finishSettled(settlement);
}

}  // namespace checklib
