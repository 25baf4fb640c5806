// The recipe of the one header, checklib.h: every part of the library in
// the order the header holds it, each under the condition that chooses it.
// tools/one_file_source.py writes the header from this file alone: each of
// the project's files that it includes is written out where it is first
// included, once, and the headers that parts under different conditions
// share are included here ahead of those parts. Compiled as it stands, with
// the project's root on the include path and a protocol's macro, it is the
// whole library as one unit.
#include "checklib/one_header_choices.h"
#include "checklib/checklib.h"

// A unit of declarations only names a symbol that only a unit with all the
// definitions defines, so that without one the linker's message says the
// fix.
#if defined(CHECKLIB_DECLARATIONS_ONLY) && (defined(__GNUC__) || defined(__clang__))
extern "C" void checklib_units_of_declarations_only_need_CHECKLIB_ALL_DEFINITIONS_where_the_definitions_are();
namespace checklib::internal {
[[gnu::used]] static void (*const declarationsOnly)() =
    checklib_units_of_declarations_only_need_CHECKLIB_ALL_DEFINITIONS_where_the_definitions_are;
}  // namespace checklib::internal
#endif

// The library's definitions, in the one unit of a program that does not
// define CHECKLIB_DECLARATIONS_ONLY, once.
#if !defined(CHECKLIB_DECLARATIONS_ONLY) && !defined(CHECKLIB_ONE_HEADER_DEFINITIONS) && \
    !defined(CHECKLIB_INTERNAL_REFUSED)
#define CHECKLIB_ONE_HEADER_DEFINITIONS

// Where two units of a program both hold the definitions, the linker's
// first "multiple definition" names this one, which says the fix: a symbol
// of top-level assembly, which the compiler writes out ahead of the unit's
// functions and variables, whatever their order.
#if defined(__GNUC__) || defined(__clang__)
__asm__(".globl checklib_definitions_in_two_units_define_CHECKLIB_DECLARATIONS_ONLY_in_all_but_one\n"
        "checklib_definitions_in_two_units_define_CHECKLIB_DECLARATIONS_ONLY_in_all_but_one:\n");
#else
extern "C" void checklib_definitions_in_two_units_define_CHECKLIB_DECLARATIONS_ONLY_in_all_but_one() {}
#endif

// The header marks each function that the parts define CHECKLIB_INTERNAL_INLINE:
// inline, compiled only where the program calls it, unless the unit holds
// every definition for units of declarations only.
#if defined(CHECKLIB_ALL_DEFINITIONS)
#define CHECKLIB_INTERNAL_INLINE
extern "C" void checklib_units_of_declarations_only_need_CHECKLIB_ALL_DEFINITIONS_where_the_definitions_are() {}
#else
#define CHECKLIB_INTERNAL_INLINE inline
#endif
// A lambda in an inline function may capture a type of an anonymous
// namespace: the one unit holds them all.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wsubobject-linkage"
#endif

// The platform layer: one implementation per system, and what both share.
#include "platform/platform.h"
#include "platform/failure_reasons.h"
#include "platform/bulk_storage.h"
#if defined(_WIN32)
#include "platform/platform_windows.cpp"
#include "platform/command_line_windows.cpp"
#include "platform/console_windows.cpp"
#include "platform/files_windows.cpp"
#include "platform/buffers_windows.cpp"
#include "platform/windows_text.cpp"
#else
#include "platform/platform_posix.cpp"
#include "platform/command_line_posix.cpp"
#include "platform/console_posix.cpp"
#include "platform/files_posix.cpp"
#include "platform/buffers_posix.cpp"
#endif
#include "platform/code_page_866.cpp"
#include "platform/failure_reasons.cpp"

// The 80-bit arithmetic: the x87 unit where long double is its format, the
// software arithmetic elsewhere (one_header_choices.h).
#include "arithmetic/extended_bytes.cpp"
#include "arithmetic/software_extended.cpp"
#if CHECKLIB_ARITHMETIC_X87
#include "arithmetic/x87_unit.cpp"
#else
#include "arithmetic/software_in_use.cpp"
#endif

// The core: streams, tokens, numbers, texts, the one way out and the one
// start-up, and the start-up of each kind of program that the judge runs
// (protocols/judges.txt: every judge but CMS runs validators; native and
// ICPC answer validators, whose start-up shares the validator's).
#include "checklib/short_string.cpp"
#include "checklib/in_stream.cpp"
#include "checklib/tokens.cpp"
#include "checklib/long_tokens.cpp"
#include "checklib/strict_reading.cpp"
#include "checklib/sequences.cpp"
#include "checklib/try_reading.cpp"
#include "checklib/constraints.cpp"
#include "checklib/parameters.cpp"
#include "checklib/judge_flags.cpp"
#include "checklib/settlement.cpp"
#include "checklib/finish.cpp"
#include "checklib/verdict_choices.cpp"
#include "checklib/judge_texts.cpp"
#include "checklib/context.cpp"
#include "checklib/text_to_real.cpp"
#include "checklib/reals.cpp"
#include "checklib/real_arithmetic.cpp"
#include "checklib/number_text.cpp"
#include "checklib/run_state.cpp"
#include "checklib/usage_text.cpp"
#include "checklib/start_up.cpp"
#include "checklib/to_contestant.cpp"
#include "checklib/interactor_verdict.cpp"
#include "checklib/generation.cpp"
#include "checklib/generator_arguments.cpp"
#include "checklib/test_writer.cpp"
#include "checklib/random.cpp"
#include "checklib/random_structures.cpp"
#include "checklib/start_checking.cpp"
#include "checklib/start_interacting.cpp"
#if !defined(CHECKLIB_PROTOCOL_CMS)
#include "checklib/start_validating.cpp"
#endif
#if !defined(CHECKLIB_PROTOCOL_CMS) && !defined(CHECKLIB_PROTOCOL_EJUDGE)
#include "checklib/start_validating_answer.cpp"
#endif

// The judge's row: the native one, or one of the judges that read UTF-8
// with what they share.
#if defined(CHECKLIB_PROTOCOL_NATIVE)
#include "protocols/native/row.cpp"
#include "protocols/native/texts.cpp"
#else
#include "protocols/utf8_judge/english_texts.cpp"
#include "protocols/utf8_judge/verdict_line.cpp"
#include "protocols/utf8_judge/judge_text.cpp"
#include "protocols/utf8_judge/score_output.cpp"
#include "protocols/utf8_judge/fraction_text.cpp"
#if defined(CHECKLIB_PROTOCOL_ICPC)
#include "protocols/icpc/row.cpp"
#include "protocols/icpc/passes.cpp"
#elif defined(CHECKLIB_PROTOCOL_CMS)
#include "protocols/cms/row.cpp"
#elif defined(CHECKLIB_PROTOCOL_EJUDGE)
#include "protocols/ejudge/row.cpp"
#include "protocols/ejudge/scoring_settings.cpp"
#endif
#endif

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
#endif  // the library's definitions
