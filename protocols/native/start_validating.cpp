// Native start-up of a validator: `validator [options] [<input file>]`,
// the input from standard input when no name is given.
#include "checklib/checklib.h"
#include "checklib/constraints.h"
#include "checklib/library_texts.h"
#include "checklib/run_state.h"
#include "platform/platform.h"

namespace checklib {

using namespace checklib::internal;

namespace {

constexpr std::string_view ValidatorSynopsis = " [options] [<input file>]";

ShortString validatorUsageText() {
    platform::Name path = platform::programPath();
    std::string_view name(path.bytes, path.length);
    std::size_t separator = name.find_last_of("/\\");
    if (separator != std::string_view::npos) name.remove_prefix(separator + 1);
    return commentOf("usage: ", name, ValidatorSynopsis);
}

}  // namespace

void startValidating(int argc, char** argv, OptionReader options) {
    startPlatform(argc, argv);
    programKind = ProgramKind::Validator;
    const Arguments& arguments = commandArguments();
    std::size_t first = 0;
    useProgramOptions(options);
    while (first < arguments.count) {
        std::size_t left = arguments.count - first;
        std::size_t taken = takeValidatorOption(left, arguments.at + first);
        if (taken == 0) break;
        first += taken < left ? taken : left;
    }
    if (arguments.count - first > 1) finishCheck(Fail, validatorUsageText().view());
    if (arguments.count - first == 1) {
        inputStream.openReadOnly(arguments.names[first], InputRole);
        if (!inputStream.opened) {
            finishCheck(Fail, commentOf(libraryTexts().openFailed, arguments.names[first].view()).view());
        }
    } else {
        inputStream.openStandardInput(fileNameOf("standard input"), InputRole);
    }
    inputStream.setStrict();
}

}  // namespace checklib
