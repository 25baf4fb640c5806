// checklib.h: the checking library in one header, for a checker that goes
// into a problem package beside its source and is built by the judge:
//
//     #define CHECKLIB_PROTOCOL_ICPC   // the judge; none: the native protocol
//     #include "checklib.h"
//
//     int main(int argc, char** argv) {
//         startChecking(argc, argv);
//         ...
//     }
//
//     g++ -std=gnu++20 -O2 -static checker.cpp -o checker
//
// This file is made from the library's sources by tools/one_file_source.py,
// from the recipe checklib/one_header.cpp (the build's single/checklib.h,
// installed as share/checklib/checklib.h); change those, not this file.
// It holds, in this order: these choices; the declarations of
// checklib/checklib.h, whose comments are the library's contracts; then
// every definition of the library, each part under the condition that
// chooses it: the platform layer (Windows where _WIN32 is defined, POSIX
// elsewhere), the 80-bit arithmetic (the x87 unit where long double is its
// 80-bit format, the software arithmetic elsewhere), the library's core,
// and the judge's protocol. #line markers name each line's source file, so
// that a compiler's message names it. CHECKLIB_VERSION_MAJOR, _MINOR and
// _PATCH, and CHECKLIB_VERSION (major * 10000 + minor * 100 + patch), at
// its top, give the library's version; the build defines the same for the
// programs that link the library.
//
// Macros, defined before the include or with -D:
//
//   CHECKLIB_PROTOCOL_ICPC     ICPC problem packages (Kattis, problemtools, DOMjudge)
//   CHECKLIB_PROTOCOL_CMS      CMS
//   CHECKLIB_PROTOCOL_EJUDGE   ejudge
//   CHECKLIB_PROTOCOL_NATIVE   the native protocol, also when none is defined
//       At most one of them: two are a compile-time error.
//
//   CHECKLIB_DECLARATIONS_ONLY
//   CHECKLIB_ALL_DEFINITIONS
//       A program whose checker is one source file needs neither: the
//       definitions come with the include, and the compiler generates code
//       only for those the program calls. A program of several units that
//       all include this header defines CHECKLIB_DECLARATIONS_ONLY in all of
//       them but one, the declarations alone, and CHECKLIB_ALL_DEFINITIONS
//       in that one, which holds every definition for the others' calls
//       (and alone needs the protocol's macro). Without it, the link fails
//       on a name that says so.
//
//   CHECKLIB_NO_GLOBAL_NAMES
//       The library's names stay in namespace checklib only (checklib::Real,
//       checklib::finishCheck); without it they are also global.
//
//   CHECKLIB_SOFTWARE_ARITHMETIC
//       The software arithmetic even where the x87 unit could serve; the
//       verdicts are the same bits either way.
//
// Names: the library's are in namespace checklib (its inner parts in
// checklib::internal) and its macros start with CHECKLIB_; the system
// headers that come in with the definitions (<windows.h> on Windows, lean
// and without its far, near, ERROR, IN, OUT, interface, DELETE and ABSOLUTE
// macros; the POSIX headers elsewhere) take their own names, which the
// guide lists. A keyword defined as a macro before the include, or a
// language before C++20, stops the header with one error that says so.
//
// On POSIX systems the definitions need 64-bit file offsets, set here when
// nothing has set them: include this header before any system header, or
// compile with -D_FILE_OFFSET_BITS=64, on 32-bit machines.
#pragma once

#if (defined(CHECKLIB_PROTOCOL_NATIVE) + defined(CHECKLIB_PROTOCOL_ICPC) + defined(CHECKLIB_PROTOCOL_CMS) + \
     defined(CHECKLIB_PROTOCOL_EJUDGE)) > 1
#error "checklib.h: more than one of CHECKLIB_PROTOCOL_NATIVE, _ICPC, _CMS and _EJUDGE is defined; a program speaks to one judge"
#define CHECKLIB_INTERNAL_REFUSED
#endif
#if !defined(CHECKLIB_PROTOCOL_ICPC) && !defined(CHECKLIB_PROTOCOL_CMS) && !defined(CHECKLIB_PROTOCOL_EJUDGE) && \
    !defined(CHECKLIB_PROTOCOL_NATIVE)
#define CHECKLIB_PROTOCOL_NATIVE
#endif

// The x87 unit where the compiler's long double is its 80-bit format and
// GNU inline assembly reaches the unit, as the library's build decides.
#if !defined(CHECKLIB_SOFTWARE_ARITHMETIC) && (defined(__GNUC__) || defined(__clang__)) &&             \
    (defined(__x86_64__) || defined(__i386__)) && defined(__LDBL_MANT_DIG__) && __LDBL_MANT_DIG__ == 64 && \
    defined(__LDBL_MAX_EXP__) && __LDBL_MAX_EXP__ == 16384
#define CHECKLIB_ARITHMETIC_X87 1
#else
#define CHECKLIB_ARITHMETIC_X87 0
#endif

#include "platform/file_offsets.h"

// CMS runs no input validators: with its macro a validator's start-up does
// not compile, and says why (the declaration below adds the default).
#if defined(CHECKLIB_PROTOCOL_CMS) && (defined(__GNUC__) || defined(__clang__))
#include <cstddef>
#include <string_view>
namespace checklib {
__attribute__((error("CMS runs no input validators: build the validator with CHECKLIB_PROTOCOL_ICPC, "
                     "CHECKLIB_PROTOCOL_EJUDGE or the native protocol"))) void
startValidating(int argc, char** argv, std::size_t (*options)(std::size_t count, const std::string_view* arguments));
}  // namespace checklib
#endif

// Only the ICPC judges run passes: elsewhere a multi-pass call does not
// compile, and says why.
#if !defined(CHECKLIB_PROTOCOL_ICPC) && (defined(__GNUC__) || defined(__clang__))
namespace checklib {
class TestWriter;
__attribute__((error("only the ICPC judges run multi-pass problems: build with CHECKLIB_PROTOCOL_ICPC"))) int
currentPass();
__attribute__((error("only the ICPC judges run multi-pass problems: build with CHECKLIB_PROTOCOL_ICPC"))) TestWriter&
nextPassInput();
}  // namespace checklib
#endif

// CMS and ejudge run no answer validators: with their macros an answer
// validator's start-up does not compile, and says why.
#if (defined(CHECKLIB_PROTOCOL_CMS) || defined(CHECKLIB_PROTOCOL_EJUDGE)) && (defined(__GNUC__) || defined(__clang__))
#include <cstddef>
#include <string_view>
namespace checklib {
__attribute__((error("only the ICPC judges' tools run answer validators: build the answer validator with "
                     "CHECKLIB_PROTOCOL_ICPC or the native protocol"))) void
startValidatingAnswer(int argc, char** argv,
                      std::size_t (*options)(std::size_t count, const std::string_view* arguments));
}  // namespace checklib
#endif
