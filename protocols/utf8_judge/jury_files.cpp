// The jury's files on the judges that read UTF-8: opened before the
// contestant's output, and read first by a check that asks.
#include "protocols/utf8_judge/jury_files.h"

#include "checklib/library_texts.h"
#include "checklib/long_numbers.h"
#include "platform/platform.h"

namespace checklib {

using namespace checklib::internal;

ShortString checklib::internal::openFailureText(const FileName& name) {
    platform::FailureReason reason = platform::lastOpenFailure();
    if (reason.missing) return commentOf(libraryTexts().missingFile, name.view());
    return commentOf(libraryTexts().openFailed, name.view(), ": ", reason.text);
}

void checklib::internal::openJuryFile(InStream& stream, const FileName& name, StreamRole role) {
    stream.openReadOnly(name, role);
    if (!stream.opened) finishCheck(Fail, openFailureText(name).view());
}

bool juryAnswerFirst() { return true; }

bool checklib::internal::numbersOfAnyLength() { return true; }

}  // namespace checklib
