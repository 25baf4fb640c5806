// A generator of 10^7 integers in [1, 10^9], one per line, built from the
// one header as a problem's generator is.
#include "checklib.h"

int main(int argc, char** argv) {
    startGenerating(argc, argv);
    for (int i = 0; i < 10000000; ++i) testOutput.writeLine(randomInteger(1, 1000000000));
}
