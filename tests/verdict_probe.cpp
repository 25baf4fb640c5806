// A checker body for the front ends' tests: the contestant's output names
// the verdict to give, so that each protocol's mapping of every verdict,
// and its way of handing over options, is seen through the real programs.
//
//     ok | wrong | presentation | fail    finishCheck with that verdict
//     code N                             finishCheck(N), N in -128..127
//     partial P Q                        finishPartialCredit(P, Q), P and Q ints
//     context W <command>                the command with the context W
//     message <text>                     setTeamMessage(text), then the command
//     <command>                          of the next line; text is the rest
//                                        of the line after one blank, each
//                                        "|" in it a line feed
//     form points|fraction|multiplier <command>   setScoreForm, then the command
// (message and form may come again before the command).
//     real X                             readReal: Ok, X's value in 21 digits
//     integer MIN MAX X                  readInteger(MIN, MAX): Ok, X's value
//
// Options: `loud` (one argument) and `echo <word>` (two). The comment lists
// those read in order, as "loud echo=word", or is "no options".
#include "checker/body.h"

namespace {

ShortString optionsSeen;

std::size_t readOption(std::size_t count, const std::string_view* arguments) {
    std::size_t taken = 0;
    ShortString option;
    if (arguments[0] == "loud") {
        option = ShortString("loud");
        taken = 1;
    } else if (arguments[0] == "echo") {
        if (count < 2) finishCheck(Fail, "echo needs a word");
        option = commentOf("echo=", arguments[1]);
        taken = 2;
    }
    if (taken != 0) {
        if (optionsSeen.length != 0) optionsSeen.append(' ');
        optionsSeen.append(option.view());
    }
    return taken;
}

}  // namespace

const OptionReader bodyOptions = readOption;

void runBody() {
    ShortString command = outputStream.readToken(Blanks, Blanks);
    while (command.view() == "message" || command.view() == "form") {
        if (command.view() == "message") {
            ShortString line = outputStream.readLine();
            ShortString text;
            for (std::size_t i = 1; i < line.length; ++i) text.append(line.bytes[i] == '|' ? '\n' : line.bytes[i]);
            setTeamMessage(text.view());
        } else {
            ShortString form = outputStream.readToken(Blanks, Blanks);
            setScoreForm(form.view() == "points"       ? ScoreForm::Points
                         : form.view() == "multiplier" ? ScoreForm::Multiplier
                                                       : ScoreForm::Fraction);
        }
        command = outputStream.readToken(Blanks, Blanks);
    }
    if (command.view() == "context") {
        setContext(outputStream.readToken(Blanks, Blanks).view());
        command = outputStream.readToken(Blanks, Blanks);
    }
    std::string_view comment = optionsSeen.length != 0 ? optionsSeen.view() : "no options";
    std::string_view name = command.view();
    if (name == "ok") finishCheck(Ok, comment);
    if (name == "wrong") finishCheck(WrongAnswer, comment);
    if (name == "presentation") finishCheck(PresentationError, comment);
    if (name == "fail") finishCheck(Fail, comment);
    if (name == "code") finishCheck(static_cast<Verdict>(outputStream.readInteger(-128, 127)), comment);
    if (name == "real") finishCheck(Ok, realToText(outputStream.readReal(), 21));
    if (name == "integer") {
        std::int64_t minimum = outputStream.readInteger();
        std::int64_t maximum = outputStream.readInteger();
        finishCheck(Ok, integerToText(outputStream.readInteger(minimum, maximum)));
    }
    if (name == "partial") {
        int points = static_cast<int>(outputStream.readInteger(INT32_MIN, INT32_MAX));
        int outOf = static_cast<int>(outputStream.readInteger(INT32_MIN, INT32_MAX));
        finishPartialCredit(points, outOf, comment);
    }
    finishCheck(Fail, commentOf("unknown command \"", command, "\"").view());
}
