// The validator of the benchmark's word: one line of 1 to 10^9 lowercase
// letters.
//
//     g++ -std=gnu++20 -O2 -static -I<build>/single word_validator.cpp
#include "checklib.h"

namespace {

constexpr CharSet Lowercase{'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm',
                            'n', 'o', 'p', 'q', 'r', 's', 't', 'u', 'v', 'w', 'x', 'y', 'z'};

}  // namespace

int main(int argc, char** argv) {
    startValidating(argc, argv);
    inputStream.readWord(Lowercase, 1, 1000000000);
    inputStream.expectChar('\n');
    inputStream.expectEnd();
    finishCheck(Ok, "");
}
