// A checker of an ICPC multi-pass problem for the tests: the team's output
// is a list of commands, done in order. "next <word>" writes the word and a
// line end to the next pass's input, "bytes <n>" n bytes 'x'; "pass" puts
// the pass's number in the comment; "ok", "wa", "pc" (1 of 2 points) and
// "fail" give the verdict; anything else, the end included, returns from
// main without one.
#include "checklib/checklib.h"

int main(int argc, char** argv) {
    startChecking(argc, argv);
    ShortString comment;
    for (;;) {
        ShortString command = outputStream.readToken(Blanks, Blanks);
        if (command.view() == "next") {
            nextPassInput().writeLine(outputStream.readToken(Blanks, Blanks));
        } else if (command.view() == "bytes") {
            std::int64_t count = outputStream.readInteger(0, 100000000);
            for (std::int64_t i = 0; i < count; ++i) nextPassInput().put('x');
        } else if (command.view() == "pass") {
            comment = commentOf("pass ", currentPass());
        } else if (command.view() == "ok") {
            finishCheck(Ok, comment);
        } else if (command.view() == "wa") {
            finishCheck(WrongAnswer, comment);
        } else if (command.view() == "pc") {
            finishPartialCredit(1, 2, comment);
        } else if (command.view() == "fail") {
            finishCheck(Fail, comment);
        } else {
            return 0;
        }
    }
}
