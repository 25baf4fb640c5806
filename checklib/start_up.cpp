// The one start-up of every kind of program, on every judge.
#include "checklib/start_up.h"

#include "checklib/cold_paths.h"
#include "checklib/library_texts.h"
#include "platform/platform.h"
#include "protocols/judge_row.h"

namespace checklib {

using namespace checklib::internal;

namespace {

constexpr unsigned char NoJuryAnswer[1] = {0};

bool takesName(Opening opening) {
    return opening == Opening::ReadWrite || opening == Opening::Jury || opening == Opening::ReadOnly ||
           opening == Opening::Required;
}

// Why the file of this name did not open, asked right after the stream's
// open failed: base and the name, and where the texts give reasons, ": "
// and the system's reason ("permission denied"); for a jury's file
// (missingTold) "missing file " and the name when there is none (or, where
// the texts give no reasons, whatever the reason).
CHECKLIB_INTERNAL_COLD ShortString openFailureText(std::string_view base, const FileName& name, bool missingTold) {
    const LibraryTexts& texts = libraryTexts();
    if (!texts.givesReasons) return commentOf(missingTold ? texts.missingFile : base, name.view());
    platform::FailureReason reason = platform::lastOpenFailure();
    if (missingTold && reason.missing) return commentOf(texts.missingFile, name.view());
    return commentOf(base, name.view(), ": ", reason.text);
}

bool outside(const ArgumentRow& row, std::size_t names) {
    return names < row.least || (row.most != AnyCount && names > row.most);
}

// How many flags the option reader is shown at a time: more than any one
// option takes.
constexpr std::size_t FlagWindow = 64;

// Hands the arguments from first on to the program's option reader. The
// empty arguments that some judges add (DOMjudge splits its flags at single
// blanks) are left out, as though they had never been passed, so the reader
// never sees one, not even as an option's value. An argument that no option
// takes ends the run with Fail naming it, since a misspelt flag would
// otherwise change the run without a word. Where the row says so, the
// judge's own flags (case_sensitive, space_change_sensitive) are noted
// wherever an option may begin, and taken when the reader leaves them.
CHECKLIB_INTERNAL_COLD void takeFlags(const Arguments& arguments, std::size_t first, OptionReader options, bool judgeFlags) {
    // The reader sees the flags from next on with the empty arguments left
    // out: a window of them, with the argument each one came from, made
    // anew after each option.
    std::string_view window[FlagWindow];
    std::size_t from[FlagWindow];
    std::size_t next = first;
    for (;;) {
        std::size_t shown = 0;
        for (std::size_t i = next; i < arguments.count && shown < FlagWindow; ++i) {
            if (arguments.at[i].empty()) continue;
            window[shown] = arguments.at[i];
            from[shown++] = i;
        }
        if (shown == 0) return;
        bool judgeFlag = judgeFlags && noteJudgeFlag(window[0]);
        std::size_t taken = options == nullptr ? 0 : options(shown, window);
        if (taken == 0 && judgeFlag) taken = 1;
        if (taken == 0) finishCheck(Fail, commentOf("unknown argument \"", window[0], "\"").view());
        next = taken < shown ? from[taken] : from[shown - 1] + 1;
    }
}

CHECKLIB_INTERNAL_COLD void open(InStream& stream, StreamRole role, const StreamSlot& slot, const ArgumentRow& row,
          const Arguments& arguments, std::size_t first) {
    Opening opening = slot.named;
    bool named = takesName(opening) && first + slot.name < arguments.count;
    if (takesName(opening) && !named) opening = slot.absent;
    const FileName name = named ? FileName(arguments.names[first + slot.name]) : FileName{};
    switch (opening) {
        case Opening::Closed:
            break;
        case Opening::ReadWrite:
            stream.open(name, role);
            break;
        case Opening::Jury:
            // A judge hands over every one of the jury's files, so one that
            // cannot be opened is a broken problem, never a stream at its
            // end that a contestant's verdict could be drawn from.
            stream.openReadOnly(name, role);
            if (!stream.opened) finishCheck(Fail, openFailureText(libraryTexts().openFailed, name, true).view());
            break;
        case Opening::ReadOnly:
            stream.openReadOnly(name, role);
            break;
        case Opening::Required:
            stream.openReadOnly(name, role);
            if (!stream.opened) finishCheck(Fail, openFailureText(libraryTexts().openFailed, name, false).view());
            break;
        case Opening::StandardInput:
            stream.openStandardInput(fileNameOf(row.standardInputName), role);
            break;
        case Opening::NoAnswer:
            stream.openMemory(fileNameOf("no answer"), role, NoJuryAnswer, 0);
            break;
        case Opening::ByHook:
            row.openOutput(arguments, first);
            break;
    }
}

void openOutput(const KindStart& start, const ArgumentRow& row, const Arguments& arguments, std::size_t first) {
    // Before the stream opens, so that opening it waits for none of the
    // contestant's output; a hook that opens it starts its own dialogue.
    if (start.beforeOutput != nullptr && row.output.named != Opening::ByHook) start.beforeOutput();
    open(outputStream, OutputRole, row.output, row, arguments, first);
}

}  // namespace

CHECKLIB_INTERNAL_COLD void checklib::internal::startUp(const KindStart& start, int argc, char** argv, OptionReader options) {
    startPlatform(argc, argv);
    programKind = start.kind;
    programSettlement = start.settle;
    const ArgumentRow& row = judgeRow.arguments[static_cast<int>(start.kind)];
    bool reading = options != nullptr && row.options != OptionPlace::Ignored;
    if (row.atStart != nullptr) row.atStart();

    // When every argument is a name, a count that cannot be right is
    // refused before the command line is taken apart.
    std::size_t count = static_cast<std::size_t>(platform::argumentCount());
    bool allNames = row.options == OptionPlace::Ignored || (row.options == OptionPlace::Before && !reading);
    if ((allNames && outside(row, count)) || count < row.least) finishCheck(Fail, row.usage(reading).view());

    const Arguments& arguments = commandArguments();
    std::size_t first = 0;
    if (reading && row.options == OptionPlace::Before) {
        while (arguments.count - first > row.least) {
            std::size_t left = arguments.count - first;
            std::size_t taken = options(left, arguments.at + first);
            if (taken == 0) break;
            first += taken < left ? taken : left;
        }
        if (outside(row, arguments.count - first)) finishCheck(Fail, row.usage(true).view());
    }
    if (row.atNames != nullptr) row.atNames(arguments, first);
    if (row.kept != nullptr) {
        *row.kept = first + row.keptName < arguments.count ? FileName(arguments.names[first + row.keptName])
                                                           : FileName{};
    }
    if (row.options == OptionPlace::After) takeFlags(arguments, row.least, reading ? options : nullptr, row.judgeFlags);

    open(inputStream, InputRole, row.input, row, arguments, first);
    if (row.outputFirst) {
        openOutput(start, row, arguments, first);
        open(answerStream, AnswerRole, row.answer, row, arguments, first);
    } else {
        open(answerStream, AnswerRole, row.answer, row, arguments, first);
        openOutput(start, row, arguments, first);
    }
}

}  // namespace checklib
