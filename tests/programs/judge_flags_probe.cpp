// An ICPC checker whose own reader takes case_sensitive itself (and a
// "-x" flag of its own), for the table of how the judges' flags are
// taken: its verdict's comment says what the library says of both flags
// and what the reader took.
#include "checklib.h"

#include <cstddef>
#include <string_view>

namespace {

ShortString taken;

std::size_t readOption(std::size_t, const std::string_view* arguments) {
    if (arguments[0] != "case_sensitive" && arguments[0] != "-x") return 0;
    taken.append(arguments[0]).append(' ');
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    startChecking(argc, argv, readOption);
    finishCheck(WrongAnswer, commentOf("case ", caseSensitive() ? 1 : 0, ", space ", spaceChangeSensitive() ? 1 : 0,
                                       ", the reader took ", taken.view()));
}
