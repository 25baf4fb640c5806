// The verdict line of the judges that read UTF-8.
#include "protocols/utf8_judge/verdict_line.h"

namespace checklib {

using namespace checklib::internal;

namespace {

std::string_view nameOf(const Settlement& settlement) {
    if (isValidating(settlement.kind)) {
        // A validator's outcome is one of three.
        if (settlement.outcome == Outcome::Accepted) return "valid";
        if (settlement.outcome == Outcome::WrongAnswer) return "invalid";
        return "validator failure";
    }
    switch (settlement.outcome) {
        case Outcome::Accepted:
            return "accepted";
        case Outcome::WrongAnswer:
            return "wrong answer";
        case Outcome::PresentationError:
            return "presentation error";
        case Outcome::PartialCredit:
        case Outcome::PointsOnly:
            return "partial credit";
        case Outcome::Failure:
            break;
    }
    return "checker failure";
}

}  // namespace

JudgeText checklib::internal::verdictLine(const Settlement& settlement) {
    JudgeText line;
    line.append(nameOf(settlement));
    if (settlement.outcome == Outcome::PartialCredit || settlement.outcome == Outcome::PointsOnly) {
        line.append(", points ").append(integerToText(settlement.points).view());
        if (settlement.outOf != 0) line.append(" of ").append(integerToText(settlement.outOf).view());
    }
    if (settlement.reason.length != 0) line.append(": ").appendSafe(settlement.reason.view());
    return line;
}

}  // namespace checklib
