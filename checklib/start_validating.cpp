// An input validator's start-up: the input as the judge's row names it,
// read strictly, and the validator's own options; and what an answer
// validator's start-up shares with it.
#include "checklib/checklib.h"
#include "checklib/constraints.h"
#include "checklib/start_up.h"

namespace checklib {

void checklib::internal::startValidatingKind(const KindStart& kind, int argc, char** argv, OptionReader options,
                                             InStream& validated) {
    // --constraints_file is the library's own option, where the judge's row
    // reads options; the program's reader takes every other.
    useProgramOptions(options);
    startUp(kind, argc, argv, takeValidatorOption);
    validated.setStrict();
}

void startValidating(int argc, char** argv, OptionReader options) {
    internal::startValidatingKind({internal::ProgramKind::Validator, internal::settleValidation}, argc, argv, options,
                                  inputStream);
}

}  // namespace checklib
