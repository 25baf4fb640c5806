// The checking library: one header for every program of a problem
// (checkers, input validators, interactors, generators) on every judge.
//
//     #include <checklib/checklib.h>
//
//     int main(int argc, char** argv) {
//         startChecking(argc, argv);
//         Real got = outputStream.readReal();
//         Real expected = answerStream.readReal();
//         if (realLess(realDistance(got, expected), textToReal("0.5").value)) finishCheck(Ok, "");
//         finishCheck(WrongAnswer, "too far");
//     }
//
// A run starts with its kind's start-up and has one way out, finishCheck
// (or finishPartialCredit), which reports the verdict and ends the process.
// Nothing here returns an error: a routine that finds one (a missing number
// in the contestant's output, a malformed jury answer) calls finishCheck
// itself, with the verdict that the stream's role gives (StreamRole). The
// readers allocate nothing, but for a token or line longer than the read
// buffer (readLongToken, readLongLine, readWord).
//
// The judge is chosen when the program is built, never in its source: by
// the library it links (checklib::checklib, the native protocol;
// checklib::icpc, checklib::cms, checklib::ejudge) or, with the one header,
// by CHECKLIB_PROTOCOL_ICPC, _CMS or _EJUDGE before the include. How each
// judge calls each kind of program, its exit codes, files and texts, are
// written once, in docs/judges.md, and so is each judge's set-up (the
// package layouts, problem.yaml, compile lines and serve.cfg: its section
// "Setting up each judge"); the texts quoted below are the native
// protocol's (code page 866), the other judges' are English. The guides:
// docs/README.md; building (C++20 or later): docs/building.md.
//
// Contents: what every kind shares (the verdict; comments and context;
// reals; files, character sets and streams), then each kind with its
// start-up (checkers, validators and answer validators, interactors,
// generators). The private
// parts come last.
#pragma once

// What keeps the header from compiling is said once, and then the whole
// header is skipped, so that no error inside it or the system's headers
// hides the cause: a language before C++20, or a keyword made a macro
// before the include (#define int long long).
#if defined(CHECKLIB_INTERNAL_REFUSED)
// Said already, by the one header's first lines.
#elif __cplusplus < 202002L && (!defined(_MSVC_LANG) || _MSVC_LANG < 202002L)
#error "checklib.h needs C++20 or later: compile with -std=c++20 or -std=gnu++20 (the CMake targets ask for it themselves)"
#define CHECKLIB_INTERNAL_REFUSED
#elif defined(int)
#error "checklib.h: int is a macro here (#define int ...): include checklib.h before the #define, or #undef int before the include"
#define CHECKLIB_INTERNAL_REFUSED
#elif defined(long) || defined(short) || defined(char) || defined(signed) || defined(unsigned) || defined(bool) || \
    defined(float) || defined(double) || defined(void) || defined(auto) || defined(const) || defined(static) ||  \
    defined(inline) || defined(return) || defined(true) || defined(false)
#error "checklib.h: a keyword (long, short, char, signed, unsigned, bool, float, double, void, auto, const, static, inline, return, true or false) is a macro here: include checklib.h before the #define, or #undef it before the include"
#define CHECKLIB_INTERNAL_REFUSED
#endif

#if !defined(CHECKLIB_INTERNAL_REFUSED)

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

// Every name of the library is in namespace checklib. Unless the program
// defines CHECKLIB_NO_GLOBAL_NAMES before the include, the end of this
// header brings them all into the global namespace too (using namespace
// checklib), so that a program writes Real, Ok and inputStream as ever; with
// it, it writes checklib::Real, or declares only the names it wants (using
// checklib::Real;), and names of its own such as Ok or Real clash with
// nothing of the library. The library's inner parts are in
// checklib::internal, and its macros start with CHECKLIB_; the system
// headers that the one header brings in with its definitions, whose names
// a checker cannot take, are listed in docs/library.md, "Names".
namespace checklib {

// ---------------------------------------------------------------------------
// The verdict

// A signed 8-bit verdict code, for finishCheck. 3 and 4 are invalid and
// become Fail; 6 is partial credit without a number, 7 to 127 and every
// negative code partial credit with the number code - 6 (finishPartialCredit
// gives partial credit by points and checks them).
using Verdict = std::int8_t;
constexpr Verdict Ok = 0;
constexpr Verdict WrongAnswer = 1;
constexpr Verdict PresentationError = 2;
constexpr Verdict Fail = 5;
constexpr Verdict PartialCredit = 6;

// Reports the verdict and ends the process; never returns. An Ok with more
// than blanks left in the contestant's output becomes a PresentationError
// ("extra output"). The comment is cut at 255 bytes. A Fail (codes 3, 4, 5,
// or a verdict that could not be written whole) is the program's failure,
// never a contestant's verdict. What the program wrote to standard output
// through the C or C++ streams is flushed first. Native protocol: the
// verdict text and the comment on the console with the code's 8-bit
// pattern as the exit code, or with a result file its three lines and exit
// code 0 (docs/native-checker.md). Every judge's exit codes and files:
// docs/judges.md.
//
// Every checker, validator and interactor owes a verdict: once started, a
// run that ends without finishCheck or finishPartialCredit (a return from
// main, exit with any code) ends as a Fail, "Не вынесен вердикт" ("no
// verdict was given"), on every protocol. Where standard output carries the
// score, start-up keeps it for the score alone: what the program prints
// there itself goes where docs/judges.md says.
[[noreturn]] void finishCheck(Verdict code, std::string_view comment);

// Partial credit: points out of outOf, where 0 <= points <= outOf and
// 1 <= outOf, and outOf <= 121 in the native protocol (its verdict is one
// byte); on the judges' protocols any outOf an int holds. Anything else is
// a Fail, "Неверное число баллов <points> / <outOf>" ("invalid points
// <points> / <outOf>"). Unlike an Ok, what is left in the contestant's
// output is not looked at. Native protocol: finishCheck with the code
// 6 + points ("PC" and the points, 0 points showing no number, then
// " Частично верный ответ"). The judges' scores: docs/judges.md, "Scores"
// (on an ICPC judge 0 points are a wrong answer, and setScoreForm chooses
// the score's form). On a scoring problem a checker ends every path here,
// full points included: finishCheck gives a judge no score, or the whole
// or none.
[[noreturn]] void finishPartialCredit(int points, int outOf, std::string_view comment);

// The message for the contestant, apart from the comment, which is the
// staff's reason: a checker's or an interactor's verdict shows it where the
// judge shows a text to the contestant, whatever the verdict, but for a
// Fail (a failure is the staff's alone). It must give away nothing of the
// answer. The text is copied (its first 255 bytes) and stays until the next
// setTeamMessage; setTeamMessage("") takes it back. None is set at start;
// no context is put before it. It is made safe on its way out, as every
// judge text is (docs/judges.md, "The verdict line on ICPC, CMS and
// ejudge"), so whatever it holds it stays one line that the judge takes
// (on CMS, no character that fails the evaluation). ICPC: teammessage.txt
// in the feedback dir, only when one is set; CMS: standard error's first
// line, in place of translate:success, translate:partial or translate:wrong;
// ejudge: a line of its own after the verdict line on standard error (the
// testing protocol, which contestants see only where the contest's
// settings show it); native: not shown (the console and the result file
// are the staff's). A validator has no contestant: its message is not
// shown.
void setTeamMessage(std::string_view text);

// The form in which an ICPC judge gets the score of finishPartialCredit(p,
// q, c) with 0 < p; 0 points there are a wrong answer (exit 43, no score),
// whatever the form. Fraction (the default): p / q in score.txt, as a plain
// decimal ("0.4", "1.0"), so that a test weighs at most 1, as its outcome
// does on CMS; Points: p itself in score.txt; Multiplier: p / q in
// score_multiplier.txt, for the 2025-09 format, where a test's score is its
// share of its group's max_score. The other judges have one form each, and
// this choice changes nothing there. The table of each judge's score:
// docs/judges.md, "Scores".
enum class ScoreForm : std::uint8_t { Fraction, Points, Multiplier };
void setScoreForm(ScoreForm form);

// ---------------------------------------------------------------------------
// Comments and context

constexpr std::size_t ShortStringCapacity = 255;

// A byte string of 0 to 255 bytes that carries its length (bytes is not
// zero-terminated). Appending past 255 bytes keeps the first 255. It
// converts to std::string_view (so it can be passed as a comment), a view
// that is valid while the ShortString lives.
struct ShortString {
    std::uint8_t length = 0;
    char bytes[ShortStringCapacity];

