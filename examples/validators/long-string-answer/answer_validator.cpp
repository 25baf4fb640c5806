// An answer validator for the long-string problem
// (examples/checkers/long-string): the jury's answer is one line holding
// one word of lowercase letters, exactly as many as the test's input says
// (n, 1 to 10^6), and nothing after its line end.
#include "checklib.h"

#include <cstdint>
#include <string_view>

namespace {

constexpr CharSet Lowercase{'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm',
                            'n', 'o', 'p', 'q', 'r', 's', 't', 'u', 'v', 'w', 'x', 'y', 'z'};

}  // namespace

int main(int argc, char** argv) {
    startValidatingAnswer(argc, argv);
    std::int64_t n = inputStream.readInteger(1, 1000000, "n");
    InStream::Place at = answerStream.place();
    std::string_view word = answerStream.readWord(Lowercase, 1, 1000000, "word");
    answerStream.expectChar('\n');
    answerStream.expectEnd();
    if (static_cast<std::int64_t>(word.size()) != n) {
        finishCheck(WrongAnswer, commentOf("line ", at.line, ", column ", at.column, ": the word has ", word.size(),
                                           " letters, the input says ", n));
    }
    finishCheck(Ok, "");
}
