// An input validator for a string problem: one line holding one word of
// 1 to 10^6 lowercase letters, and nothing after its line end.
#include "checklib.h"

namespace {

constexpr CharSet Lowercase{'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm',
                            'n', 'o', 'p', 'q', 'r', 's', 't', 'u', 'v', 'w', 'x', 'y', 'z'};

}  // namespace

int main(int argc, char** argv) {
    startValidating(argc, argv);
    inputStream.readWord(Lowercase, 1, 1000000, "s");
    inputStream.expectChar('\n');
    inputStream.expectEnd();
    finishCheck(Ok, "");
}