    ShortString() = default;
    ShortString(std::string_view text) { append(text); }
    ShortString& append(std::string_view text);
    ShortString& append(char c);
    std::string_view view() const { return {bytes, length}; }
    operator std::string_view() const { return view(); }
};

// A comment made of its parts in order, cut at 255 bytes: texts
// (std::string_view, std::string, ShortString, string literals, a non-null
// const char*), integers of any type (in decimal, as integerToText writes
// them; int8_t and uint8_t too) and Reals (realToText with 17 digits); a char
// is one byte. bool, enumerations and floating-point values do not compile
// (their text would differ between machines or mean nothing).
//
//     finishCheck(WrongAnswer, commentOf("line ", line, ": expected ", expected, ", found ", got));
template <typename... Parts>
ShortString commentOf(const Parts&... parts);

// Appends bytes taken from a file (a contestant's token, say) to a comment
// in the form the judge shows them, so that whatever they hold the verdict
// stays one plain line and each byte is shown once: on the native protocol
// printable ASCII and escapes (\xNN, \t, \\ ...), on the others the bytes as
// they are, since those make every comment safe on its way out
// (docs/judges.md has both rules). Cut at 255 bytes like every append.
// (The library's own readers quote a token as it is: the native protocol's
// fixed texts always have.)
void appendShownBytes(ShortString& text, std::string_view bytes);

// Where the check is, such as "test case 3", said once for all that follows:
// while a context is set, the comment of every finishCheck and
// finishPartialCredit, and so of every reading error, becomes the context,
// ": " and the comment (the context alone for an empty comment), cut at 255
// bytes as a whole. A Fail in the input or answer file thus reads
// "test case 3: <message> (<name>)", and a long context leaves less room:
// what does not fit is lost from the end, the name first. The texts that
// the library puts in place of the comment (extra output, an invalid
// verdict code, a result file that cannot be written) speak of the whole
// run and carry none. The text is copied (its first 255 bytes); a context
// stays until the next setContext, and setContext("") or clearContext()
// clears it. None is set at start.
void setContext(std::string_view text);
void clearContext();

// The context set now; empty when none is. Valid until it changes.
std::string_view currentContext();

// Sets the context for a scope and gives back the one before at its end:
//
//     for (std::int64_t t = 1; t <= tests; ++t) {
//         ScopedContext context(commentOf("test case ", t));
//         ...  // every error here begins "test case <t>: "
//     }
class ScopedContext {
public:
    explicit ScopedContext(std::string_view text) : previous_(currentContext()) { setContext(text); }
    ~ScopedContext() { setContext(previous_.view()); }
    ScopedContext(const ScopedContext&) = delete;
    ScopedContext& operator=(const ScopedContext&) = delete;

private:
    ShortString previous_;
};

// ---------------------------------------------------------------------------
// Reals

// An 80-bit extended real: a 64-bit significand with an explicit integer
// bit, and the sign with a 15-bit exponent biased by 16383. Arithmetic on it
// rounds to nearest, ties to even, at 64-bit precision, and gives the same
// bits on every machine.
struct Real {
    std::uint64_t significand = 0;
    std::uint16_t signExponent = 0;
};

// The result of textToReal: errorPosition 0 for success; otherwise value is
// 0 and errorPosition is 1 plus the number of characters taken.
struct Conversion {
    Real value;
    std::uint16_t errorPosition = 0;
};

// Converts the whole text to an extended real: optional leading spaces,
// sign, digits, point, digits, and an exponent of E or e, a sign, and
// decimal digits or $ and hexadecimal digits (a 32-bit two's complement
// pattern), whose value must lie within -4998..4998. Every step rounds to
// nearest at 64-bit precision; underflow gives a denormal or zero. Error
// positions: a syntax error, at the first character that does not fit (one
// past the end when the text stops early); an exponent out of range or a
// pattern of more than 32 significant bits, just past the exponent's last
// digit; an overflowing value, one past the end. Only the first
// MaxTokenLength characters are looked at, so a longer text fails at 256 at
// the latest. The caller's floating-point settings are restored and the
// flags cleared.
Conversion textToReal(std::string_view text);

// The integer as a real, exactly (every 64-bit integer fits).
Real realFromInteger(std::int64_t value);

// The unsigned integer as a real, exactly.
Real realFromUnsigned(std::uint64_t value);

// The one NaN that the arithmetic below gives: positive, quiet, no payload
// (ten bytes, lowest first: 00 00 00 00 00 00 00 C0 FF 7F).
constexpr Real RealNaN{0xC000000000000000, 0x7FFF};

// Arithmetic on reals. Each operation rounds its exact result once to
// nearest, ties to even, at 64-bit precision, in the 80-bit exponent range:
// beyond the largest finite value (about 1.19e4932) the result is an
// infinity; below the smallest normal value (2^-16382, about 3.36e-4932) it
// is a denormal or zero, the exact result rounded once at the denormal's
// precision (gradual underflow, as the x87 unit gives it with precision
// control at 64 bits and underflow masked), down to 2^-16445. x - x is +0,
// -0 + -0 is -0, x / 0 is an infinity for x other than 0 and a NaN.
// inf - inf, 0 * inf, 0 / 0, inf / inf, the square root of a value below
// -0, and every operation with a NaN operand or one whose bits are no value
// (an integer bit clear under a nonzero exponent) give RealNaN. The same bits on
// every machine, whatever the caller's floating-point settings, which stay
// as they were. Like the compiler's own floating-point arithmetic, these
// may leave the processor's exception flags raised (inexact, overflow), but
// never pending under an exception that the caller has unmasked.
Real operator+(Real a, Real b);
Real operator-(Real a, Real b);
Real operator*(Real a, Real b);
Real operator/(Real a, Real b);
inline Real& operator+=(Real& a, Real b) { return a = a + b; }
inline Real& operator-=(Real& a, Real b) { return a = a - b; }
inline Real& operator*=(Real& a, Real b) { return a = a * b; }
inline Real& operator/=(Real& a, Real b) { return a = a / b; }

// The square root, rounded as above; the root of -0 is -0, of infinity
// infinity.
Real realSqrt(Real a);

// -a: the sign flipped, exact; a NaN gives RealNaN.
constexpr Real operator-(Real a) {
    if ((a.signExponent & 0x7FFF) == 0x7FFF && a.significand != 0x8000000000000000) return RealNaN;
    return Real{a.significand, static_cast<std::uint16_t>(a.signExponent ^ 0x8000)};
}

// Comparison by value: -0 == +0; a NaN, like bits that are no value, is
// unordered with everything, itself included (<, <=, >, >= and == false,
// != true; <=> gives std::partial_ordering::unordered).
std::partial_ordering operator<=>(Real a, Real b);
bool operator==(Real a, Real b);

// The double as a real, exactly (every double is one); a NaN gives RealNaN.
Real realFromDouble(double value);

// The real rounded to the nearest double, ties to even: beyond the largest
// finite double an infinity; below the smallest normal double (2^-1022) a
// double denormal or zero, the value rounded once at the denormal's
// precision. A NaN gives the positive quiet NaN of no payload (bits
// 0x7FF8000000000000).
double realToDouble(Real value);

// A real constant written as a decimal literal with the suffix _real
// (1e-6_real, 0.5_real, 3_real, 1'000.25_real), converted by the compiler:
// the literal's exact value rounded to nearest, ties to even, at 64-bit
// precision, a denormal or zero below the normal range. -1e-6_real is the
// negated constant, also a constant. A value beyond the largest finite
// real, more than 800 significant digits, or a hexadecimal, octal or binary
// literal does not compile. textToReal gives the same bits for the same
// text when the text has at most 19 digits and its value is those digits
// times 10^k with -27 <= k <= 27; beyond that its rounded steps may end a
// unit in the last place away from the nearest value.
consteval Real operator""_real(const char* literal);

// |a - b| from one extended subtraction rounded to nearest; a difference
// beyond the largest finite value is infinity.
Real realDistance(Real a, Real b);

// a < b; false when the two are unordered (a NaN).
bool realLess(Real a, Real b);

// Whether got lies within the tolerance of expected: |got - expected| <=
// absolute, or |got - expected| <= relative * |expected| (relative to the
// expected value only). The difference and the product are each one extended
// operation rounded to nearest, so a decimal boundary is decided by the
// values as read (1.000001 read lies more than 1e-6 read above 1, 2.000001
// less than it above 2); an infinite or NaN difference is never within, and
// a NaN or infinite tolerance holds nothing (a finite relative tolerance
// whose bound overflows holds every finite difference). Pass zero for a
// tolerance not used (a zero tolerance still holds an equal value).
bool realWithin(Real got, Real expected, Real absolute, Real relative);

// The decimal text of the real with the given number of significant digits
// (1 to 21; others are taken as the nearest of them), correctly rounded from
// the exact binary value, ties to even: plain notation when the rounded
// value's decimal exponent lies from -5 to digits - 1 ("0.00001", "123.5",
// "10000000000000000" at 17 digits), otherwise scientific with the exponent's
// sign and no leading zeros ("1e-6", "1.5e+100", "-2e-4951"); trailing zeros
// dropped; "-0", "inf", "-inf", "nan". 21 digits tell any two reals apart;
// 17 keep a comment short (0.1 read from text shows as "0.1"). The same
// bytes on every machine.
ShortString realToText(Real value, int significantDigits = 17);

// The decimal text of an integer: minimal digits, a minus sign when negative.
ShortString integerToText(std::int64_t value);

// ---------------------------------------------------------------------------
// Files, character sets and streams

// A file name as the command line gave it. bytes is the name as text (code
// page 866 where names are not plain bytes), not necessarily zero-terminated;
// native is the system's own zero-terminated form for opening, or null when
// the bytes are that form.
struct FileName {
    const char* bytes = "";
    std::size_t length = 0;
    const void* native = nullptr;

