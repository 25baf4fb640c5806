// ejudge interactor start-up (interactor_cmd): `<input> <output file>
// [<answer>]`, the contestant's output on standard input and its input on
// standard output. What follows the answer is not looked at, and no
// options are read.
#include "checklib/checklib.h"
#include "checklib/run_state.h"
#include "platform/platform.h"
#include "protocols/ejudge/interactor_output.h"
#include "protocols/utf8_judge/jury_files.h"
#include "protocols/utf8_judge/usage_text.h"

namespace checklib {

using namespace checklib::internal;

namespace {

constexpr std::string_view InteractorSynopsis = " <input> <output file> [<answer>]";

constexpr unsigned char NoJuryAnswer[1] = {0};

}  // namespace

void startInteracting(int argc, char** argv, OptionReader) {
    startPlatform(argc, argv);
    programKind = ProgramKind::Interactor;
    const Arguments& arguments = commandArguments();
    if (arguments.count < 2) finishCheck(Fail, usageText(InteractorSynopsis).view());
    interactorOutputFile = arguments.names[1];
    openJuryFile(inputStream, arguments.names[0], InputRole);
    if (arguments.count >= 3) {
        openJuryFile(answerStream, arguments.names[2], AnswerRole);
    } else {
        answerStream.openMemory(fileNameOf("no answer"), AnswerRole, NoJuryAnswer, 0);
    }
    startDialogue(platform::standardOutput(), true);
    outputStream.openStandardInput(fileNameOf("standard input"), OutputRole);
}

}  // namespace checklib
