// ICPC interactor start-up: `<input> <answer> <feedback dir> [arguments...]`
// as a checker's, with the contestant's output on standard input and its
// input on standard output (problemtools' interactive runner, DOMjudge,
// Kattis).
#include "checklib/checklib.h"
#include "checklib/run_state.h"
#include "platform/platform.h"

namespace checklib {

using namespace checklib::internal;

void startInteracting(int argc, char** argv, OptionReader options) {
    // Set before the streams open, so that opening the contestant's output
    // waits for none of it.
    startDialogue(platform::standardOutput(), true);
    startChecking(argc, argv, options);
}

}  // namespace checklib