    std::string_view view() const { return {bytes, length}; }
};

// A name made from a zero-terminated byte string, which must outlive it.
FileName fileNameOf(const char* zeroTerminated);

// The name of the result file; empty means that the verdict goes to the
// console. Set by start-up, emptied by finishCheck on any failure.
extern FileName resultFileName;

// A set over the 256 byte values; membership is one lookup. A set of at most
// ListCapacity members also lists them, so that a long run of members can be
// passed over by comparing many bytes with each member at once.
class CharSet {
public:
    static constexpr int ListCapacity = 4;

    constexpr CharSet() : member_{}, list_{} {}
    constexpr CharSet(std::initializer_list<unsigned char> members) : member_{}, list_{} {
        for (unsigned char c : members) {
            if (member_[c]) continue;
            member_[c] = true;
            if (count_ < ListCapacity) list_[count_] = c;
            ++count_;
        }
    }
    constexpr bool contains(unsigned char c) const { return member_[c]; }

    // The number of listed members: all of them, or 0 for a larger set.
    constexpr int listedCount() const { return count_ <= ListCapacity ? count_ : 0; }
    constexpr unsigned char listed(int i) const { return list_[i]; }

private:
    bool member_[256];
    unsigned char list_[ListCapacity];
    int count_ = 0;
};

// Tab, line feed, carriage return and space; nothing else is a blank.
constexpr CharSet Blanks{9, 10, 13, 32};

// --- Names of values read, for the readers of validators

// The caller's place in its source, taken where a ValueName is made (a
// default argument is evaluated at the call).
#if defined(__GNUC__) || defined(__clang__) || (defined(_MSC_VER) && _MSC_VER >= 1926)
#define CHECKLIB_CALLER_FILE __builtin_FILE()
#define CHECKLIB_CALLER_LINE __builtin_LINE()
#else
#define CHECKLIB_CALLER_FILE ""
#define CHECKLIB_CALLER_LINE 0
#endif

// What a read of a validator is called: in its messages ("n: 0 is not in
// 1..100000", "element 5 of a: ...") and in the bounds reached that it
// records (startValidating, --constraints_file). A string converts to one,
// so a name is passed as it is: readInteger(1, 100000, "n"). Without a
// name the read is known by its place in the source, "main.cpp:14", and its
// messages stay as they are. A name holds no blanks (they are written as
// "_" in the constraints file). While bounds are recorded a name is found
// again by where its text lies: give a name as a literal, or a text that
// stays as it is while the program runs (one rewritten in place with other
// bytes would count as the name it held first).
struct ValueName {
    std::string_view text;
    const char* file = "";
    int line = 0;

    constexpr ValueName(std::string_view name = {}, const char* callerFile = CHECKLIB_CALLER_FILE,
                        int callerLine = CHECKLIB_CALLER_LINE)
        : text(name), file(callerFile), line(callerLine) {}
    constexpr ValueName(const char* name, const char* callerFile = CHECKLIB_CALLER_FILE,
                        int callerLine = CHECKLIB_CALLER_LINE)
        : text(name), file(callerFile), line(callerLine) {}
};

// What a sequence's elements must also satisfy (readIntegers, readReals).
enum class Order : std::uint8_t {
    Any,
    Distinct,       // no value twice
    NonDecreasing,  // each at least the one before
    Increasing,     // each greater than the one before
};

// What went wrong in a read that does not end the run (tryReadReal and
// the others): nothing, no token before the end, a token of the wrong form,
// a value outside the bounds, a token longer than MaxTokenLength.
enum class ReadFault : std::uint8_t { None, Missing, Malformed, OutOfRange, TooLong };

// The outcome of such a read: the value when fault is None; token is the
// token as found (its first MaxTokenLength bytes), empty when Missing.
template <typename Value>
struct TryRead {
    Value value{};
    ReadFault fault = ReadFault::None;
    ShortString token;

    explicit operator bool() const { return fault == ReadFault::None; }
};

// The part a file plays in the check. An error found in the contestant's
// output (OutputRole) keeps the reader's verdict, a PresentationError for a
// missing or malformed token; in the input and answer files every error is a
// Fail with " (", the file's name and ")" appended to the comment.
using StreamRole = std::uint8_t;
constexpr StreamRole InputRole = 0;
constexpr StreamRole OutputRole = 1;
constexpr StreamRole AnswerRole = 2;

// Held in cur once a stream has reached its end. A stream ends at the first
// byte 26 of its file, so no character taken from a file is ever 26 (unless
// the stream reads to its physical end: InStream::readToPhysicalEnd).
constexpr unsigned char EndMarker = 26;

// When true, asking a stream at its end for its character yields EndMarker
// instead of ending the run with Fail. False at start; the library never
// changes it.
extern bool allowReadAtEnd;

// The longest token readToken collects, and the longest line readLine does.
constexpr std::size_t MaxTokenLength = 255;

// One input file with a one-character look-ahead, cur. The three streams
// inputStream, outputStream and answerStream are opened by start-up; a
// checker only reads them.
namespace checklib_detail {
// Picks the constructor of the library's own three streams.
struct LibraryStream {};
}  // namespace checklib_detail

class InStream {
public:
    InStream() = default;
    // The library's own streams: every byte zero (the name's bytes null),
    // so that they are laid down with the program's zeroed memory and no
    // code runs for them at start-up. Start-up opens them before they are
    // read; reading one never opened fails as a file that cannot be read.
    constexpr explicit InStream(checklib_detail::LibraryStream)
        : name{nullptr, 0, nullptr}, handle_(0), endsAtByte26_(false), buffer_{} {}

    FileName name;           // as passed to open; used in messages
    StreamRole role = InputRole;
    unsigned char cur = 0;   // the next character not passed yet, or EndMarker (atEnd
                             // tells the two apart where 26 is a character)
    bool opened = false;
    std::int64_t size = 0;   // the file's length in bytes (every byte, 26 and after
                             // included); 0 when the open failed, -1 for a pipe

    // --- Reading

    // Every failure of a reader below is routed by the role (see
    // StreamRole): the verdict named there for the output file, Fail with
    // the file's name for the others.

    // Skips blanks and reads one real number: the token up to the next blank
    // or the end (which stays current), in textToReal's syntax. At the end:
    // PresentationError, "Неожиданный конец файла, ожидалось вещественное
    // число"; a malformed number: PresentationError, "Вместо "<token>"
    // ожидалось вещественное число"; a token longer than MaxTokenLength:
    // PresentationError, "Слишком длинная строка во входном файле" (on the
    // other judges a number may be of any length: docs/judges.md).
    Real readReal();

    // Skips blanks and reads one integer exactly (64-bit): the token up to
    // the next blank or the end (which stays current) must be an optional +
    // or - and then decimal digits, leading zeros allowed. At the end:
    // PresentationError, "Неожиданный конец файла, ожидалось целое число";
    // not an integer or beyond 64 bits: "Вместо "<token>" ожидалось целое
    // число"; outside minimum..maximum: "Число <token> вне промежутка от
    // <minimum> до <maximum>", the token as written; a token longer than
    // MaxTokenLength: "Слишком длинная строка во входном файле". On the
    // other judges an integer may be of any length and is judged by its
    // value (docs/judges.md): one beyond 64 bits is outside the range
    // ("number <token> is outside the range from <minimum> to <maximum>").
    //
    // On a stream read strictly (setStrict) it skips nothing and takes only
    // the canonical form: an optional - and decimal digits without a
    // leading zero ("0" alone), no +, no "-0", exact in 64 bits. Failures
    // there, at the token's first byte: "expected an integer, found
    // <token>"; "expected an integer without leading zeros, found "007"";
    // "<token> is not in <minimum>..<maximum>" (a value beyond 64 bits
    // too). With a name given, the text says which value it is: "n: 0 is
    // not in 1..100000". A refused token names the reason: ""+1" has a plus
    // sign", ""-0" is minus zero", ""007" has a leading zero".
    std::int64_t readInteger(std::int64_t minimum = INT64_MIN, std::int64_t maximum = INT64_MAX,
                             ValueName name = ValueName());

    // Passes over characters of skip, then collects characters up to one of
    // stop or the end, which stays current; at the end it is empty. More
    // than MaxTokenLength characters: PresentationError, "Слишком длинная
    // строка во входном файле". readToken(Blanks, Blanks) reads one word.
    ShortString readToken(const CharSet& skip, const CharSet& stop);

    // Reads the rest of the current line: its characters up to a line feed,
    // which is passed over, or up to the end. A carriage return that ends
    // the line (before the line feed or the end) is dropped and not counted;
    // any other is a character of the line. Blanks are kept. At the end
    // already (after the last line feed, say): PresentationError,
    // "Неожиданный конец файла, ожидалась строка"; more than MaxTokenLength
    // characters: "Слишком длинная строка во входном файле". On a stream
    // read strictly a line is read as readLongLine reads it there: a
    // carriage return is a byte of the line, and the line feed must come.
    ShortString readLine();

