// What the readers and the checks ask of the judge's row: its texts, how it
// shows bytes from a file, the order in which it wants the files read, the
// length of the numbers it takes.
#include "checklib/checklib.h"
#include "checklib/library_texts.h"
#include "checklib/long_numbers.h"
#include "protocols/judge_row.h"

namespace checklib {

using namespace checklib::internal;

const LibraryTexts& checklib::internal::libraryTexts() { return judgeRow.texts; }

void appendShownBytes(ShortString& text, std::string_view bytes) { judgeRow.appendShown(text, bytes); }

bool juryAnswerFirst() { return judgeRow.juryAnswerFirst; }

bool checklib::internal::numbersOfAnyLength() { return judgeRow.numbersOfAnyLength; }

}  // namespace checklib
