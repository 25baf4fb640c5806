// The passes of a multi-pass problem on the ICPC judges (currentPass and
// nextPassInput, checklib.h): what the row's way out asks of them.
#pragma once

#include "protocols/utf8_judge/judge_text.h"

namespace checklib::internal {

// At the way out of a checker or an interactor, before the verdict's files
// are written: a next pass that was asked for is kept when the run
// accepts (nextpass.in written whole and closed, the pass number for the
// next run written), else nextpass.in is removed. False when that could not
// be done; failure then holds the line that says why.
bool settleNextPass(bool accepted, JudgeText& failure);

}  // namespace checklib::internal
