// What the library's start-up and way out share across the judges.
//
// Internal to the library: not part of checklib.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "checklib/checklib.h"

// The library's own, not for checkers: kept out of the names a checker may use.
namespace checklib::internal {

// The platform's initialisation and the real arithmetic's, first of all.
// From then on a run owes a verdict: one that ends otherwise (a return from
// main, exit) ends as a Fail, "no verdict was given", instead.
void startPlatform(int argc, char** argv);

// The command line's arguments after the program's name, as the platform
// splits them, every one of them, for start-up. The names point into the
// platform's own copy of the command line. Up to FixedArguments arguments
// (2.5 KB, well past what any judge passes) fill a fixed table; a longer
// command line is taken into one allocation, and when that fails the run
// ends with Fail.
constexpr std::size_t FixedArguments = 64;

// A FileName that starts as all zero bytes, so that the fixed table is
// zero-initialised storage, not the program's initialised data;
// only the first count entries are ever read, each set from an argument.
struct ArgumentName : FileName {
    constexpr ArgumentName() : FileName{nullptr, 0, nullptr} {}
    ArgumentName& operator=(const FileName& name) {
        FileName::operator=(name);
        return *this;
    }
};

struct Arguments {
    std::size_t count = 0;
    const std::string_view* at = nullptr;
    const ArgumentName* names = nullptr;
};
const Arguments& commandArguments();

// The kind of program of this run, set by its start-up: startChecking makes
// a checker (the default), startValidating a validator, startInteracting an
// interactor, startValidatingAnswer an answer validator, startGenerating a
// generator. The way out (checklib/finish.cpp) reads it for the judge row's
// cells of that kind; the start-up sets the kind's settlement with it
// (checklib/start_up.h). The judges' rows hold cells for the first
// KindCount kinds; a generator's start-up and way out are the core's own,
// the same on every judge (checklib/generation.cpp: its beforeVerdict ends
// the process before any row is read).
enum class ProgramKind : std::uint8_t { Checker, Validator, Interactor, AnswerValidator, Generator };
constexpr int KindCount = 4;
extern ProgramKind programKind;

// Whether the kind validates a file (an input validator, an answer
// validator): its outcome is valid, invalid or a failure.
constexpr bool isValidating(ProgramKind kind) {
    return kind == ProgramKind::Validator || kind == ProgramKind::AnswerValidator;
}

// Whether the stream of the role is the file this run validates (an input
// validator's input, an answer validator's answer), whose faults are the
// verdict "invalid" rather than a failure.
inline bool isValidatedRole(StreamRole role) {
    return (programKind == ProgramKind::Validator && role == InputRole) ||
           (programKind == ProgramKind::AnswerValidator && role == AnswerRole);
}

// What an interactor adds to every reading of the contestant's output and
// to the way out; both null for the other kinds, which so pay nothing.
// beforeOutputRead is called before each block is read from a stream of
// the output role (outputStream, and the streams of further contestant
// processes), with the stream, its system handle and its cur (the byte
// just passed), and
// tells what the stream does: read the block (ReadOn), end there (EndHere),
// or, when the contestant may be waiting for a reply before it sends more,
// stand still on a blank that is not read from the file (Pause): the next
// block is asked for only when the checker reads on. beforeVerdict is
// called first by the way out, before the verdict is settled, with the
// code and comment given (PartialCredit for partial credit by points); it
// may end the process itself.
enum class ReadStep : std::uint8_t { ReadOn, EndHere, Pause };
extern ReadStep (*beforeOutputRead)(const InStream& stream, std::intptr_t handle, unsigned char passed);

// Whether the stream is one that beforeOutputRead looks at.
inline bool readsContestant(const InStream& stream) {
    return beforeOutputRead != nullptr && stream.role == OutputRole;
}
extern void (*beforeVerdict)(Verdict code, std::string_view comment);

// Set once a named parameter is given (takeParameters): checks at the way
// out that the program asked for every one; null otherwise.
extern void (*parametersAtWayOut)();

// The first step of every way out, for the verdict code and comment given:
// the parameters' check (but for a Fail, whose own reason stands), then
// beforeVerdict, when they are set.
inline void startWayOut(Verdict code, std::string_view comment) {
    if (parametersAtWayOut != nullptr && code != Fail) parametersAtWayOut();
    if (beforeVerdict != nullptr) beforeVerdict(code, comment);
}

// The interactor's start-up, before outputStream opens (whose
// first byte is then not waited for): the kind becomes Interactor, with its
// settlement (checklib/settlement.h), toContestant writes to the handle
// (standard output when isStandardOutput), and the contestant's output is
// read as the dialogue asks for it.
void startDialogue(std::intptr_t toContestantHandle, bool isStandardOutput);

// A further contestant process of the dialogue (after startDialogue, at
// most MostContestants in all): toContestant(i, ...) writes to toHandle,
// and fromContestant(i) reads fromHandle, shown as shownName.
void addContestant(std::intptr_t toHandle, const FileName& shownName, std::intptr_t fromHandle);

// Whether every contestant process after the first has sent nothing but
// blanks after the last reply read (true where there is none): the
// settlement of an interactor's Ok asks it, as it asks outputStream; null
// but in an interactor of several processes.
extern bool (*moreContestantsAtEnd)();

// Writes out what the program left in std::cout's buffer, where the program
// links std::cout at all; the library itself never links the C++ streams.
void flushCppStandardOutput();

// Writes out what the program wrote to standard output and still holds:
// std::cout's own bytes (where the program links it), then the C stream's.
void flushStandardOutput();

// Flushes what the checker wrote through the C and C++ streams and ends the
// process with the low 8 bits of code.
[[noreturn]] void endProcess(int code);

}  // namespace checklib::internal
