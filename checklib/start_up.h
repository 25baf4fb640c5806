// The one start-up that every kind of program begins with, reading the
// judge row's argument layout for that kind.
//
// Internal to the library: not part of checklib.h.
#pragma once

#include "checklib/checklib.h"
#include "checklib/run_state.h"

// The library's own, not for checkers: kept out of the names a checker may use.
namespace checklib::internal {

// The platform's initialisation first of all; then the kind is set, the
// options read where the row places them, the names counted (any other
// count is the usage failure), the judge's own name kept, and the streams
// opened as the row says; an interactor's dialogue starts before the
// contestant's output is opened.
void startUp(ProgramKind kind, int argc, char** argv, OptionReader options);

}  // namespace checklib::internal
