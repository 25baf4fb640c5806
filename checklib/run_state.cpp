// Start-up's first steps and the end of the process, shared by every
// protocol.
#include "checklib/run_state.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "checklib/cold_paths.h"

// The C++ standard output, std::cout, is flushed only where the program
// links it: including <iostream> here would link the C++ streams and their
// start-up into every checker. With the GNU library on ELF systems weak
// references name it and its flush without linking them (a program that
// writes through it links both itself, with its start-up), and without the
// streams' headers, the largest a checker would otherwise parse; elsewhere
// it is always flushed.
#if defined(__GLIBCXX__) && defined(__ELF__) && (!defined(_GLIBCXX_INLINE_VERSION) || _GLIBCXX_INLINE_VERSION == 0)
#define CHECKLIB_INTERNAL_WEAK_COUT 1
#else
#include <iostream>
#endif
#include <new>  // placement new only

#include "arithmetic/extended.h"
#include "checklib/library_texts.h"
#include "checklib/platform_name.h"
#include "platform/platform.h"

namespace checklib {

using namespace checklib::internal;

ProgramKind checklib::internal::programKind = ProgramKind::Checker;
ReadStep (*checklib::internal::beforeOutputRead)(const InStream& stream, std::intptr_t handle,
                                                   unsigned char passed) = nullptr;
bool (*checklib::internal::moreContestantsAtEnd)() = nullptr;
void (*checklib::internal::beforeVerdict)(Verdict code, std::string_view comment) = nullptr;
void (*checklib::internal::parametersAtWayOut)() = nullptr;

namespace {

// Set by the library's own way out, which never runs the handlers of exit.
bool endingWithVerdict = false;

// Run by exit, whether main returned or called it: the run has ended
// without a verdict, and gives the failure that says so.
CHECKLIB_INTERNAL_COLD void endWithoutVerdict() {
    if (endingWithVerdict) return;
    finishCheck(Fail, libraryTexts().noVerdict);
}

}  // namespace

void checklib::internal::startPlatform(int argc, char** argv) {
    platform::initialise(argc, argv);
    arithmetic::initialise();
    std::atexit(endWithoutVerdict);
}

namespace {

// The command line's table, filled once. At namespace scope, not in the
// function, so that it lies with the rest of the library's small state.
std::string_view fixedArgumentViews[FixedArguments];
ArgumentName fixedArgumentNames[FixedArguments];
Arguments commandLineTable;
bool commandLineTaken = false;

}  // namespace

CHECKLIB_INTERNAL_COLD const Arguments& checklib::internal::commandArguments() {
    if (!commandLineTaken) {
        commandLineTaken = true;
        int count = platform::argumentCount();
        std::string_view* at = fixedArgumentViews;
        ArgumentName* names = fixedArgumentNames;
        if (static_cast<std::size_t>(count) > FixedArguments) {
            // One block from the C library: operator new would link the C++
            // allocation and, through it, the exception runtime.
            static_assert(alignof(ArgumentName) >= alignof(std::string_view));
            std::size_t n = static_cast<std::size_t>(count);
            void* block = std::malloc(n * (sizeof(ArgumentName) + sizeof(std::string_view)));
            if (block == nullptr) finishCheck(Fail, commentOf(libraryTexts().tooManyArguments, count).view());
            names = static_cast<ArgumentName*>(block);
            at = reinterpret_cast<std::string_view*>(names + n);
            for (std::size_t i = 0; i < n; ++i) {
                ::new (static_cast<void*>(names + i)) ArgumentName();
                ::new (static_cast<void*>(at + i)) std::string_view();
            }
        }
        for (int i = 0; i < count; ++i) {
            names[i] = fileNameFrom(platform::argumentAt(i + 1));
            at[i] = names[i].view();
        }
        commandLineTable.count = static_cast<std::size_t>(count);
        commandLineTable.at = at;
        commandLineTable.names = names;
    }
    return commandLineTable;
}

#if defined(CHECKLIB_INTERNAL_WEAK_COUT)
// std::cout and std::ostream::flush under names of the library's own, so
// that only these references are weak where the library is built on its
// own; in one translation unit with a checker that uses std::cout, the
// library that defines them comes in through <iostream>'s start-up all the
// same. The flush is a member function: the stream is its first argument.
namespace internal {
extern char linkedStandardOutput[] __asm__("_ZSt4cout") __attribute__((weak));
void* flushLinkedStream(void* stream) __asm__("_ZNSo5flushEv") __attribute__((weak));
}

namespace {

// Whether std::cout is linked and has been made. A shared C++ library holds
// it whether the program uses it or not, and makes it only for a program
// whose code includes <iostream> (before GCC 13): until then its storage is
// zero, the pointer to its virtual table too, which is where the ELF
// systems' C++ ABI puts it.
bool coutMade() {
    if (linkedStandardOutput == nullptr || flushLinkedStream == nullptr) return false;
    const void* table = nullptr;
    std::memcpy(&table, static_cast<const void*>(linkedStandardOutput), sizeof table);
    return table != nullptr;
}

}  // namespace
#endif

// What the checker wrote through std::cout and it still holds (after
// std::ios::sync_with_stdio(false), say) goes to standard output. Through
// the weak references, so that no more of the C++ streams is linked than
// the program links itself.
void checklib::internal::flushCppStandardOutput() {
#if defined(CHECKLIB_INTERNAL_WEAK_COUT)
    if (coutMade()) flushLinkedStream(linkedStandardOutput);
#else
    std::cout.flush();
#endif
}

void checklib::internal::flushStandardOutput() {
    flushCppStandardOutput();
    std::fflush(stdout);
}

void checklib::internal::endProcess(int code) {
    endingWithVerdict = true;
    std::fflush(nullptr);
    flushCppStandardOutput();
    platform::exitProcess(code);
}

}  // namespace checklib
