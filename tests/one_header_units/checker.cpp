// A checker of two units that both include the one header: this one holds
// the library's definitions, all of them for the other unit's calls, and
// main; reading.cpp only declarations.
#define CHECKLIB_ALL_DEFINITIONS
#include "checklib.h"

#include "reading.h"

int main(int argc, char** argv) {
    startChecking(argc, argv);
    finishCheck(realLess(realDistance(readOutputNumber(), readAnswerNumber()), textToReal("1e-6").value) ? Ok
                                                                                                      : WrongAnswer,
                "");
}
