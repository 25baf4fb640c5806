// A second unit that forgets CHECKLIB_DECLARATIONS_ONLY: with checker.cpp
// it holds the library's definitions twice.
#include "reading.h"

Real readOutputNumber() { return outputStream.readReal(); }
Real readAnswerNumber() { return answerStream.readReal(); }
