// The one line that the judges reading UTF-8 show for a settled verdict.
// Each of their rows places it where its judge reads it.
//
// Internal to the protocols.
#pragma once

#include "checklib/settlement.h"
#include "protocols/utf8_judge/judge_text.h"

// The library's own, not for checkers: kept out of the names a checker may use.
namespace checklib::internal {

// The verdict's name, then ": " and the reason made safe when there is
// one, without a line end, as in
//     presentation error: found "1,5" instead of a real number
// Names: accepted, wrong answer, presentation error, checker failure, and
// "partial credit, points 2 of 5" (without " of 5" for points only); a
// validator's: valid, invalid, validator failure.
JudgeText verdictLine(const Settlement& settlement);

}  // namespace checklib::internal
