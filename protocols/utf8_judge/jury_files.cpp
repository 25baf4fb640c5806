// The jury's files on the judges that read UTF-8: opened before the
// contestant's output, and read first by a check that asks.
#include "protocols/utf8_judge/jury_files.h"

#include "checklib/library_texts.h"

namespace checklib {

using namespace checklib::internal;

void checklib::internal::openJuryFile(InStream& stream, const FileName& name, StreamRole role) {
    stream.openReadOnly(name, role);
    if (!stream.opened) finishCheck(Fail, commentOf(libraryTexts().missingFile, name.view()).view());
}

bool juryAnswerFirst() { return true; }

}  // namespace checklib
