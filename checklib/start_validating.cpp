// An input validator's start-up: the input as the judge's row names it,
// read strictly.
#include "checklib/checklib.h"
#include "checklib/start_up.h"

namespace checklib {

void startValidating(int argc, char** argv, OptionReader options) {
    internal::startUp(internal::ProgramKind::Validator, argc, argv, options);
    inputStream.setStrict();
}

}  // namespace checklib
