// Native start-up: the argument count, the result file name and the three
// streams, each opened for reading and, to ask its size, for writing.
#include "checklib/checklib.h"
#include "checklib/cp866_text.h"
#include "checklib/long_numbers.h"
#include "checklib/platform_name.h"
#include "checklib/run_state.h"
#include "protocols/native/named_files.h"

namespace checklib {

using namespace checklib::internal;

namespace {

constexpr auto UsageHeader = cp866("Тестирующая программа должна вызываться со следующими параметрами:");
constexpr std::string_view Synopsis = " <input file> <output file> <answer file> [<result file>]";
constexpr std::string_view OptionsSynopsis = " [options]";

// Two lines: the header, then the program's file name (what follows its
// last backslash) and the synopsis; the whole cut at 255 bytes.
ShortString usageText(bool withOptions) {
    platform::Name path = platform::programPath();
    ShortString programName(std::string_view(path.bytes, path.length));
    std::string_view name = programName.view();
    std::size_t slash = name.rfind('\\');
    if (slash != std::string_view::npos) {
        name.remove_prefix(slash + 1);
        programName = ShortString(name);
    }
    if (withOptions) programName.append(OptionsSynopsis);
    programName.append(Synopsis);

    ShortString text(UsageHeader);
    text.append('\r').append('\n').append(programName.view());
    return text;
}

// The streams from the three or four names from first on; any other count
// is the usage failure.
void openStreams(const Arguments& arguments, std::size_t first, bool withOptions) {
    std::size_t count = arguments.count - first;
    if (count != 3 && count != 4) finishCheck(Fail, usageText(withOptions).view());
    resultFileName = count == 4 ? FileName(arguments.names[first + 3]) : FileName{};
    for (std::size_t i = 0; i < 3; ++i) namedFiles[i] = arguments.names[first + i];
    namedFileCount = 3;
    inputStream.open(arguments.names[first], InputRole);
    outputStream.open(arguments.names[first + 1], OutputRole);
    answerStream.open(arguments.names[first + 2], AnswerRole);
}

// Without options only three or four arguments can be right: any other
// count is refused before the command line is taken apart.
void refuseOtherCounts() {
    int count = platform::argumentCount();
    if (count != 3 && count != 4) finishCheck(Fail, usageText(false).view());
}

}  // namespace

// The native checker reads in the order it always has.
bool juryAnswerFirst() { return false; }

bool checklib::internal::numbersOfAnyLength() { return false; }  // tokens of up to 255 bytes, as ever

void startChecking(int argc, char** argv, OptionReader options) {
    startPlatform(argc, argv);
    if (options == nullptr) refuseOtherCounts();
    const Arguments& arguments = commandArguments();
    std::size_t first = 0;
    if (options != nullptr) {
        // Options come before the file names; the last three or four
        // arguments are never taken as one.
        while (arguments.count - first > 3) {
            std::size_t taken = options(arguments.count - first, arguments.at + first);
            if (taken == 0) break;
            first += taken;
        }
    }
    openStreams(arguments, first, options != nullptr);
}

}  // namespace checklib
