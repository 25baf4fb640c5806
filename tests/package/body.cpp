// A checker body of the author's own project, made into the four programs
// by checker_programs through add_subdirectory: the contestant's integer
// against the jury's.
#include "checker/body.h"

const OptionReader bodyOptions = nullptr;

void runBody() {
    std::int64_t got = outputStream.readInteger();
    std::int64_t expected = answerStream.readInteger();
    finishCheck(got == expected ? Ok : WrongAnswer, "");
}
