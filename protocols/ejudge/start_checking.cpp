// ejudge start-up: `<input> <output> <answer> [more...]`, the native order;
// what follows the three names is not looked at, and no options are read.
#include "checklib/checklib.h"
#include "checklib/run_state.h"
#include "protocols/ejudge/scoring_settings.h"
#include "protocols/utf8_judge/jury_files.h"
#include "protocols/utf8_judge/score_output.h"
#include "protocols/utf8_judge/usage_text.h"

namespace checklib {

using namespace checklib::internal;

namespace {

constexpr std::string_view Synopsis = " <input> <output> <answer> [more]";

}  // namespace

void startChecking(int argc, char** argv, OptionReader) {
    startPlatform(argc, argv);
    // The score's channel: the checker's own prints join its verdict line
    // on standard error, in ejudge's testing protocol.
    if (scoringChecker()) keepScoreChannel(true);
    const Arguments& arguments = commandArguments();
    if (arguments.count < 3) finishCheck(Fail, usageText(Synopsis).view());
    // The jury's files first, so that a missing one is a failure whatever
    // the contestant's output holds, or whether it is there at all.
    openJuryFile(inputStream, arguments.names[0], InputRole);
    openJuryFile(answerStream, arguments.names[2], AnswerRole);
    outputStream.openReadOnly(arguments.names[1], OutputRole);
}

}  // namespace checklib