    // Tokens and lines of any length. Each returns a view of the bytes,
    // valid until this stream is read again (any reader, character or skip
    // call on it) or closed; reading another stream leaves it valid. The
    // bytes are not copied while they lie in the read buffer (or in the
    // memory of openMemory). One that reaches past the buffer's end is moved
    // to the buffer's start, or, when the buffer cannot hold it with the
    // byte after it, read on where the system maps the file into memory (a
    // file of its own, on systems that map files), or else moved into a
    // buffer of the stream's own, grown by doubling and kept until close
    // (on Linux a mapping of its own, which grows without copying and in
    // large pages where the system gives them to those that ask):
    // the only allocation of the readers, never made for a token (or a line
    // with its line end) shorter than the buffer. A
    // token or line that does not fit in memory: PresentationError,
    // "Слишком длинная строка в выходном файле" (the text names the
    // stream's file: "во входном файле" for the input, "в файле ответа" for
    // the answer, where the error is a Fail with the name, as ever). On a
    // closed stream both give an empty view and move nothing.

    // Passes over characters of skip, then collects characters up to one of
    // stop or the end, which stays current, as readToken does but without
    // its limit; at the end it is empty. readLongToken(Blanks, Blanks) reads
    // one word of any length.
    std::string_view readLongToken(const CharSet& skip, const CharSet& stop);

    // Reads the rest of the current line as readLine does (its line feed
    // passed over, a carriage return that ends it dropped, blanks kept), of
    // any length. At the end already: PresentationError, "Неожиданный конец
    // файла, ожидалась строка". On a stream read strictly every byte but the
    // line feed is the line's, a carriage return included, and a line
    // without its line feed fails: "expected a line end, found the end of
    // the file".
    std::string_view readLongLine();

    // --- Strict reading (validators)
    //
    // Readers for a file whose every byte is laid down, as a validator
    // reads a test's input: nothing is skipped before them. They work on
    // any stream; their failures name what was expected and what was found
    // (the found bytes as appendShownBytes shows them, or "the end of the
    // file") and are routed by the role as ever (the output file's verdict
    // is PresentationError), except on a validator's input, where they are
    // the verdict invalid (startValidating). On a stream read strictly the
    // text begins with where the bytes lie: "line 3, column 7: expected a
    // blank, found "\t"".

    // From now on the stream is read strictly: it reads to its physical end
    // (readToPhysicalEnd); lines and columns are counted from cur, 1-based,
    // in bytes, a line ending after each line feed (call it right after
    // opening, as startValidating does, and they are the file's own);
    // readInteger takes only the canonical form; readLongLine keeps a
    // carriage return as a byte of the line and needs the line feed. Every
    // failure of this stream's readers then carries the place of the byte
    // where it was found (a token's first byte; cur for the others). The
    // counting costs a pass over each block read, nothing per byte.
    void setStrict();
    bool strict() const { return strict_; }

    // Where a byte lies in the file: line and column, 1-based, in bytes.
    struct Place {
        std::int64_t line = 0;
        std::int64_t column = 0;
    };

    // The place of cur (one past the last byte at the end); {0, 0} on a
    // stream not read strictly. For an author's own message, taken before
    // reading what it speaks of:
    //     Place at = inputStream.place();  ...  commentOf("line ", at.line, ...)
    Place place();

    // The next byte is c; it is passed over. Otherwise: "expected <c>, found
    // <byte>", c named as "a blank" for 32, "a line end" for 10, "a tab" for
    // 9, else in quotes.
    void expectChar(char c);

    // The stream is at its end: on a stream read strictly the physical end
    // of the file, where a byte 26 is a byte like any other. Otherwise:
    // "expected the end of the file, found <byte>".
    void expectEnd();

    // A word: the longest run of bytes of allowed from cur on, of minLength
    // to maxLength bytes (no limit of 255: a word of 10^8 bytes is read in
    // one view), returned as a view valid until this stream is read again,
    // as readLongToken's; the byte after it stays current. Too short (an
    // empty run included): "expected a word of <min> to <max> bytes, found
    // <what stands there>"; too long: "word longer than <max> bytes" at its
    // first byte, with no more than maxLength + 1 bytes kept in memory.
    std::string_view readWord(const CharSet& allowed, std::size_t minLength, std::size_t maxLength,
                              ValueName name = ValueName());

    // A real number in plain decimals, strictly: an optional -, the
    // integer part (0 or digits without a leading zero), and, when
    // maxDigits > 0, a point and minDigits to maxDigits digits (with
    // minDigits 0 the point may be left out, never written without a digit
    // after it); no +, no exponent, no minus zero ("-0", "-0.00"), at most
    // MaxTokenLength bytes. Its exact decimal value must lie within
    // minimum..maximum, two plain decimals of the same form (a + allowed,
    // digits of any count), compared exactly: no rounding decides it
    // ("0.1000001" is above "0.1" however close). Returns the value as
    // textToReal rounds it. Failures: "expected a real number with <min>
    // to <max> digits after the point, found <token>"; "<token> is not in
    // <minimum>..<maximum>"; a malformed bound is a Fail of the program,
    // "malformed bound <text>".
    // A refused token names the reason: ""+1" has a plus sign", ""-0.0" is
    // minus zero", ""01" has a leading zero", "".5" has no digit before the
    // point", ""5." has no digit after the point", ""1e2" is not a plain
    // decimal" (an exponent right after the digits), ""1.2345" has 4 digits
    // after the point, at most 3 allowed".
    Real readReal(std::string_view minimum, std::string_view maximum, std::size_t minDigits,
                  std::size_t maxDigits, ValueName name = ValueName());

    // --- Sequences
    //
    // values.size() numbers in one call, with one separator byte between
    // them (' ' or '\n', or any other), read strictly as readInteger and
    // readReal read one, into the caller's values; nothing is read after
    // the last. The order is checked as they come. A failure names the
    // element, 1-based: "line 2, column 17: element 5 of a: 0 is not in
    // 1..100000"; "element 7 of p: 3 already appeared as element 2";
    // "element 4 of a: 3 is less than element 3, 5"; "element 4 of a: 5 is
    // not greater than element 3, 5". Beyond values, Distinct keeps a bitmap
    // of the range when it is at most 64 times the count, else a table of
    // two values per element; the others keep nothing.
    void readIntegers(std::span<std::int64_t> values, std::int64_t minimum, std::int64_t maximum, char separator,
                      Order order = Order::Any, ValueName name = ValueName());
    void readReals(std::span<Real> values, std::string_view minimum, std::string_view maximum,
                   std::size_t minDigits, std::size_t maxDigits, char separator, Order order = Order::Any,
                   ValueName name = ValueName());

    // A permutation of 1..values.size(), each value once, as readIntegers
    // reads it (a bitmap of one bit per element beside values).
    void readPermutation(std::span<std::int64_t> values, char separator, ValueName name = ValueName());

    // --- Reading that does not end the run
    //
    // For a checker that scores each case on its own: these skip blanks and
    // take the token up to the next blank or the end (of any length; the
    // stream is left after it, whatever it held), and tell the caller what
    // they found instead of ending the run. tryReadReal takes readReal's
    // syntax (textToReal), tryReadInteger readInteger's (an optional sign,
    // digits, 64 bits) and its bounds, tryReadToken any token. They read
    // this way on a stream read strictly too.
    TryRead<Real> tryReadReal();
    TryRead<std::int64_t> tryReadInteger(std::int64_t minimum = INT64_MIN, std::int64_t maximum = INT64_MAX);
    TryRead<ShortString> tryReadToken();

    // Skips blanks and tells whether the end is reached.
    bool atEndAfterBlanks() {
        skipChars(Blanks);
        return atEnd();
    }

    // --- Characters

    // At the end: cur is EndMarker, and, on a stream that reads to its
    // physical end, the file has no more bytes (there a cur of 26 may also
    // be a byte of the file).
    bool atEnd() const { return cur == EndMarker && (endsAtByte26_ || ended_); }

    // From now on the stream ends only where its file does: a byte 26 is a
    // character like any other (for a checker that compares every byte, or
    // a validator that must see the whole file). A stream that has already
    // ended at a byte 26 goes on from that byte, which becomes cur. Streams
    // start in the usual mode, ending at the first byte 26; nothing turns
    // this off again until the stream is opened anew.
    void readToPhysicalEnd();

    // False once readToPhysicalEnd was called on this stream since it was
    // opened.
    bool endsAtByte26() const { return endsAtByte26_; }

    // The current character. At the end: EndMarker when allowReadAtEnd,
    // otherwise Fail with "Чтение после конца файла".
    unsigned char currentChar() {
        if (atEnd()) return endChar();
        return cur;
    }

