// The one way out in the native protocol: the verdict on the console or in
// the result file, and the exit code.
#include "checklib/checklib.h"
#include "checklib/context.h"
#include "checklib/cp866_text.h"
#include "checklib/library_texts.h"
#include "checklib/platform_name.h"
#include "checklib/run_state.h"
#include "checklib/validation.h"
#include "platform/platform.h"
#include "protocols/native/named_files.h"

namespace checklib {

using namespace checklib::internal;

FileName resultFileName;
FileName checklib::internal::namedFiles[MostNamedFiles];
std::size_t checklib::internal::namedFileCount = 0;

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
constexpr auto ExtraOutput = cp866("Лишняя информация в выходном файле");
constexpr auto InvalidCode = cp866("Неверный код результата проверки");
constexpr auto ResultFileFailed = cp866("Невозможно создать файл с результатом проверки ");
constexpr auto InvalidInputText = cp866("INVALID Неверные входные данные");

// Whether the name is one of the files that the command line named besides
// the result file, by its name or as the same file reached another way.
bool isNamedFile(const FileName& name) {
    for (std::size_t i = 0; i < namedFileCount; ++i) {
        if (platform::sameFile(platformName(name), platformName(namedFiles[i]))) return true;
    }
    return false;
}

// The working values of one finishCheck call, shared by its two steps
// showVerdictText and raiseFailure.
struct Finish {
    Verdict code;
    ShortString comment;
    ShortString description;

    void showVerdictText(int colour, std::string_view text) {
        description = ShortString(text);
        if (resultFileName.length == 0) {
            platform::consoleSetColour(colour);
            platform::consoleWrite(description.bytes, description.length);
        }
    }

    void raiseFailure(std::string_view text) {
        ShortString failure(text);  // text may be comment itself
        resultFileName = FileName{};
        code = Fail;
        comment = failure;
        showVerdictText(LightRed, FailText);
        platform::toneStart(100);
        platform::waitMilliseconds(30);
        platform::toneStop();
    }

    // The three lines of the result file; false when it could not be written.
    // A result file that is one of the program's own files is never
    // written: it would replace the jury's answer, say, with the verdict.
    bool writeResultFile() {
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

// A validator's exit codes, by its outcome: valid, invalid, failure.
constexpr int ValidatorExit[] = {0, 2, 5};

// A validator's way out: the verdict text and the comment line on the
// console, as a checker's, and the exit code of its outcome.
[[noreturn]] void finishValidation(Verdict code, std::string_view comment) {
    ValidationSettlement settlement = settleValidation(code, comment);
    Finish run{code, settlement.reason, ShortString()};
    switch (settlement.outcome) {
        case Validation::Valid:
            run.showVerdictText(LightGreen, OkText);
            break;
        case Validation::Invalid:
            run.showVerdictText(LightRed, InvalidInputText);
            break;
        case Validation::Failure:
            run.raiseFailure(run.comment.view());
            break;
    }
    ShortString line(" ");
    line.append(run.comment.view()).append(' ').append('\r').append('\n');
    run.showVerdictText(LightGrey, line.view());
    if (settlement.outcome != Validation::Failure) inputStream.close();
    endProcess(ValidatorExit[static_cast<int>(settlement.outcome)]);
}

}  // namespace

// Bytes from a file are shown escaped to printable ASCII: the console and
// the result file would otherwise carry them as code page 866 characters
// and control bytes. (Defined with the way out, which every program links,
// so that a body's own library finds it whatever the link order.)
void appendShownBytes(ShortString& text, std::string_view bytes) {
    constexpr char Hex[] = "0123456789ABCDEF";
    for (char byte : bytes) {
        unsigned char c = static_cast<unsigned char>(byte);
        if (c == '"' || c == '\\') {
            text.append('\\').append(byte);
        } else if (c == '\t') {
            text.append("\\t");
        } else if (c == '\n') {
            text.append("\\n");
        } else if (c == '\r') {
            text.append("\\r");
        } else if (c < 0x20 || c >= 0x7F) {
            text.append("\\x").append(Hex[c >> 4]).append(Hex[c & 15]);
        } else {
            text.append(byte);
        }
    }
}

void finishCheck(Verdict code, std::string_view comment) {
    startWayOut(code, comment);
    if (programKind == ProgramKind::Validator) finishValidation(code, comment);
    Finish run{code, withContext(comment), ShortString()};

    switch (run.code) {
        case Ok:
            if (outputStream.atEndAfterBlanks()) {
                run.showVerdictText(LightGreen, OkText);
            } else {
                run.showVerdictText(LightCyan, PresentationErrorText);
                run.code = PresentationError;
                run.comment = ShortString(ExtraOutput);
            }
            break;
        case WrongAnswer:
            run.showVerdictText(LightRed, WrongAnswerText);
            break;
        case PresentationError:
            run.showVerdictText(LightRed, PresentationErrorText);
            break;
        case 3:
        case 4:
            run.raiseFailure(InvalidCode);
            break;
        case Fail:
            run.raiseFailure(run.comment.view());
            break;
        default: {
            ShortString text("PC");
            if (run.code != PartialCredit) text.append(integerToText(run.code - 6).view());
            text.append(PartialCreditTail);
            run.showVerdictText(Yellow, text.view());
            break;
        }
    }

    if (resultFileName.length != 0 && !run.writeResultFile()) {
        ShortString failure(ResultFileFailed);
        failure.append(resultFileName.view());
        run.raiseFailure(failure.view());
    }

    if (resultFileName.length == 0) {
        ShortString line(" ");
        line.append(run.comment.view()).append(' ').append('\r').append('\n');
        run.showVerdictText(LightGrey, line.view());
    }

    if (run.code == Fail) endProcess(Fail);

    inputStream.close();
    outputStream.close();
    answerStream.close();
    endProcess(resultFileName.length == 0 ? static_cast<std::uint8_t>(run.code) : 0);
}

// The verdict is one signed byte, 6 + points: at most 121 points.
void finishPartialCredit(int points, int outOf, std::string_view comment) {
    if (outOf < 1 || outOf > 121 || points < 0 || points > outOf) {
        finishCheck(Fail, commentOf(libraryTexts().invalidPoints, points, " / ", outOf).view());
    }
    finishCheck(static_cast<Verdict>(PartialCredit + points), comment);
}

}  // namespace checklib
