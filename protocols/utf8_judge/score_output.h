// The score on standard output, where CMS and ejudge read it: a score that
// does not reach the judge must be a failure, never a verdict.
//
// Internal to the protocols.
#pragma once

#include "protocols/utf8_judge/judge_text.h"

// The library's own, not for checkers: kept out of the names a checker may use.
namespace checklib::internal {

// Writes the text to standard output through the C stream and flushes it.
// False when standard output was closed at start-up (the null device stands
// in for it) or a byte of the text, or of what the checker wrote there
// before, was not written.
bool writeScore(const JudgeText& text);

}  // namespace checklib::internal
