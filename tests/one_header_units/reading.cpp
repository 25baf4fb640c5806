// The second unit: the library's declarations only, its definitions are
// in checker.cpp's unit.
#define CHECKLIB_DECLARATIONS_ONLY
#include "reading.h"

Real readOutputNumber() { return outputStream.readReal(); }
Real readAnswerNumber() { return answerStream.readReal(); }
