// An interactor's start-up: the input and the answer as the judge's row
// names them, and the dialogue with the contestant's program.
#include "checklib/checklib.h"
#include "checklib/start_up.h"
#include "platform/platform.h"

namespace checklib {

namespace {

// The dialogue on standard output, started before the contestant's output
// opens (where the row's cell opens it by a hook, the hook starts it).
void startDialogueOnStandardOutput() { internal::startDialogue(internal::platform::standardOutput(), true); }

}  // namespace

void startInteracting(int argc, char** argv, OptionReader options) {
    internal::startUp({internal::ProgramKind::Interactor, internal::settleInteraction, startDialogueOnStandardOutput},
                      argc, argv, options);
}

}  // namespace checklib