    // Moves past the current character and returns it; fails at the end as
    // currentChar does, and with "Ошибка чтения файла" on a failed read. On
    // a closed stream nothing moves.
    unsigned char nextChar() {
        unsigned char passed = currentChar();
        if (opened) {
            if ((next_ == limit_ && !refill()) || (*next_ == EndMarker && endsAtByte26_)) {
                endOfFile();
            } else {
                cur = *next_++;
            }
        }
        return passed;
    }

    // Passes over characters of the set; the first one outside it stays
    // current. A closed stream passes over nothing and keeps its cur.
    void skipChars(const CharSet& set);

    // cur becomes EndMarker when flag is true, a space when false.
    void setAtEnd(bool flag) {
        cur = flag ? EndMarker : ' ';
        ended_ = flag;
    }

    // The bytes after cur that are already read and not yet taken, up to
    // the end of the buffer, for a checker that scans long runs itself; a 26
    // among them is where the stream ends (unless it reads to its physical
    // end). Empty on a closed stream. While
    // the stream is open and not at its end, cur is the byte just before
    // them, so [buffered() - 1, bufferedEnd()) is cur and what follows it.
    const unsigned char* buffered() const { return opened ? next_ : limit_; }
    const unsigned char* bufferedEnd() const { return limit_; }

    // Moves past cur and then past the first count buffered bytes, none of
    // which may be 26 unless the stream reads to its physical end, as
    // count + 1 calls of nextChar would.
    void passBuffered(std::size_t count) {
        if (count > 0) {
            cur = next_[count - 1];
            next_ += count;
        }
        nextChar();
    }

    // --- Errors

    // Reports an error found in this stream and ends the run: the code and
    // message as they are for the output file, otherwise Fail with
    // " (", the name and ")" appended. Never returns.
    [[noreturn]] void streamFail(Verdict code, std::string_view message);

    // --- Opening and closing: done by start-up

    // Opens the file and reads its first character. A missing output file
    // ends the run with PresentationError, "Отсутствует файл " and the name;
    // a missing input or answer file gives a stream at its end. A file that
    // cannot also be opened for writing ends the run with Fail, as fileSizeOf
    // does; size is the length fileSizeOf gives, asked through the open
    // that reads the file.
    void open(const FileName& fileName, StreamRole fileRole);

    // The same with read access only: size comes from the open file itself,
    // and a file that may not be written is read like any other.
    void openReadOnly(const FileName& fileName, StreamRole fileRole);

    // Reads standard input (a file or a pipe, never seeked) as this stream;
    // shownName names it in messages. A standard input that was closed when
    // the process started (the platform then put the null device in its
    // place) ends the run with Fail, "Ошибка открытия файла " and shownName,
    // whatever the role: the judge has handed over nothing to read.
    void openStandardInput(const FileName& shownName, StreamRole fileRole);

    // Reads a file the system has opened already (a pipe, never seeked) as
    // this stream; shownName names it in messages. The handle is the
    // platform's and is closed with the stream.
    void openHandle(const FileName& shownName, StreamRole fileRole, std::intptr_t handle);

    // Reads bytes in memory, which must outlive the stream; size is their
    // count.
    void openMemory(const FileName& fileName, StreamRole fileRole, const unsigned char* bytes, std::size_t count);

    // Closes the file if it is open; touches no file otherwise.
    void close();

    // The read buffer's size in bytes. The project's tests build the
    // library with a buffer of a few bytes too (CHECKLIB_TEST_READ_BUFFER),
    // so that every reader meets the edge of a block everywhere.
#if defined(CHECKLIB_TEST_READ_BUFFER)
    static constexpr std::size_t BufferSize = CHECKLIB_TEST_READ_BUFFER;
#else
    static constexpr std::size_t BufferSize = 128 * 1024;
#endif

    // -----------------------------------------------------------------------
    // The private part: the buffered reader's state and its helpers, nothing
    // that a program calls.

private:
    unsigned char endChar();
    void endOfFile();
    bool refill();
    bool failedUnopened();
    void startReading(std::intptr_t handle);
    void openNamed(const FileName& fileName, StreamRole fileRole, bool sizeByReadWriteOpen);
    std::string_view collect(const CharSet& stop, bool passStop, bool& stopped);
    std::string_view collectMembers(const CharSet& allowed, std::size_t cap);
    void markPastRun(const CharSet& allowed, std::string_view run);
    std::int64_t readCanonicalInteger(std::int64_t minimum, std::int64_t maximum, const ValueName* name);
    std::int64_t readIntegerOtherwise(std::int64_t minimum, std::int64_t maximum, const ValueName* name);
    // readCanonicalInteger's way past its common case, readIntegerOtherwise,
    // set by what reads integers strictly (setStrict, the sequences): the
    // program that reads none holds none of its code.
    using IntegerReader = std::int64_t (*)(InStream& stream, std::int64_t minimum, std::int64_t maximum,
                                           const ValueName* name);
    static IntegerReader integerOtherwise_;
    static void readIntegersStrictly();
    // What only a stream read strictly does, set by setStrict, so that a
    // program that reads none so (a checker, an interactor) holds none of
    // its code: a failure at the byte where it was found, and the counting
    // of places.
    using StrictFailure = void (*)(InStream& stream, std::string_view message);
    static StrictFailure strictFailure_;
    // The places' counting as blocks are dropped (moveMarkTo).
    using MarkMover = void (*)(InStream& stream, const unsigned char* to, const unsigned char* movedTo);
    static MarkMover markMover_;
    Real readStrictReal(std::string_view minimum, std::string_view maximum, std::size_t minDigits,
                        std::size_t maxDigits, const ValueName* name, std::size_t* tokenLength = nullptr);
    Place placeAt(const unsigned char* byte);
    const unsigned char* curByte() const;
    [[noreturn]] void strictFail(const unsigned char* at, std::string_view message);
    void appendFoundAtCur(ShortString& message);
    // For a failure's message: reads on until the bytes shown from start
    // (a byte at or after cur) lie in memory in one piece, or no more come;
    // returns where start's byte lies now.
    const unsigned char* keepShown(const unsigned char* start);
    void moveMark(const unsigned char* to, const unsigned char* movedTo) {
        if (strict_) markMover_(*this, to, movedTo);
    }
    void moveMarkTo(const unsigned char* to, const unsigned char* movedTo);
    [[noreturn]] void failForMemory();
    const unsigned char* placeCur();
    bool keepAndRead(const unsigned char*& start, bool passingStop);
    void passPause() {
        if (paused_) nextChar();
    }
    const unsigned char* moveIntoOwn(const unsigned char* from, std::size_t count, std::size_t at,
                                     std::size_t capacity);

    // The buffered reader: [next_, limit_) holds bytes read and not yet
    // taken; a file is read BufferSize bytes at a time into buffer_.
    std::intptr_t handle_ = -1;
    const unsigned char* next_ = nullptr;
    const unsigned char* limit_ = nullptr;
    bool exhausted_ = false;   // no further block will come: the end, or a failed read
    bool readFailed_ = false;  // a block read failed (not the end of the file)
    bool endsAtByte26_ = true; // the usual mode; false after readToPhysicalEnd
    bool ended_ = false;       // the end is reached (cur is EndMarker)
    bool paused_ = false;      // cur is an interactor's pause, no byte of the file

    // Where [next_, limit_) lies: buffer_, the memory of openMemory, or
    // own_, the stream's own buffer of ownCapacity_ bytes (null until a
    // token or line longer than buffer_ needs it; freed by close).
    const unsigned char* first_ = nullptr;
    unsigned char* own_ = nullptr;
    std::size_t ownCapacity_ = 0;

    // A file whose run outgrows the read buffer may be mapped instead of
    // copied (mapped_, mappedLength_ bytes, unmapped by close); the kept
    // bytes are found in it just before the file's position.
    bool mapRest(const unsigned char*& start);
    const unsigned char* mapped_ = nullptr;
    std::int64_t mappedLength_ = 0;

    // Read strictly: the byte at mark_ lies at markPlace_; the line feeds
    // before it are counted as blocks are dropped or places asked for.
    bool strict_ = false;
    bool memoryFailed_ = false;  // the failure at hand is memory running out
    const unsigned char* mark_ = nullptr;
    Place markPlace_;

    // The value being read, for the failure's text: its name (null for
    // none) and, in a sequence, its element (0 for none).
    const ValueName* readName_ = nullptr;
    std::int64_t element_ = 0;
    void appendReadName(ShortString& text) const;
    void passSeparator(char separator) {
        if (cur == static_cast<unsigned char>(separator) && cur != EndMarker) {
            nextChar();
        } else {
            expectChar(separator);
        }
    }
    [[noreturn]] void failOnElement(std::size_t length, std::string_view message);

