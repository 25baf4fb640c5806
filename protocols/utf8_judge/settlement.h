// How a verdict code settles for the judges that read UTF-8, and the line
// they show for it. Each of those protocols maps the outcome to its own
// exit code and places the line where its judge reads it.
//
// Internal to the protocols.
#pragma once

#include <cstdint>
#include <string_view>

#include "checklib/checklib.h"
#include "protocols/utf8_judge/judge_text.h"

// The library's own, not for checkers: kept out of the names a checker may use.
namespace checklib::internal {

enum class Outcome : std::uint8_t { Accepted, WrongAnswer, PresentationError, PartialCredit, Failure };

struct Settlement {
    Outcome outcome = Outcome::Failure;
    int points = 0;      // partial credit: finishPartialCredit's points, or code - 6
    int outOf = 0;       // partial credit: finishPartialCredit's outOf; 0 when the
                         // checker passed the code to finishCheck itself
    ShortString reason;  // the comment, or the library's reason for a verdict it changed
};

// Settles the code and comment given to finishCheck, after the way out's
// first step (startWayOut: an interactor's output sent, its contestant's
// input closed). The context is put before
// the comment (checklib/context.h); an Ok with more than
// blanks left in the contestant's output (read on for that) becomes a
// presentation error, "extra output"; the invalid codes 3 and 4 a failure,
// "invalid verdict code 3"; 6 to 127 and the negative codes partial credit.
// A validator's settles as settleValidation says (checklib/validation.h):
// valid is Accepted, invalid WrongAnswer, anything else Failure.
Settlement settleVerdict(Verdict code, std::string_view comment);

// The way out of each of those protocols, which finishCheck and
// finishPartialCredit (defined once for all of them) end with: it hands
// the settled verdict to the judge and ends the process.
[[noreturn]] void finishSettlement(const Settlement& settlement);

// The one line that tells the verdict, without a line end: its name, then
// ": " and the reason made safe when there is one, as in
//     presentation error: found "1,5" instead of a real number
// Names: accepted, wrong answer, presentation error, checker failure, and
// "partial credit, points 2 of 5" (without " of 5" when outOf is 0); a
// validator's: valid, invalid, validator failure.
JudgeText verdictLine(const Settlement& settlement);

}  // namespace checklib::internal
