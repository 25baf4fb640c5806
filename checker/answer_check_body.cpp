// The answer check as a body of the checker programs: no options.
#include "checker/answer_check.h"
#include "checker/body.h"

const OptionReader bodyOptions = nullptr;

void runBody() { checkAnswer(); }
