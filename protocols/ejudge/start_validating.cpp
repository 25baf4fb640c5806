// ejudge start-up of an input validator (test_checker_cmd): `validator
// <input file> [more]`, the input also on standard input. The named file
// is read (standard input without a name); what follows it is not looked
// at, and no options are read.
#include "checklib/checklib.h"
#include "checklib/library_texts.h"
#include "checklib/run_state.h"
#include "platform/platform.h"

namespace checklib {

using namespace checklib::internal;

void startValidating(int argc, char** argv, OptionReader) {
    startPlatform(argc, argv);
    programKind = ProgramKind::Validator;
    const Arguments& arguments = commandArguments();
    if (arguments.count == 0) {
        inputStream.openStandardInput(fileNameOf("standard input"), InputRole);
    } else {
        inputStream.openReadOnly(arguments.names[0], InputRole);
        if (!inputStream.opened) {
            finishCheck(Fail, commentOf(libraryTexts().openFailed, arguments.names[0].view(), ": ",
                                        platform::lastOpenFailure().text)
                                  .view());
        }
    }
    inputStream.setStrict();
}

}  // namespace checklib
