// The native judges' row: `checker [options] <input> <output> <answer>
// [<result file>]`, `validator [options] [<input file>]`, `interactor
// <input> <answer> [<result file>]` and `answer-validator [options] <input
// file> [<answer file>]`; the verdict text in its colour on the console, or
// the three lines of the result file; the exit code is the verdict code (0
// after a result file), a validator's 0, 2 or 5.
#include "checklib/checklib.h"
#include "checklib/cold_paths.h"
#include "checklib/cp866_text.h"
#include "checklib/platform_name.h"
#include "checklib/usage_text.h"
#include "platform/platform.h"
#include "protocols/judge_row.h"
#include "protocols/native/texts.h"

namespace checklib {

using namespace checklib::internal;

namespace {

// Colours of the 16 text-mode colours used here.
constexpr int LightGrey = 7;
constexpr int LightGreen = 10;
constexpr int LightCyan = 11;
constexpr int LightRed = 12;
constexpr int Yellow = 14;

constexpr auto OkText = cp866("ok");
constexpr auto WrongAnswerText = cp866("WA Неверный ответ");
constexpr auto PresentationErrorText = cp866("PE Неверный формат вывода");
constexpr auto FailText = cp866("ОШИБКА");
constexpr auto PartialCreditTail = cp866(" Частично верный ответ");
constexpr auto ResultFileFailed = cp866("Невозможно создать файл с результатом проверки ");
constexpr auto InvalidInputText = cp866("INVALID Неверные входные данные");
constexpr auto InvalidAnswerText = cp866("INVALID Неверный ответ жюри");

constexpr auto UsageHeader = cp866("Тестирующая программа должна вызываться со следующими параметрами:");
constexpr std::string_view Synopsis = " <input file> <output file> <answer file> [<result file>]";
constexpr std::string_view OptionsSynopsis = " [options]";
constexpr auto InteractorUsageHeader = cp866("Интерактор должен вызываться со следующими параметрами:");
constexpr std::string_view InteractorSynopsis = " <input file> <answer file> [<result file>]";

// Two lines: the header, then the program's file name (what follows its
// last backslash) and the synopsis; the whole cut at 255 bytes.
CHECKLIB_INTERNAL_COLD ShortString checkerUsage(bool withOptions) {
    platform::Name path = platform::programPath();
    ShortString programName(std::string_view(path.bytes, path.length));
    std::string_view name = programName.view();
    std::size_t slash = name.rfind('\\');
    if (slash != std::string_view::npos) {
        name.remove_prefix(slash + 1);
        programName = ShortString(name);
    }
    if (withOptions) programName.append(OptionsSynopsis);
    programName.append(Synopsis);

    ShortString text(UsageHeader);
    text.append('\r').append('\n').append(programName.view());
    return text;
}

// Two lines: the header, then the program's path and the synopsis.
CHECKLIB_INTERNAL_COLD ShortString interactorUsage(bool) {
    platform::Name path = platform::programPath();
    ShortString text(InteractorUsageHeader);
    text.append('\r').append('\n').append(std::string_view(path.bytes, path.length)).append(InteractorSynopsis);
    return text;
}

CHECKLIB_INTERNAL_COLD ShortString validatorUsage(bool) { return usageText(" [options] [<input file>]"); }
CHECKLIB_INTERNAL_COLD ShortString answerValidatorUsage(bool) { return usageText(" [options] <input file> [<answer file>]"); }

// The files that the command line names besides the result file (a
// checker's input, output and answer file; an interactor's input and
// answer file), which the way out keeps the result file from.
constexpr std::size_t MostNamedFiles = 3;
FileName namedFiles[MostNamedFiles];
std::size_t namedFileCount = 0;

void recordNamedFiles(const Arguments& arguments, std::size_t first, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) namedFiles[i] = arguments.names[first + i];
    namedFileCount = count;
}

void recordCheckerFiles(const Arguments& arguments, std::size_t first) { recordNamedFiles(arguments, first, 3); }

void recordInteractorFiles(const Arguments& arguments, std::size_t first) { recordNamedFiles(arguments, first, 2); }

// Whether the name is one of the files that the command line named besides
// the result file, by its name or as the same file reached another way.
bool isNamedFile(const FileName& name) {
    for (std::size_t i = 0; i < namedFileCount; ++i) {
        if (platform::sameFile(platformName(name), platformName(namedFiles[i]))) return true;
    }
    return false;
}

// The working values of one way out, shared by its two steps
// showVerdictText and raiseFailure.
struct Finish {
    Verdict code;
    ShortString comment;
    ShortString description;

    CHECKLIB_INTERNAL_COLD void showVerdictText(int colour, std::string_view text) {
        description = ShortString(text);
        if (resultFileName.length == 0) {
            platform::consoleSetColour(colour);
            platform::consoleWrite(description.bytes, description.length);
        }
    }

    CHECKLIB_INTERNAL_COLD void raiseFailure(std::string_view text) {
        ShortString failure(text);  // text may be comment itself
        resultFileName = FileName{};
        code = Fail;
        comment = failure;
        showVerdictText(LightRed, FailText);
        platform::toneStart(100);
        platform::waitMilliseconds(30);
        platform::toneStop();
    }

    // The comment after the verdict text on the console, in light grey.
    CHECKLIB_INTERNAL_COLD void showComment() {
        ShortString line(" ");
        line.append(comment.view()).append(' ').append('\r').append('\n');
        showVerdictText(LightGrey, line.view());
    }

