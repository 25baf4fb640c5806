// An interactor's start-up: the input and the answer as the judge's row
// names them, and the dialogue with the contestant's program.
#include "checklib/checklib.h"
#include "checklib/start_up.h"

namespace checklib {

void startInteracting(int argc, char** argv, OptionReader options) {
    internal::startUp(internal::ProgramKind::Interactor, argc, argv, options);
}

}  // namespace checklib
