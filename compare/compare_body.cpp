// compare as a body of the checker programs: its options, then the check.
#include "checker/body.h"
#include "compare/compare_outputs.h"
#include "compare/options.h"

const OptionReader bodyOptions = readCompareOption;

void runBody() { compareOutputs(); }
