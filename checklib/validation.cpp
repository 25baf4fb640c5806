// The settlement of a validator's verdict.
#include "checklib/validation.h"

#include "checklib/constraints.h"
#include "checklib/context.h"

namespace checklib {

using namespace checklib::internal;

ValidationSettlement checklib::internal::settleValidation(Verdict code, std::string_view comment) {
    ValidationSettlement settlement;
    settlement.reason = withContext(comment);
    switch (code) {
        case Ok:
            settlement.outcome = Validation::Valid;
            if (inputStream.opened && !inputStream.atEnd()) {
                // The input goes on where the validator stopped reading.
                InStream::Place at = inputStream.place();
                settlement.outcome = Validation::Invalid;
                settlement.reason = commentOf("line ", at.line, ", column ", at.column,
                                              ": expected the end of the file, found \"");
                appendShownBytes(settlement.reason, {reinterpret_cast<const char*>(&inputStream.cur), 1});
                settlement.reason.append('"');
            } else if (!writeBoundsReached(settlement.reason)) {
                settlement.outcome = Validation::Failure;
            }
            break;
        case WrongAnswer:
        case PresentationError:
            settlement.outcome = Validation::Invalid;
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

}  // namespace checklib
