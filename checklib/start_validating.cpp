// An input validator's start-up: the input as the judge's row names it,
// read strictly, and the validator's own options.
#include "checklib/checklib.h"
#include "checklib/constraints.h"
#include "checklib/start_up.h"

namespace checklib {

void startValidating(int argc, char** argv, OptionReader options) {
    // --constraints_file is the library's own option, where the judge's row
    // reads options; the program's reader takes every other.
    internal::useProgramOptions(options);
    internal::startUp({internal::ProgramKind::Validator, internal::settleValidation}, argc, argv,
                      internal::takeValidatorOption);
    inputStream.setStrict();
}

}  // namespace checklib
