// What a checker body gives the one main (checker/main.cpp) that every
// program of every protocol shares. A body defines both; the protocol it is
// linked with decides how the judge calls it and hears the verdict.
#pragma once

#include "checklib/checklib.h"

// The body's option reader for startChecking, or null for a body that takes
// no options. Native protocol: options come before the file names; ICPC:
// the arguments after the three names; CMS and ejudge read none.
extern const OptionReader bodyOptions;

// The check itself, once start-up has opened the three streams; it ends the
// run with finishCheck (or finishPartialCredit) and never returns.
[[noreturn]] void runBody();
