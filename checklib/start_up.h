// The one start-up that every kind of program begins with, reading the
// judge row's argument layout for that kind.
//
// Internal to the library: not part of checklib.h.
#pragma once

#include "checklib/checklib.h"
#include "checklib/run_state.h"
#include "checklib/settlement.h"

// The library's own, not for checkers: kept out of the names a checker may use.
namespace checklib::internal {

// What the start-up of one kind of program brings to the one start-up: the
// kind, its settlement, and what it does before the contestant's output
// opens. Each kind's start-up (checklib/start_<kind>.cpp) names its own, so
// that a program reaches the steps of its own kind alone.
struct KindStart {
    ProgramKind kind;
    SettlementFunction settle;
    // Called before outputStream opens, unless the row's cell opens it by
    // its hook (which then does it itself): an interactor's dialogue. Null
    // for nothing.
    void (*beforeOutput)() = nullptr;
};

// The platform's initialisation first of all; then the kind and its
// settlement are set, the options read where the row places them, the
// names counted (any other count is the usage failure), the judge's own
// name kept, and the streams opened as the row says, the kind's
// beforeOutput before the contestant's output.
void startUp(const KindStart& start, int argc, char** argv, OptionReader options);

// A validator's start-up, for the kind (an input validator, an answer
// validator): the options as startValidating reads them
// (--constraints_file among them), then the validated stream read
// strictly (checklib/start_validating.cpp).
void startValidatingKind(const KindStart& kind, int argc, char** argv, OptionReader options, InStream& validated);

// Whether the argument is one of the judge's flags (case_sensitive,
// space_change_sensitive), noted for caseSensitive() and
// spaceChangeSensitive() when it is (checklib/judge_flags.cpp).
bool noteJudgeFlag(std::string_view argument);

}  // namespace checklib::internal
