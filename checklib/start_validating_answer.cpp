// An answer validator's start-up: the test's input as the judge's row names
// it, read as a checker reads it, and the jury's answer, read strictly, as
// an input validator reads its input.
#include "checklib/checklib.h"
#include "checklib/start_up.h"

namespace checklib {

void startValidatingAnswer(int argc, char** argv, OptionReader options) {
    internal::startValidatingKind({internal::ProgramKind::AnswerValidator, internal::settleAnswerValidation}, argc,
                                  argv, options, answerStream);
}

}  // namespace checklib
