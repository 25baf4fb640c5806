// Start-up's first steps and the end of the process, shared by every
// protocol.
#include "checklib/run_state.h"

#include <cstdio>
#include <iostream>
#include <new>

#include "arithmetic/extended.h"
#include "checklib/library_texts.h"
#include "checklib/platform_name.h"
#include "platform/platform.h"

using namespace checklib_internal;

ProgramKind checklib_internal::programKind = ProgramKind::Checker;

void checklib_internal::startPlatform(int argc, char** argv) {
    platform::initialise(argc, argv);
    arithmetic::initialise();
}

const Arguments& checklib_internal::commandArguments() {
    static std::string_view fixedAt[FixedArguments];
    static FileName fixedNames[FixedArguments];
    static Arguments arguments;
    static bool taken = false;
    if (!taken) {
        taken = true;
        int count = platform::argumentCount();
        std::string_view* at = fixedAt;
        FileName* names = fixedNames;
        if (static_cast<std::size_t>(count) > FixedArguments) {
            at = new (std::nothrow) std::string_view[static_cast<std::size_t>(count)];
            names = new (std::nothrow) FileName[static_cast<std::size_t>(count)];
            if (at == nullptr || names == nullptr) {
                finishCheck(Fail, commentOf(libraryTexts().tooManyArguments, count).view());
            }
        }
        for (int i = 0; i < count; ++i) {
            names[i] = fileNameFrom(platform::argumentAt(i + 1));
            at[i] = names[i].view();
        }
        arguments.count = static_cast<std::size_t>(count);
        arguments.at = at;
        arguments.names = names;
    }
    return arguments;
}

void checklib_internal::endProcess(int code) {
    std::fflush(nullptr);
    std::cout.flush();
    platform::exitProcess(code);
}

