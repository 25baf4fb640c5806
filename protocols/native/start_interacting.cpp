// Native interactor start-up: `<input> <answer> [<result file>]`, the
// contestant's output on standard input and its input on standard output.
// The input and answer are opened as the checker opens them.
#include "checklib/checklib.h"
#include "checklib/cp866_text.h"
#include "checklib/run_state.h"
#include "protocols/native/named_files.h"
#include "platform/platform.h"

namespace checklib {

using namespace checklib::internal;

namespace {

constexpr auto InteractorUsageHeader = cp866("Интерактор должен вызываться со следующими параметрами:");
constexpr std::string_view InteractorSynopsis = " <input file> <answer file> [<result file>]";

// Two lines: the header, then the program's path and the synopsis.
ShortString interactorUsageText() {
    platform::Name path = platform::programPath();
    ShortString text(InteractorUsageHeader);
    text.append('\r').append('\n').append(std::string_view(path.bytes, path.length)).append(InteractorSynopsis);
    return text;
}

}  // namespace

void startInteracting(int argc, char** argv, OptionReader) {
    startPlatform(argc, argv);
    programKind = ProgramKind::Interactor;
    const Arguments& arguments = commandArguments();
    if (arguments.count != 2 && arguments.count != 3) finishCheck(Fail, interactorUsageText().view());
    resultFileName = arguments.count == 3 ? FileName(arguments.names[2]) : FileName{};
    namedFiles[0] = arguments.names[0];
    namedFiles[1] = arguments.names[1];
    namedFileCount = 2;
    inputStream.open(arguments.names[0], InputRole);
    answerStream.open(arguments.names[1], AnswerRole);
    startDialogue(platform::standardOutput(), true);
    outputStream.openStandardInput(fileNameOf("stdin"), OutputRole);
}

}  // namespace checklib
