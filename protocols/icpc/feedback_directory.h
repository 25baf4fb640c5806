// The feedback dir that ICPC-style judges name on the command line, shared
// by the protocol's start-up and its way out.
//
// Internal to the ICPC protocol.
#pragma once

#include "checklib/checklib.h"

// The library's own, not for checkers: kept out of the names a checker may use.
namespace checklib::internal {

// As the command line gave it, normally ending with a path separator;
// empty until start-up has found it.
extern FileName feedbackDirectory;

}  // namespace checklib::internal
