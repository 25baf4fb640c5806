// The flags that ICPC-style judges pass after a program's own arguments,
// shared by the checker's and the validator's start-up.
//
// Internal to the ICPC protocol.
#pragma once

#include <cstddef>

#include "checklib/checklib.h"
#include "checklib/run_state.h"

// The library's own, not for checkers: kept out of the names a checker may use.
namespace checklib::internal {

// Hands the arguments from first on to the program's option reader. The
// judge passes each flag of the problem's configuration as it stands; the
// empty arguments that some judges add (DOMjudge splits its flags at single
// blanks) are left out, as though they had never been passed, so the reader
// never sees one, not even as an option's value. An argument that
// no option takes ends the run with Fail naming it, since a misspelt flag
// would otherwise change the run without a word.
void takeFlags(const Arguments& arguments, std::size_t first, OptionReader options);

}  // namespace checklib::internal