    // Last, so that the state above shares the object's first page. On a
    // line of 64 bytes: the system copies a block of a file several times
    // more slowly into a buffer that starts a few bytes past one (on x86,
    // from 1 to 31), and the sweeps over long runs load whole lines.
    alignas(64) unsigned char buffer_[BufferSize];
};

extern InStream inputStream;
extern InStream outputStream;
extern InStream answerStream;

// Whether the two texts are equal when ASCII letters are taken without
// their case: A to Z equal a to z; every other byte, those from 128 on
// included, equals only itself. Texts of different lengths are not equal.
constexpr bool equalIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// Opens the named file for reading and writing and returns its length; ends
// the run with Fail and "Ошибка открытия файла " and the name when it cannot.
std::int64_t fileSizeOf(const FileName& fileName);

// ---------------------------------------------------------------------------
// The kinds of program, each with its start-up
//
// Each start is the first call of main: the platform's initialisation
// (break handling, the console, the real arithmetic), then the judge's
// start-up for the kind, which takes the command line (each argument one
// name as the system hands it over) and opens the streams. A command line
// the judge does not give is a Fail with the usage text.

// A program's own options (a tolerance, a validator's flags): given the
// arguments left, from the first on (count of them), it returns how many of
// them form one option, or 0 when the first is none, which ends the
// options. It is asked again after each option while arguments that may be
// options are left: in a native checker while more than three are (count
// at least 4), so that the file names are never taken for one; in a
// validator while any are (count at least 1). It may end the run with Fail
// for a malformed option. Where each judge puts the options:
// docs/judges.md.
using OptionReader = std::size_t (*)(std::size_t count, const std::string_view* arguments);

// --- Named parameters, for any kind

// A program's parameters from its command line, for any kind of program
// (one validator serving every test group, a checker, a generator): pass
// takeParameters as the start-up's option reader, then ask for each
// parameter by name with its default.
//
//     startValidating(argc, argv, takeParameters);
//     std::int64_t maxN = parameter<std::int64_t>("max_n", 200000);
//     std::string_view group = parameter<std::string_view>("group", "");
//
// Forms: name=value, --name value, --name=value, and --name alone for a
// flag (true). In a name "-" and "_" are the same byte (max-n is max_n);
// --name takes the next argument as its value unless that begins with
// "--" or is a name=value (so a flag before a file name is written
// --name=true). takeParameters takes every argument of these forms (an argument
// with neither "=" nor a leading "--", such as a file name, ends the
// options) and keeps up to 64 of them; a parameter given twice is a Fail,
// "parameter max_n given twice".
std::size_t takeParameters(std::size_t count, const std::string_view* arguments);

// The parameter's value, or defaultValue when it was not given. Integers
// (any integral type but bool): decimal digits with an optional sign,
// within the type; bool: true, false, 1, 0 (a flag alone is true); Real:
// textToReal's syntax; std::string_view (also for a const char* default):
// the text as given, valid for the whole run. A malformed value is a Fail,
// "parameter max_n: "1e5" is not an integer". Ask for every parameter
// before reading: a parameter given that the program never asked for makes
// its way out a Fail, "unknown parameter max_m", whatever the verdict (a
// Fail keeps its own reason).
template <typename Value>
auto parameter(std::string_view name, Value defaultValue);

// --- Checkers

// A checker's start: opens inputStream (the test's input), outputStream
// (the contestant's output) and answerStream (the jury's answer). A checker
// without options passes none.
void startChecking(int argc, char** argv, OptionReader options = nullptr);

// Whether the judge wants the jury's answer read before the contestant's
// output, so that a broken answer file is a Fail whatever the output holds
// (judges take that for a broken problem, never a contestant's verdict):
// true on ICPC, CMS and ejudge; false on the native protocol, whose checkers
// read in the order they always have. A check that reads one value of each,
// like the project's checker, reads the answer's first when this is true.
bool juryAnswerFirst();

// The flags that ICPC judges add to a checker's or an interactor's own
// (output_validator_flags): case_sensitive, the contestant's output to be
// compared with regard to case, and space_change_sensitive, with regard to
// changes of white space (BAPCtools adds both when it checks each jury
// answer against itself). The start-up takes each wherever it stands among
// the flags: it is offered to the program's OptionReader first, and when
// the reader takes none (the reader of a check that has no use for it), the
// start-up takes it, so that neither is ever an unknown argument. These
// say whether the judge gave them, however they were taken; false on every
// other judge, which passes no such flag, and in every other kind of
// program. What they change is the check's to decide: a check that
// compares letters or white space honours them where it means to, as
// compare does.
bool caseSensitive();
bool spaceChangeSensitive();

// There is no start without the command line: the native start-up alone
// of earlier versions (startChecking()) needed the platform's
// initialisation that only the start above does, and so always failed with
// the usage text. A call of it stops the compilation here: call
// startChecking(argc, argv) from main.
void startChecking() = delete;

// --- Validators

// An input validator's start: opens inputStream on the input to validate
// and reads it strictly (InStream::setStrict); outputStream and answerStream
// stay closed. From then on, finishCheck(Ok, ...) means valid once the
// input has been read to its physical end (else it is invalid, "expected
// the end of the file, found ..." where the reading stopped); WrongAnswer
// and PresentationError mean invalid, as does every failure of a reader on
// inputStream but a read error; Fail, the invalid codes and partial credit
// are a failure of the validator. An argument that the options do not take
// is handled as the judge does (docs/judges.md). The native and ICPC
// start-ups also take `--constraints_file <path>` (as BAPCtools passes
// it): a valid run then writes there, per name (ValueName), the smallest
// and largest value read and whether each bound was reached
// (docs/validators.md has the lines; checklib-constraints merges a test
// set's files); without it nothing is recorded or written. CMS runs no input
// validators: the CMS library lacks this, and with CHECKLIB_PROTOCOL_CMS a
// call of it does not compile.
void startValidating(int argc, char** argv, OptionReader options = nullptr);

// An answer validator's start: it checks a test's jury answer against the
// test's input, as the ICPC judges' tools run it (2025-09
// answer_validators/, BAPCtools): `answer_validator <input> [flags] <
// answer`; natively `answer-validator [options] <input file> [<answer
// file>]`, the answer on standard input without its name. inputStream is
// the test's input, read as a checker reads it (a fault in it is a Fail);
// answerStream the jury's answer, read strictly as startValidating reads
// its input, whose faults are the verdict "invalid"; outputStream stays
// closed. Verdicts, options and --constraints_file as startValidating's:
// finishCheck(Ok, ...) is valid once the answer has been read to its
// physical end, WrongAnswer and PresentationError invalid, Fail a failure
// of the validator; exit 42, 43, 1 on ICPC and 0, 2, 5 natively. CMS and
// ejudge run no answer validators: their libraries lack this, and with
// their macros a call of it does not compile.
void startValidatingAnswer(int argc, char** argv, OptionReader options = nullptr);

// --- Interactors

// An interactor's start. An interactor talks with the contestant's program
// while it runs: inputStream is the test's input, answerStream the jury's
// answer where the judge gives one (else a stream at its end), and
// outputStream the contestant's output, read as it arrives with every
// reader and the output role's verdicts; it writes with toContestant and
// ends with finishCheck or finishPartialCredit as a checker does. A reader
// never waits for more than the reply it reads: one that has passed a line
// end (readLine, a number at the end of its line) takes the next byte only
// when the interactor reads on, so before that cur may be a blank that
// stands for what is still to come (no byte of the output; the readers pass
// over it, a character-level reader sees one blank). Options are read on
// ICPC alone. How each judge connects the two programs: docs/judges.md.
void startInteracting(int argc, char** argv, OptionReader options = nullptr);

// The bytes to the contestant's program. They are kept in a buffer of the
// library and written before every read that waits for the contestant's
// output and at every way out, so that no dialogue can stall on a missing
// flush. Where standard output is the contestant's input (every judge but
// CMS) they share the C stream's buffer with what the interactor prints
// there itself (printf, std::cout), so the contestant reads all of it in
// the order it was written; only std::cout after
// std::ios::sync_with_stdio(false) keeps a buffer of its own, to be flushed
// (std::flush) before the next toContestant or printf. A write that fails (the
// contestant has closed its input or ended) is no failure and ends nothing:
// it is remembered, nothing more is sent, and the dialogue goes on to the
// verdict; the next read meets the end of the contestant's output. Outside
// an interactor the text is dropped.
void toContestant(std::string_view text);

// True once a write to the contestant's program has failed: it has closed
// its input.
bool contestantInputClosed();

// Several contestant processes: a CMS Communication task with
// num_processes above 1 starts the contestant's program that many times,
// each with a pair of FIFOs of its own (and its index, from 0, as its last
// argument). contestantCount() is their number, 1 on every other judge;
// process i (0 to contestantCount() - 1) is written to with
// toContestant(i, text), read as fromContestant(i) (an InStream read as
// outputStream is, with the output role's verdicts) and asked after with
// contestantInputClosed(i). Process 0 is the one of the calls above:
// fromContestant(0) is outputStream, toContestant(text) is
// toContestant(0, text). What is kept for any process is written out
// before every read that waits for one of them, and at the verdict every
// process's input is closed and "extra output" looked for in each. At most
// MostContestants processes (more FIFOs on the command line: a Fail); a
// process number out of range is a Fail.
constexpr int MostContestants = 16;
int contestantCount();
void toContestant(int process, std::string_view text);
InStream& fromContestant(int process);
bool contestantInputClosed(int process);

// The verdict of an interactor: finishCheck and finishPartialCredit as in a
// checker. What the interactor wrote goes out first and the contestant's
// input is closed. "Extra output" (an Ok become a PresentationError) means
// bytes other than blanks that the contestant sent after the last reply the
// interactor read: its output is read on only while it comes, at most
// 100 ms of silence and 1 s in all, so a contestant that stays silent or
// sleeps is not waited for.

// --- Multi-pass problems (ICPC judges)
//
// On a multi-pass problem (legacy `validation: custom multi-pass`, 2023-07
// `type: multi-pass`) the judge runs the contestant's program again, up to
// `limits: validation_passes` times (2 unless set), while the checker or
// interactor asks for another pass: it writes the next pass's input and
// accepts. The next pass gets that file as its input (the answer stays the
// test's); every other file of the feedback dir is kept between passes, and
// judgemessage.txt gathers each pass's line. The last pass gives the
// verdict. docs/interactors.md has an example, docs/judges.md the set-up.
//
//     startInteracting(argc, argv);
//     if (currentPass() == 1) {
//         ...
//         nextPassInput().writeLine(word);   // pass 2's input
//         finishCheck(Ok, "pass 1");
//     }
//
// These are the ICPC protocol's alone: the native, CMS and ejudge libraries
// lack them, and with their macros a call does not compile (the judges run
// no passes). Both serve a checker or an interactor after its start-up;
// elsewhere (an input validator, a generator) they end the run with Fail.

class TestWriter;

// The pass this run is, 1 for the first: the number that the pass before
// left in checklib_pass.txt, the library's file in the feedback dir, or 1
// without one. A file that holds anything but a number from 2 to
// 2147483647 (and a line feed), or that cannot be read, ends the run with
// Fail.
int currentPass();

// The writer of the next pass's input, nextpass.in in the feedback dir,
// created by the first call (an input written with nothing is an empty
// file); it writes as testOutput does, into a buffer of its own. The
// request holds only when the run ends with an accept, finishCheck(Ok,
// ...) with no extra output: then the buffer is written out and
// checklib_pass.txt made to hold the next pass's number, and the judge runs
// the pass. Every other way out, partial credit and a wrong answer
// included, removes nextpass.in (the judges read it after an accept alone,
// and problemtools takes one left beside a rejection for a judge error):
// the test then ends with that verdict, so a pass may start the next one's
// input and still reject. A write that fails is a Fail. Ask for no more
// passes than the problem's validation_passes: the judge takes a request
// in the last pass for a judge error.
TestWriter& nextPassInput();

// ejudge runs the problem's checker (check_cmd) on the interactor's output
// file once the interactor has exited 0; the file holds the interactor's
// verdict line. A checker started by startChecking that calls this gives
// that verdict as its own: "accepted" an Ok, "partial credit, points p of
// q" finishPartialCredit(p, q), "wrong answer" and "presentation error"
// theirs, each with the interactor's comment; so on a scoring problem
// (scoring_checker = 1) the test's score is the interactor's points scaled
// to it (the interactor exits 0 for partial credit where the problem's
// interactor_env puts EJUDGE_SCORING_CHECKER=1 in its environment, else
// only for full points). A file that holds no such line is a Fail. Never
// returns.
[[noreturn]] void finishWithInteractorVerdict();

// --- Generators

// A generator writes one test to standard output, made from its arguments
// alone, so that the same arguments give the same bytes on every machine,
// compiler and standard library, today and in years (docs/generators.md
// defines every draw exactly):
//
//     int main(int argc, char** argv) {
//         startGenerating(argc, argv);                  // gen <seed> n=<n>
//         std::int64_t n = integerArgument("n", 10, 1, 100000);
//         testOutput.writeLine(n);
//         for (std::int64_t i = 0; i < n; ++i) testOutput.writeLine(randomInteger(1, 1000000000));
//     }
//
// The start-up of a generator, the same with every protocol's library or
// macro: the platform's initialisation, then the random stream seeded from
// argv[1] .. argv[argc - 1]; the options, when a reader is given, are asked
// for from the first argument while arguments are left (a 0 ends them).
// The test goes to standard output only, through testOutput (redirect it:
// `gen 1 n=10 > 01.in`); nothing else of the library writes there. Ways
// out: a return from main, exit() and finishCheck(Ok, ...) flush testOutput
// and exit 0; every other verdict of finishCheck or finishPartialCredit, a
// failure of the library (a bad argument, a range with lo > hi) and a write
// that fails (a full disk, a closed pipe) exit 1 with one line on standard
// error, "generator failed: " and the reason (the comment with its context).
void startGenerating(int argc, char** argv, OptionReader options = nullptr);

// --- The random stream: part of the interface, never to change.
//
// The seed is the 64-bit FNV-1a hash (offset basis 0xcbf29ce484222325,
// prime 0x100000001b3) of the bytes of argv[1] .. argv[argc - 1], each
// followed by one zero byte. The state is the four words s0..s3 of
// xoshiro256**, set by four successive outputs of splitmix64 started at the
// seed. Each draw is one xoshiro256** output. Every function below is
// defined by its draws, in order; none uses floating point but randomDouble.

// Seeds the stream as startGenerating does (argv[0] is not hashed), or from
// the 64-bit seed itself (splitmix64 started there).
void seedRandom(int argc, const char* const* argv);
void seedRandom(std::uint64_t seed);

// One draw: the next xoshiro256** output.
std::uint64_t randomDraw();

// An integer in [lo, hi], lo <= hi (else a failure): with r = hi - lo as an
// unsigned 64-bit value, no draw when r = 0; otherwise k = the bit width of
// r, and draws of randomDraw() >> (64 - k) until one is at most r: lo + it.
std::int64_t randomInteger(std::int64_t lo, std::int64_t hi);

// randomInteger(0, count - 1), for count >= 1: an index into count values.
std::size_t randomIndex(std::size_t count);

// A double in [0, 1): (randomDraw() >> 11) * 2^-53, exact on every machine.
double randomDouble();

// For i from n - 1 down to 1: element i swapped with element
// randomInteger(0, i) (the Fisher-Yates shuffle).
template <typename RandomIt>
void randomShuffle(RandomIt first, RandomIt last);

// One of the values: values[randomIndex(count)].
template <typename T>
T randomChoice(std::initializer_list<T> values);

// An index i with probability weights[i] / total: t = randomInteger(0,
// total - 1), and the first i whose running sum of weights exceeds t.
// Weights >= 0 with a total from 1 to 2^63 - 1, else a failure.
std::size_t randomWeightedIndex(const std::int64_t* weights, std::size_t count);
std::size_t randomWeightedIndex(std::initializer_list<std::int64_t> weights);

// A real on a decimal grid: units * 10^-digits. testOutput writes it with
// exactly digits digits after the point ("-0.250", "3" for 0 digits).
struct DecimalReal {
    std::int64_t units = 0;
    int digits = 0;

