// Relay, a multi-pass problem of the ICPC judges: the contestant's program
// runs twice and carries a number from the first run to the second in a
// word. Pass 1: the interactor sends "encode <secret>" (the secret is the
// input, 1 to 10^18) and reads back a word of 1 to 13 lowercase letters,
// which becomes pass 2's input. Pass 2: it sends "decode <word>" and reads
// back a number, which must be the secret (the answer file holds it).
// A word that is no such word, or a wrong number: WrongAnswer.
#include "checklib.h"

constexpr std::size_t MostLetters = 13;

int main(int argc, char** argv) {
    startInteracting(argc, argv);
    int pass = currentPass();
    setContext(commentOf("pass ", pass));
    if (pass == 1) {
        std::int64_t secret = inputStream.readInteger(1, 1000000000000000000);
        toContestant(commentOf("encode ", secret, "\n"));
        ShortString word = outputStream.readToken(Blanks, Blanks);
        if (word.length == 0 || word.length > MostLetters) {
            finishCheck(WrongAnswer, commentOf("a word of 1 to ", MostLetters, " letters expected, ", word.length,
                                               " found"));
        }
        for (char c : word.view()) {
            if (c < 'a' || c > 'z') finishCheck(WrongAnswer, "the word holds a byte that is no lowercase letter");
        }
        nextPassInput().writeLine(word);
        finishCheck(Ok, commentOf("a word of ", word.length, " letters"));
    }
    if (pass != 2) finishCheck(Fail, "relay has two passes: set validation_passes: 2");
    ShortString word = inputStream.readToken(Blanks, Blanks);
    std::int64_t secret = answerStream.readInteger(1, 1000000000000000000);
    toContestant(commentOf("decode ", word, "\n"));
    std::int64_t got = outputStream.readInteger();
    if (got != secret) finishCheck(WrongAnswer, commentOf("answered ", got, ", the number is ", secret));
    finishCheck(Ok, commentOf("decoded ", secret));
}
