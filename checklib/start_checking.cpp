// A checker's start-up: the three files as the judge's row names them.
#include "checklib/checklib.h"
#include "checklib/start_up.h"

namespace checklib {

void startChecking(int argc, char** argv, OptionReader options) {
    internal::startUp({internal::ProgramKind::Checker, internal::settleCheck}, argc, argv, options);
}

}  // namespace checklib
