// The validator of the benchmark's integers: lines of two integers
// 0..10^9 separated by one blank, to the end of the file, each read named
// (timed as it is and with --constraints_file).
//
//     g++ -std=gnu++20 -O2 -static -I<build>/single integer_validator.cpp
#include "checklib.h"

int main(int argc, char** argv) {
    startValidating(argc, argv);
    while (!inputStream.atEnd()) {
        inputStream.readInteger(0, 1000000000, "a");
        inputStream.expectChar(' ');
        inputStream.readInteger(0, 1000000000, "b");
        inputStream.expectChar('\n');
    }
    finishCheck(Ok, "");
}
