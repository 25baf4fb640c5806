// ICPC start-up of an input validator: `validator [flags...] < input`. The
// flags (input_validator_flags) are the validator's options; the input is
// standard input, read as it comes (a file or a pipe).
#include "checklib/checklib.h"
#include "checklib/run_state.h"

namespace checklib {

using namespace checklib::internal;

void startValidating(int argc, char** argv, OptionReader options) {
    startPlatform(argc, argv);
    programKind = ProgramKind::Validator;
    const Arguments& arguments = commandArguments();
    // As for a checker's flags: each one must be taken by an option, since
    // a misspelt flag would otherwise change the validation without a word.
    std::size_t next = 0;
    while (next < arguments.count) {
        std::size_t left = arguments.count - next;
        std::size_t taken = options == nullptr ? 0 : options(left, arguments.at + next);
        if (taken == 0) finishCheck(Fail, commentOf("unknown argument \"", arguments.at[next], "\"").view());
        next += taken < left ? taken : left;
    }
    inputStream.openStandardInput(fileNameOf("standard input"), InputRole);
    inputStream.setStrict();
}

}  // namespace checklib
