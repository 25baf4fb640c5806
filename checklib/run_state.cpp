// Start-up's first steps and the end of the process, shared by every
// protocol.
#include "checklib/run_state.h"

#include <cstdio>
#include <iostream>

#include "arithmetic/extended.h"
#include "checklib/library_texts.h"
#include "checklib/platform_name.h"
#include "platform/platform.h"

using namespace checklib_internal;

ProgramKind checklib_internal::programKind = ProgramKind::Checker;
int checklib_internal::partialCreditOutOf = 0;

void checklib_internal::startPlatform(int argc, char** argv) {
    platform::initialise(argc, argv);
    arithmetic::initialise();
}

const Arguments& checklib_internal::commandArguments() {
    static Arguments arguments;
    static bool taken = false;
    if (!taken) {
        taken = true;
        int count = platform::argumentCount();
        for (int i = 1; i <= count && arguments.count < MaxArguments; ++i) {
            FileName name = fileNameFrom(platform::argumentAt(i));
            arguments.names[arguments.count] = name;
            arguments.at[arguments.count] = name.view();
            ++arguments.count;
        }
    }
    return arguments;
}

void checklib_internal::endProcess(int code) {
    std::fflush(nullptr);
    std::cout.flush();
    platform::exitProcess(code);
}

void finishPartialCredit(int points, int outOf, std::string_view comment) {
    if (outOf < 1 || outOf > 121 || points < 0 || points > outOf) {
        finishCheck(Fail, commentOf(libraryTexts().invalidPoints, points, " / ", outOf).view());
    }
    partialCreditOutOf = outOf;
    finishCheck(static_cast<Verdict>(PartialCredit + points), comment);
}
