// The settlement of a verdict for the judges that read UTF-8, and its line.
#include "protocols/utf8_judge/settlement.h"

#include "checklib/context.h"
#include "checklib/library_texts.h"
#include "checklib/run_state.h"
#include "checklib/validation.h"

namespace checklib {

using namespace checklib::internal;

namespace {

constexpr std::string_view ExtraOutput = "extra output";
constexpr std::string_view InvalidCode = "invalid verdict code ";

std::string_view nameOf(Outcome outcome) {
    if (programKind == ProgramKind::Validator) {
        // A validator's outcome is one of three.
        if (outcome == Outcome::Accepted) return "valid";
        if (outcome == Outcome::WrongAnswer) return "invalid";
        return "validator failure";
    }
    switch (outcome) {
        case Outcome::Accepted:
            return "accepted";
        case Outcome::WrongAnswer:
            return "wrong answer";
        case Outcome::PresentationError:
            return "presentation error";
        case Outcome::PartialCredit:
            return "partial credit";
        case Outcome::Failure:
            break;
    }
    return "checker failure";
}

}  // namespace

Settlement checklib::internal::settleVerdict(Verdict code, std::string_view comment) {
    startWayOut(code, comment);
    Settlement settlement;
    if (programKind == ProgramKind::Validator) {
        ValidationSettlement validation = settleValidation(code, comment);
        constexpr Outcome OutcomeOf[] = {Outcome::Accepted, Outcome::WrongAnswer, Outcome::Failure};
        settlement.outcome = OutcomeOf[static_cast<int>(validation.outcome)];
        settlement.reason = validation.reason;
        return settlement;
    }
    settlement.reason = withContext(comment);
    switch (code) {
        case Ok:
            if (outputStream.atEndAfterBlanks()) {
                settlement.outcome = Outcome::Accepted;
            } else {
                settlement.outcome = Outcome::PresentationError;
                settlement.reason = ShortString(ExtraOutput);
            }
            break;
        case WrongAnswer:
            settlement.outcome = Outcome::WrongAnswer;
            break;
        case PresentationError:
            settlement.outcome = Outcome::PresentationError;
            break;
        case 3:
        case 4:
            settlement.outcome = Outcome::Failure;
            settlement.reason = commentOf(InvalidCode, code);
            break;
        case Fail:
            settlement.outcome = Outcome::Failure;
            break;
        default:
            settlement.outcome = Outcome::PartialCredit;
            settlement.points = code - PartialCredit;
            break;
    }
    return settlement;
}

JudgeText checklib::internal::verdictLine(const Settlement& settlement) {
    JudgeText line;
    line.append(nameOf(settlement.outcome));
    if (settlement.outcome == Outcome::PartialCredit) {
        line.append(", points ").append(integerToText(settlement.points).view());
        if (settlement.outOf != 0) line.append(" of ").append(integerToText(settlement.outOf).view());
    }
    if (settlement.reason.length != 0) line.append(": ").appendSafe(settlement.reason.view());
    return line;
}

void finishCheck(Verdict code, std::string_view comment) { finishSettlement(settleVerdict(code, comment)); }

// The judges take a score of any size: only the points' own sense is
// checked.
void finishPartialCredit(int points, int outOf, std::string_view comment) {
    // A validator gives no partial credit: its settlement says so.
    if (programKind == ProgramKind::Validator) finishCheck(PartialCredit, comment);
    if (outOf < 1 || points < 0 || points > outOf) {
        finishCheck(Fail, commentOf(libraryTexts().invalidPoints, points, " / ", outOf).view());
    }
    startWayOut(PartialCredit, comment);
    Settlement settlement;
    settlement.outcome = Outcome::PartialCredit;
    settlement.points = points;
    settlement.outOf = outOf;
    settlement.reason = withContext(comment);
    finishSettlement(settlement);
}

}  // namespace checklib