    // The three lines of the result file; false when it could not be written.
    // A result file that is one of the program's own files is never
    // written: it would replace the jury's answer, say, with the verdict.
    CHECKLIB_INTERNAL_COLD bool writeResultFile() {
        if (isNamedFile(resultFileName)) return false;
        // Each line is a key of at most 22 bytes, a value of at most 255 and
        // a line end.
        char record[3 * (22 + ShortStringCapacity + 2)];
        std::size_t length = 0;
        auto put = [&](std::string_view text) {
            for (char c : text) record[length++] = c;
        };
        put(".Result Number = ");
        put(integerToText(code).view());
        put("\r\n.Result Description = ");
        put(description.view());
        put("\r\n.Check Comments = ");
        // A line end in the comment would add a line to the record.
        for (char c : comment.view()) record[length++] = c == '\r' || c == '\n' ? ' ' : c;
        put("\r\n");
        return platform::writeNewFile(platformName(resultFileName), record, length);
    }
};

// The text of a wrong answer, or of an invalid file for a validator.
std::string_view rejectionText(ProgramKind kind) {
    if (kind == ProgramKind::Validator) return InvalidInputText;
    if (kind == ProgramKind::AnswerValidator) return InvalidAnswerText;
    return WrongAnswerText;
}

// A validator's verdict as a checker's, on the console (it keeps no
// result file): ok, or an invalid input or answer.
CHECKLIB_INTERNAL_COLD int tell(Settlement& settlement, int exit) {
    Finish run{codeOf(settlement), settlement.reason, ShortString()};
    switch (settlement.outcome) {
        case Outcome::Accepted:
            run.showVerdictText(LightGreen, OkText);
            break;
        case Outcome::WrongAnswer:
            run.showVerdictText(LightRed, rejectionText(settlement.kind));
            break;
        case Outcome::PresentationError:
            run.showVerdictText(settlement.extraOutput ? LightCyan : LightRed, PresentationErrorText);
            break;
        case Outcome::PartialCredit:
        case Outcome::PointsOnly: {
            ShortString text("PC");
            if (settlement.points != 0) text.append(integerToText(settlement.points).view());
            text.append(PartialCreditTail);
            run.showVerdictText(Yellow, text.view());
            break;
        }
        case Outcome::Failure:
            run.raiseFailure(run.comment.view());
            break;
    }

    if (resultFileName.length != 0 && !run.writeResultFile()) {
        ShortString failure(ResultFileFailed);
        failure.append(resultFileName.view());
        run.raiseFailure(failure.view());
        settlement.outcome = Outcome::Failure;
        exit = Fail;
    }
    if (resultFileName.length == 0) run.showComment();
    return resultFileName.length == 0 || settlement.outcome == Outcome::Failure ? exit : 0;
}

constexpr std::int16_t CodeOf = ExitWithCode;

}  // namespace

constinit const JudgeRow checklib::internal::judgeRow{
    .texts = russianTexts,
    .appendShown = appendEscaped,
    // The native checkers read in the order they always have.
    .juryAnswerFirst = false,
    // The verdict's one byte holds 6 + points: at most 121 points.
    .mostOutOf = 121,
    // Tokens of up to 255 bytes, as ever.
    .numbersOfAnyLength = false,
    .arguments =
        {
            // checker: the options first; the last three or four
            // arguments are never taken as one.
            {.options = OptionPlace::Before,
             .least = 3,
             .most = 4,
             .input = {Opening::ReadWrite, 0},
             .output = {Opening::ReadWrite, 1},
             .answer = {Opening::ReadWrite, 2},
             .outputFirst = true,
             .kept = &resultFileName,
             .keptName = 3,
             .usage = checkerUsage,
             .atNames = recordCheckerFiles},
            // validator: the input from standard input without a name.
            {.options = OptionPlace::Before,
             .least = 0,
             .most = 1,
             .input = {Opening::Required, 0, Opening::StandardInput},
             .usage = validatorUsage},
            // interactor: the contestant's output on standard input, its
            // input on standard output.
            {.options = OptionPlace::Ignored,
             .least = 2,
             .most = 3,
             .input = {Opening::ReadWrite, 0},
             .output = {Opening::StandardInput},
             .answer = {Opening::ReadWrite, 1},
             .kept = &resultFileName,
             .keptName = 2,
             .standardInputName = "stdin",
             .usage = interactorUsage,
             .atNames = recordInteractorFiles},
            // answer validator: the input named, the answer from standard
            // input without a name.
            {.options = OptionPlace::Before,
             .least = 1,
             .most = 2,
             .input = {Opening::Required, 0},
             .answer = {Opening::Required, 1, Opening::StandardInput},
             .usage = answerValidatorUsage},
        },
    // By outcome: accepted, wrong answer, presentation error, partial
    // credit, points only, failure.
    .exits =
        {
            {CodeOf, CodeOf, CodeOf, CodeOf, CodeOf, Fail},  // checker
            {0, 2, 5, 5, 5, 5},                              // validator
            {CodeOf, CodeOf, CodeOf, CodeOf, CodeOf, Fail},  // interactor
            {0, 2, 5, 5, 5, 5},                              // answer validator
        },
    .tell = tell,
};

}  // namespace checklib
