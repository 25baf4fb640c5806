// ICPC start-up of an input validator: `validator [flags...] < input`. The
// flags (input_validator_flags) are the validator's options; the input is
// standard input, read as it comes (a file or a pipe).
#include "checklib/checklib.h"
#include "checklib/constraints.h"
#include "checklib/run_state.h"
#include "protocols/icpc/flags.h"

namespace checklib {

using namespace checklib::internal;

void startValidating(int argc, char** argv, OptionReader options) {
    startPlatform(argc, argv);
    programKind = ProgramKind::Validator;
    const Arguments& arguments = commandArguments();
    useProgramOptions(options);
    takeFlags(arguments, 0, takeValidatorOption);
    inputStream.openStandardInput(fileNameOf("standard input"), InputRole);
    inputStream.setStrict();
}

}  // namespace checklib
