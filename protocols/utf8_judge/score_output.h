// The score on standard output, where CMS and ejudge read it: a score that
// does not reach the judge must be a failure, never a verdict, and nothing
// else the program prints may come before it.
//
// Internal to the protocols.
#pragma once

#include "protocols/utf8_judge/judge_text.h"

// The library's own, not for checkers: kept out of the names a checker may use.
namespace checklib::internal {

// At start-up, before the program can print: standard output is kept for
// the score alone, and what the program itself writes there (printf,
// std::cout, puts) goes to standard error (ontoStandardError, where the
// judge keeps it for the staff) or to the null device.
void keepScoreChannel(bool ontoStandardError);

// Writes the text to the standard output that keepScoreChannel kept, as a
// text (line ends as the system's). False when standard output was closed
// at start-up (the null device stands in for it), was not kept, or a byte
// of the text was not written.
bool writeScore(const JudgeText& text);

}  // namespace checklib::internal
