// CMS manager start-up (the Communication task type, one contestant
// process): `<fifo from the contestant> <fifo to the contestant>`, the
// test's input on standard input, no answer; any other count of arguments
// is the usage failure. Standard output is kept for the score and standard
// error carries the message, as a checker's.
#include <cstdio>

#include "checklib/checklib.h"
#include "checklib/platform_name.h"
#include "checklib/run_state.h"
#include "platform/platform.h"
#include "protocols/utf8_judge/score_output.h"
#include "protocols/utf8_judge/usage_text.h"

namespace checklib {

using namespace checklib::internal;

namespace {

constexpr std::string_view InteractorSynopsis = " <fifo from the contestant> <fifo to the contestant> < input";

constexpr unsigned char NoJuryAnswer[1] = {0};

// Standard output's buffer, given before anything is written, so that the
// C library allocates none.
char managerOutputBuffer[4096];

}  // namespace

void startInteracting(int argc, char** argv, OptionReader) {
    startPlatform(argc, argv);
    // Standard output is the score's alone. The manager's own prints go to the
    // null device: the first line of standard error is the contestant's
    // message, and CMS drops its later lines but those for the staff.
    keepScoreChannel(false);
    programKind = ProgramKind::Interactor;
    std::setvbuf(stdout, managerOutputBuffer, _IOFBF, sizeof managerOutputBuffer);
    const Arguments& arguments = commandArguments();
    // A task of several contestant processes names a pair for each; their
    // FIFOs would never be opened, so that is refused at once.
    if (arguments.count != 2) finishCheck(Fail, usageText(InteractorSynopsis).view());
    inputStream.openStandardInput(fileNameOf("standard input"), InputRole);
    answerStream.openMemory(fileNameOf("no answer"), AnswerRole, NoJuryAnswer, 0);

    platform::FileHandle fromContestant = platform::NoFile, toContestantPipe = platform::NoFile;
    if (!platform::openPipePair(platformName(arguments.names[0]), platformName(arguments.names[1]), fromContestant,
                                toContestantPipe)) {
        finishCheck(Fail, commentOf("cannot open the FIFOs ", arguments.at[0], " and ", arguments.at[1]).view());
    }
    startDialogue(toContestantPipe, false);
    outputStream.openHandle(arguments.names[0], OutputRole, fromContestant);
}

}  // namespace checklib