    // units / 10^digits rounded once to a Real.
    Real value() const;
};

// A multiple of 10^-digits in [minimum, maximum], uniformly: the bounds are
// plain decimals ("-1000", "0.5") rounded inwards to the grid, L and H in
// units, and randomInteger(L, H) is the value. digits 0 to 18; the bounds
// times 10^digits within 64 bits and L <= H, else a failure.
DecimalReal randomReal(std::string_view minimum, std::string_view maximum, int digits);

// k distinct integers of [lo, hi] (k <= hi - lo + 1, else a failure), in
// increasing order, in out: Floyd's sample over the offsets, for j from R -
// k to R - 1 (R = hi - lo + 1 as unsigned) the offset t drawn in [0, j] as
// randomInteger draws it, j taken instead when t is taken already; O(k)
// draws and memory however large the range.
void randomDistinct(std::int64_t lo, std::int64_t hi, std::size_t k, std::int64_t* out);

// A permutation of first .. first + n - 1: values[i] = first + i, then
// randomShuffle.
template <typename T>
void randomPermutation(T* values, std::size_t n, std::type_identity_t<T> first = 1);

// A word over the members of letters (at least one) in out, which has room
// for maxLength bytes; returns its length, randomInteger(minLength,
// maxLength), each byte then the member randomIndex(member count) in
// increasing byte order.
std::size_t randomWord(char* out, const CharSet& letters, std::size_t minLength, std::size_t maxLength);

// An edge between vertices u and v, numbered from 1.
struct VertexPair {
    std::int64_t u = 0;
    std::int64_t v = 0;
};

// A labelled tree on vertices 1..n (n >= 1), uniform over all n^(n-2)
// trees, as n - 1 edges: a Prufer sequence of n - 2 draws randomInteger(1,
// n), decoded in linear time, then the edges shuffled (randomShuffle) and
// the ends of edge i swapped when bit i % 64 of the pass's draw i / 64 is 1.
// It allocates nothing: the work is done in the memory of edges.
void randomTree(std::int64_t n, VertexPair* edges);

// A simple graph on vertices 1..n with m edges (no loop, no edge twice),
// uniform over all such graphs: randomDistinct over the n(n-1)/2 pairs in
// lexicographic order, then shuffled and turned as in randomTree.
// randomConnectedGraph: n - 1 <= m, a randomTree first, then m - n + 1 of
// the other pairs by randomDistinct, the whole shuffled and turned (not
// uniform over connected graphs). m beyond the pairs, a failure.
void randomGraph(std::int64_t n, std::int64_t m, VertexPair* edges);
void randomConnectedGraph(std::int64_t n, std::int64_t m, VertexPair* edges);

// --- The test's bytes

// The writer of a generator's test: a 64 KiB buffer of the library's own,
// written to standard output when full and at every way out. Parts:
// integers of any type in decimal, a char as one byte, texts, a Real as
// realToText writes it (17 significant digits), a DecimalReal with its
// digits after the point, a VertexPair as "u v". bool and floating-point
// values do not compile (their text would differ between machines). Do not
// mix it with printf or std::cout, whose bytes would land out of order.
class TestWriter {
public:
    TestWriter() = default;

