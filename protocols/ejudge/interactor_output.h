// The output file that ejudge names to an interactor, shared by the
// protocol's interactor start-up and its way out.
//
// Internal to the ejudge protocol.
#pragma once

#include "checklib/checklib.h"

// The library's own, not for checkers: kept out of the names a checker may use.
namespace checklib::internal {

// As the command line gave it; empty for a checker and until start-up has
// found it.
extern FileName interactorOutputFile;

}  // namespace checklib::internal
