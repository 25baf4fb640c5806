// Start-up: the argument count, the result file name and the three streams.
#include "checklib/checklib.h"
#include "checklib/cp866_text.h"

namespace {

constexpr auto UsageHeader = cp866("Тестирующая программа должна вызываться со следующими параметрами:");
constexpr std::string_view Synopsis = " <input file> <output file> <answer file> [<result file>]";

// Two lines: the header, then the program's file name (what follows its
// last backslash) and the synopsis; the whole cut at 255 bytes.
ShortString usageText() {
    platform::Name path = platform::programPath();
    ShortString programName(std::string_view(path.bytes, path.length));
    std::string_view name = programName.view();
    std::size_t slash = name.rfind('\\');
    if (slash != std::string_view::npos) programName = ShortString(name.substr(slash + 1));
    programName.append(Synopsis);

    ShortString text(UsageHeader);
    text.append('\r').append('\n').append(programName.view());
    return text;
}

}  // namespace

void startChecking() {
    int count = platform::argumentCount();
    if (count != 3 && count != 4) finishCheck(Fail, usageText().view());
    resultFileName = count == 4 ? platform::argumentAt(4) : platform::Name{};
    inputStream.open(platform::argumentAt(1), InputRole);
    outputStream.open(platform::argumentAt(2), OutputRole);
    answerStream.open(platform::argumentAt(3), AnswerRole);
}
