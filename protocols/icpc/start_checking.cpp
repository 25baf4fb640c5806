// ICPC start-up: `<input> <answer> <feedback dir> [arguments...] < team
// output`. The arguments after the three names are the checker's options;
// the team's output is standard input, read as it comes (a file or a pipe).
#include "checklib/checklib.h"
#include "checklib/platform_name.h"
#include "checklib/run_state.h"
#include "platform/platform.h"
#include "protocols/icpc/feedback_directory.h"
#include "protocols/icpc/flags.h"
#include "protocols/utf8_judge/jury_files.h"
#include "protocols/utf8_judge/usage_text.h"

namespace checklib {

using namespace checklib::internal;

FileName checklib::internal::feedbackDirectory;

namespace {

constexpr std::string_view Synopsis = " <input> <answer> <feedback dir> [arguments] < team output";

}  // namespace

void startChecking(int argc, char** argv, OptionReader options) {
    startPlatform(argc, argv);
    const Arguments& arguments = commandArguments();
    if (arguments.count < 3) finishCheck(Fail, usageText(Synopsis).view());
    // A feedback dir that cannot take the verdict's files fails the run on
    // every verdict, not only on those with something to write; with none
    // known, the failure goes to standard error.
    platform::FailureReason reason;
    if (!platform::folderForWriting(platformName(arguments.names[2]), reason)) {
        finishCheck(Fail, commentOf("cannot write in the feedback dir ", arguments.at[2], ": ", reason.text).view());
    }
    feedbackDirectory = arguments.names[2];

    takeFlags(arguments, 3, options);

    // The jury's files first, so that a missing one is a failure whatever
    // the team's output holds; a standard input that is not there is one too.
    openJuryFile(inputStream, arguments.names[0], InputRole);
    openJuryFile(answerStream, arguments.names[1], AnswerRole);
    outputStream.openStandardInput(fileNameOf("standard input"), OutputRole);
}

}  // namespace checklib
