// The settlement of a verdict, one for each kind of program, beside each
// other; the judge's row gives the texts.
#include "checklib/settlement.h"

#include "checklib/cold_paths.h"
#include "checklib/constraints.h"
#include "checklib/context.h"
#include "checklib/library_texts.h"

namespace checklib {

using namespace checklib::internal;

// The reverse of the settling below: PointsOnly holds the code less PartialCredit, so adding it
// back gives the code first passed in. A Failure leaves the switch for the final return, so codes
// 3 and 4, once settled, come back as Fail.
Verdict checklib::internal::codeOf(const Settlement& settlement) {
    switch (settlement.outcome) {
        case Outcome::Accepted:
            return Ok;
        case Outcome::WrongAnswer:
            return WrongAnswer;
        case Outcome::PresentationError:
            return PresentationError;
        case Outcome::PartialCredit:
        case Outcome::PointsOnly:
            return static_cast<Verdict>(PartialCredit + settlement.points);
        case Outcome::Failure:
            break;
    }
    return Fail;
}

CHECKLIB_INTERNAL_COLD Settlement checklib::internal::settleCheck(Verdict code, std::string_view comment) {
    const LibraryTexts& texts = libraryTexts();
    Settlement settlement;
    // Set before the switch, so the cases that don't touch the reason keep the program's own
    // comment; only a verdict changed here replaces it.
    settlement.reason = withContext(comment);
    switch (code) {
        case Ok:
            // The stream's own end is tested first, so moreContestantsAtEnd, which may be null, is
            // called only when nothing but blanks was left in outputStream.
            if (outputStream.atEndAfterBlanks() && (moreContestantsAtEnd == nullptr || moreContestantsAtEnd())) {
                settlement.outcome = Outcome::Accepted;
            } else {
                settlement.outcome = Outcome::PresentationError;
                settlement.extraOutput = true;
                settlement.reason = ShortString(texts.extraOutput);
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
            settlement.reason = texts.invalidCodeNamed ? commentOf(texts.invalidCode, code)
                                                       : ShortString(texts.invalidCode);
            break;
        case Fail:
            settlement.outcome = Outcome::Failure;
            break;
        default:
            settlement.outcome = Outcome::PointsOnly;
            // With PartialCredit at 6, code 56 settles as 50 points and code -1 as -7. outOf stays
            // 0, since no maximum came with the code.
            settlement.points = code - PartialCredit;
            break;
    }
    return settlement;
}

namespace {

// A validator's settlement, of the kind, for the stream it validates.
CHECKLIB_INTERNAL_COLD Settlement settleValidationOf(ProgramKind kind, InStream& validated, Verdict code, std::string_view comment) {
    // The outcome starts as Failure, so the cases below that set only a reason, or nothing, settle
    // as failures.
    Settlement settlement;
    settlement.kind = kind;
    settlement.reason = withContext(comment);
    switch (code) {
        case Ok:
            settlement.outcome = Outcome::Accepted;
            // A stream that was never opened has no end to check and goes straight on to the
            // bounds. Unlike a checker's Ok, this asks for atEnd, not atEndAfterBlanks.
            if (validated.opened && !validated.atEnd()) {
                // The file goes on where the validator stopped reading.
                InStream::Place at = validated.place();
                settlement.outcome = Outcome::WrongAnswer;
                settlement.reason = commentOf("line ", at.line, ", column ", at.column,
                                              ": expected the end of the file, found \"");
                // Shows just the one byte at cur, the first left unread: a 7 there ends the reason
                // with found "7".
                appendShownBytes(settlement.reason, {reinterpret_cast<const char*>(&validated.cur), 1});
                settlement.reason.append('"');
            } else if (!writeBoundsReached(settlement.reason)) {
                // Reached only with no input left over; a false from writeBoundsReached takes back
                // the Accepted set above.
                settlement.outcome = Outcome::Failure;
            }
            break;
        case WrongAnswer:
        case PresentationError:
            // Both codes mean an invalid file, so codeOf gives WrongAnswer for either.
            settlement.outcome = Outcome::WrongAnswer;
            break;
        case Fail:
            break;
        case 3:
        case 4:
            settlement.reason = commentOf("invalid verdict code ", code);
            break;
        default:
            settlement.reason = ShortString("a validator gives no partial credit");
            break;
    }
    return settlement;
}

}  // namespace

Settlement checklib::internal::settleValidation(Verdict code, std::string_view comment) {
    return settleValidationOf(ProgramKind::Validator, inputStream, code, comment);
}

Settlement checklib::internal::settleAnswerValidation(Verdict code, std::string_view comment) {
    return settleValidationOf(ProgramKind::AnswerValidator, answerStream, code, comment);
}

Settlement checklib::internal::settleInteraction(Verdict code, std::string_view comment) {
    Settlement settlement = settleCheck(code, comment);
    // settleCheck leaves the kind at its default, Checker, so it is set after the call.
    settlement.kind = ProgramKind::Interactor;
    return settlement;
}

}  // namespace checklib
