// The seam between the library's core and the judge it speaks to: what one
// judge's row supplies. The core holds one start-up and one settlement per
// kind of program and the one finishCheck; a row holds only what differs
// between judges, each judge's in protocols/<judge>/row.cpp:
//
//   - its argument layout per kind (an ArgumentRow), which the core's
//     start-up reads;
//   - its exit codes per kind and outcome, a table;
//   - its texts (the readers' and the settlement's) and how bytes from a
//     file are shown in a comment;
//   - its way out (tell), which puts the settled verdict where its judge
//     reads it (the console or a result file, a feedback folder, standard
//     output and standard error), and the hooks of its odd cells.
//
// A program links one row: the protocol library it is linked with, or the
// CHECKLIB_PROTOCOL_* macro of the one header, chooses it.
//
// A new judge is a line of protocols/judges.txt and its folder with its
// row. A new kind of program is its value of ProgramKind, its start-up
// (checklib/start_<...>.cpp, a line in checklib/CMakeLists.txt), its
// settlement (checklib/settlement.cpp), and in each row one cell of
// arguments and one of exits (the word in judges.txt where the judge runs
// it).
//
// Internal to the library: not part of checklib.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "checklib/checklib.h"
#include "checklib/library_texts.h"
#include "checklib/run_state.h"
#include "checklib/settlement.h"

// The library's own, not for checkers: kept out of the names a checker may use.
namespace checklib::internal {

// How start-up opens one of the three streams.
enum class Opening : std::uint8_t {
    Closed,         // left closed
    ReadWrite,      // the named file, opened for reading and, to ask its size,
                    // for writing; one that cannot be opened is a stream at its end
    Jury,           // the named file, read only; one that cannot be opened ends
                    // the run with Fail, missingFile and the name (openFailed,
                    // the name and the reason, when there is one and the
                    // texts give reasons)
    ReadOnly,       // the named file, read only, however it opens
    Required,       // the named file, read only; one that cannot be opened ends
                    // the run with Fail, openFailed and the name (and the
                    // reason, where the texts give reasons)
    StandardInput,  // standard input, shown by the cell's standardInputName
    NoAnswer,       // no jury answer: an empty stream, "no answer"
    ByHook,         // the cell's openOutput opens it (CMS's FIFOs)
};

// Where a stream comes from: the name at its place among the names (those
// after the options), opened as named says, or, when the command line has
// fewer names, as absent says.
struct StreamSlot {
    Opening named = Opening::Closed;
    std::uint8_t name = 0;
    Opening absent = Opening::Closed;
};

// Where the program's options stand on the command line.
enum class OptionPlace : std::uint8_t {
    Ignored,  // none are read; what follows the names is not looked at
    Before,   // before the names: offered while more than the least names are left
    After,    // after the least names: every one must be taken, else Fail naming it
};

// No most: the names after the least are not looked at.
constexpr std::uint8_t AnyCount = 255;

// One kind of program on one judge: its command line.
struct ArgumentRow {
    OptionPlace options = OptionPlace::Ignored;
    std::uint8_t least = 0, most = AnyCount;  // how many names; any other count is the usage failure
    // Opened in this order: input, answer, output (the jury's files first,
    // so that a missing one is a failure whatever the contestant's output
    // holds, or whether it is there at all); with outputFirst input,
    // output, answer.
    StreamSlot input{}, output{}, answer{};
    bool outputFirst = false;
    // The judge's own name (a result file, a feedback folder, an output
    // file): set from the name at its place, empty when there is none.
    FileName* kept = nullptr;
    std::uint8_t keptName = 0;
    const char* standardInputName = "standard input";
    // Whether the judge adds its own flags (case_sensitive,
    // space_change_sensitive) to the program's, among the options After
    // the names: each is offered to the program's reader first and, when
    // it takes none, taken by the start-up; either way caseSensitive() and
    // spaceChangeSensitive() tell that it came.
    bool judgeFlags = false;
    // The usage failure's text; withOptions when the program reads options.
    ShortString (*usage)(bool withOptions) = nullptr;
    // Odd cells: atStart right after the platform is started, before the
    // command line is looked at; atNames once the names are counted, before
    // the judge's own name is kept and the options after the names are
    // read; openOutput, for an output ByHook, to open it (and start the
    // dialogue, for an interactor).
    void (*atStart)() = nullptr;
    void (*atNames)(const Arguments& arguments, std::size_t first) = nullptr;
    void (*openOutput)(const Arguments& arguments, std::size_t first) = nullptr;
};

// The exit code of a settled verdict that is the verdict code itself, its
// low 8 bits (the native judges read it so).
constexpr std::int16_t ExitWithCode = -1;

struct JudgeRow {
    const LibraryTexts& texts;
    // How appendShownBytes shows bytes from a file in a comment.
    void (*appendShown)(ShortString& text, std::string_view bytes);
    // Whether the jury's files are opened, and read by a check that asks,
    // before the contestant's output (juryAnswerFirst).
    bool juryAnswerFirst;
    // The most points out of which finishPartialCredit gives partial credit.
    int mostOutOf;
    // Whether readReal and readInteger take numbers of any length, or
    // tokens of at most MaxTokenLength bytes (numbersOfAnyLength).
    bool numbersOfAnyLength;
    ArgumentRow arguments[KindCount];
    // The exit code by kind and outcome, before tell has written anything.
    std::int16_t exits[KindCount][OutcomeCount];
    // Tells the judge the settled verdict, where it reads it, and returns
    // the exit code (exit, or another where the judge's odd cells say so).
    // A verdict that could not be told makes the settlement a Failure.
    int (*tell)(Settlement& settlement, int exit);
};

// The row of the judge this program speaks to.
extern const JudgeRow judgeRow;

}  // namespace checklib::internal