    // The parts one after another.
    template <typename... Parts>
    TestWriter& write(const Parts&... parts);
    // The parts with one blank between each two, then a line end.
    template <typename... Parts>
    TestWriter& writeLine(const Parts&... parts);
    // The values with one blank between each two, then a line end.
    template <typename T>
    TestWriter& writeList(const T* values, std::size_t count);
    // count lines, one value (an edge, say) on each.
    template <typename T>
    TestWriter& writeLines(const T* values, std::size_t count);
    TestWriter& writeLines(const VertexPair* edges, std::size_t count);

    void put(char c) {
        if (next_ == end_) makeRoom();
        *next_++ = c;
    }
    void put(std::string_view text);
    void put(const char* text) { put(std::string_view(text)); }
    void put(const ShortString& text) { put(text.view()); }
    void put(Real value);
    void put(DecimalReal value);
    void put(VertexPair edge);
    void put(bool) = delete;
    template <typename Integer>
        requires(std::is_integral_v<Integer> && !std::is_same_v<Integer, char> && !std::is_same_v<Integer, bool>)
    void put(Integer value) {
        if constexpr (std::is_signed_v<Integer>) {
            std::int64_t wide = value;
            putInteger(wide < 0 ? 0 - static_cast<std::uint64_t>(wide) : static_cast<std::uint64_t>(wide), wide < 0);
        } else {
            putInteger(value, false);
        }
    }
    template <typename Refused>
        requires(std::is_floating_point_v<Refused>)
    void put(Refused) = delete;

    // Writes what the buffer holds; false when the write failed (the way
    // out reports it).
    bool flush();

    // The private part: the buffer and where its bytes go.
private:
    // A writer of the library's own other than testOutput: its buffer, the
    // write of a full buffer (false when it failed) and the failure's text.
    struct Destination {
        char* buffer;
        std::size_t size;
        bool (*write)(const char* bytes, std::size_t length);
        const char* failure;
    };
    constexpr explicit TestWriter(const Destination& destination) : destination_(&destination) {}
    friend TestWriter& nextPassInput();

    void makeRoom();
    void putInteger(std::uint64_t magnitude, bool negative);
    char* next_ = nullptr;
    char* end_ = nullptr;
    const Destination* destination_ = nullptr;  // null: testOutput's, standard output
};

extern TestWriter testOutput;

// --- The generator's arguments: argv[1] .. argv[argc - 1] as start-up got
// them, each either a value (a positional argument) or name=value.

// argv[position], position from 1; a failure, "missing argument <position>",
// past the end.
std::string_view positionalArgument(std::size_t position);

// The value of the last argument name=value, or fallback when none is.
std::string_view namedArgument(std::string_view name, std::string_view fallback);

// The same as an integer (an optional - and decimal digits, within 64
// bits) in minimum..maximum, else a failure, "argument <name or position>:
// expected an integer in <minimum>..<maximum>, found "<text>""; the
// fallback is returned as it is.
std::int64_t integerArgument(std::size_t position, std::int64_t minimum, std::int64_t maximum);
std::int64_t integerArgument(std::string_view name, std::int64_t fallback, std::int64_t minimum, std::int64_t maximum);

// ---------------------------------------------------------------------------
// The private part: the templates' bodies, inline

namespace checklib_detail {

inline void appendPart(ShortString& text, std::string_view part) { text.append(part); }
inline void appendPart(ShortString& text, const ShortString& part) { text.append(part.view()); }
inline void appendPart(ShortString& text, const char* part) { text.append(std::string_view(part)); }
inline void appendPart(ShortString& text, char part) { text.append(part); }
void appendReal(ShortString& text, Real value);
inline void appendPart(ShortString& text, Real part) { appendReal(text, part); }
void appendPart(ShortString& text, bool part) = delete;
template <typename Refused>
    requires(std::is_floating_point_v<Refused> || std::is_enum_v<Refused>)
void appendPart(ShortString& text, Refused part) = delete;
ShortString unsignedToText(std::uint64_t value);
// The integer in decimal at the text's end, as integerToText writes it.
void appendInteger(ShortString& text, std::int64_t value);
void appendUnsigned(ShortString& text, std::uint64_t value);
template <std::integral Integer>
    requires(!std::same_as<Integer, char> && !std::same_as<Integer, bool>)
void appendPart(ShortString& text, Integer part) {
    if constexpr (std::is_unsigned_v<Integer>) {
        appendUnsigned(text, part);
    } else {
        appendInteger(text, part);
    }
}

}  // namespace checklib_detail

template <typename... Parts>
ShortString commentOf(const Parts&... parts) {
    ShortString text;
    (checklib_detail::appendPart(text, parts), ...);
    return text;
}

// The named parameters' template.

namespace checklib_detail {

std::int64_t integerParameter(std::string_view name, std::int64_t defaultValue, std::int64_t minimum,
                              std::int64_t maximum);
std::uint64_t unsignedParameter(std::string_view name, std::uint64_t defaultValue, std::uint64_t maximum);
bool flagParameter(std::string_view name, bool defaultValue);
Real realParameter(std::string_view name, Real defaultValue);
std::string_view textParameter(std::string_view name, std::string_view defaultValue);

}  // namespace checklib_detail

template <typename Value>
auto parameter(std::string_view name, Value defaultValue) {
    if constexpr (std::is_same_v<Value, bool>) {
        return checklib_detail::flagParameter(name, defaultValue);
    } else if constexpr (std::is_integral_v<Value> && std::is_signed_v<Value>) {
        return static_cast<Value>(checklib_detail::integerParameter(
            name, defaultValue, std::numeric_limits<Value>::min(), std::numeric_limits<Value>::max()));
    } else if constexpr (std::is_integral_v<Value>) {
        return static_cast<Value>(
            checklib_detail::unsignedParameter(name, defaultValue, std::numeric_limits<Value>::max()));
    } else if constexpr (std::is_same_v<Value, Real>) {
        return checklib_detail::realParameter(name, defaultValue);
    } else {
        static_assert(std::is_convertible_v<Value, std::string_view>,
                      "a parameter is an integer, a bool, a Real or a text");
        return checklib_detail::textParameter(name, std::string_view(defaultValue));
    }
}


// The generators' templates.

template <typename RandomIt>
void randomShuffle(RandomIt first, RandomIt last) {
    auto n = last - first;
    for (decltype(n) i = n - 1; i >= 1; --i) {
        auto j = static_cast<decltype(n)>(randomInteger(0, static_cast<std::int64_t>(i)));
        using std::swap;
        if (j != i) swap(first[i], first[j]);
    }
}

template <typename T>
T randomChoice(std::initializer_list<T> values) {
    return values.begin()[randomIndex(values.size())];
}

template <typename T>
void randomPermutation(T* values, std::size_t n, std::type_identity_t<T> first) {
    for (std::size_t i = 0; i < n; ++i) values[i] = static_cast<T>(first + static_cast<T>(i));
    randomShuffle(values, values + n);
}

template <typename... Parts>
TestWriter& TestWriter::write(const Parts&... parts) {
    (put(parts), ...);
    return *this;
}

template <typename... Parts>
TestWriter& TestWriter::writeLine(const Parts&... parts) {
    bool first = true;
    ((first ? void(first = false) : put(' '), put(parts)), ...);
    put('\n');
    return *this;
}

template <typename T>
TestWriter& TestWriter::writeList(const T* values, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        if (i != 0) put(' ');
        put(values[i]);
    }
    put('\n');
    return *this;
}

template <typename T>
TestWriter& TestWriter::writeLines(const T* values, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        put(values[i]);
        put('\n');
    }
    return *this;
}

}  // namespace checklib

// The private part: the _real literal's arithmetic, in a header of its own
// beside this one.
#include "real_literal.h"

#if !defined(CHECKLIB_NO_GLOBAL_NAMES)
using namespace checklib;
#endif

#endif  // !CHECKLIB_INTERNAL_REFUSED
