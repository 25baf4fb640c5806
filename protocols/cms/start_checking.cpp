// CMS start-up: `<input> <jury answer> <contestant output> [anything]`, the
// native order with the last two swapped. What follows the three names
// (CMS may add the task type) means nothing here, and no options are read.
#include <cstdio>

#include "checklib/checklib.h"
#include "checklib/run_state.h"
#include "protocols/utf8_judge/jury_files.h"
#include "protocols/utf8_judge/score_output.h"
#include "protocols/utf8_judge/usage_text.h"

namespace checklib {

using namespace checklib::internal;

namespace {

constexpr std::string_view Synopsis = " <input> <jury answer> <contestant output> [anything]";

// Standard output's buffer, given before anything is written, so that the
// C library allocates none.
char standardOutputBuffer[4096];

}  // namespace

void startChecking(int argc, char** argv, OptionReader) {
    startPlatform(argc, argv);
    // Standard output is the score's alone. The checker's own prints go to the
    // null device: the first line of standard error is the contestant's
    // message, and CMS drops its later lines but those for the staff.
    keepScoreChannel(false);
    std::setvbuf(stdout, standardOutputBuffer, _IOFBF, sizeof standardOutputBuffer);
    const Arguments& arguments = commandArguments();
    if (arguments.count < 3) finishCheck(Fail, usageText(Synopsis).view());
    // The jury's files first, so that a missing one is a failure whatever
    // the contestant's output holds, or whether it is there at all.
    openJuryFile(inputStream, arguments.names[0], InputRole);
    openJuryFile(answerStream, arguments.names[1], AnswerRole);
    outputStream.openReadOnly(arguments.names[2], OutputRole);
}

}  // namespace checklib
