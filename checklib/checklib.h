// The checking library: start-up, the three input streams, tokens and real
// numbers, and the one way out, finishCheck. A checker includes this header
// and nothing else.
//
// All texts are code page 866 bytes. Failures are never returned: the
// routine that finds one calls finishCheck, which reports the verdict and
// ends the process.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "platform/platform.h"

// ---------------------------------------------------------------------------
// Verdicts

// A signed 8-bit verdict code. 3 and 4 are invalid and become Fail; 7 to 127
// and every negative code are partial credit with the number code - 6.
using Verdict = std::int8_t;
constexpr Verdict Ok = 0;
constexpr Verdict WrongAnswer = 1;
constexpr Verdict PresentationError = 2;
constexpr Verdict Fail = 5;
constexpr Verdict PartialCredit = 6;

// ---------------------------------------------------------------------------
// Short strings

constexpr std::size_t ShortStringCapacity = 255;

// A byte string of 0 to 255 bytes that carries its length. Appending past
// 255 bytes keeps the first 255.
struct ShortString {
    std::uint8_t length = 0;
    char bytes[ShortStringCapacity];

    ShortString() = default;
    ShortString(std::string_view text) { append(text); }
    ShortString& append(std::string_view text);
    ShortString& append(char c);
    std::string_view view() const { return {bytes, length}; }
};

// ---------------------------------------------------------------------------
// Ending the run

// The name of the result file; empty means that the verdict goes to the
// console. Set by startChecking, emptied by finishCheck on any failure.
extern platform::Name resultFileName;

// Reports the verdict and ends the process; never returns. An Ok with more
// than blanks left in the contestant's output becomes a PresentationError.
// Without a result file: the verdict text in its colour, then in light grey
// a blank, the comment, a blank and a line end, and the exit code is the
// code's 8-bit pattern. With one: its three lines, nothing on the console and
// exit code 0. A Fail (codes 3, 4, 5 or a result file that could not be
// written) sounds the tone, never writes the result file, leaves the streams
// open and exits with 5. The comment is cut at 255 bytes.
[[noreturn]] void finishCheck(Verdict code, std::string_view comment);

// ---------------------------------------------------------------------------
// Character sets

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

// ---------------------------------------------------------------------------
// Input streams

// The part a file plays in the check: errors in the contestant's output
// (role 1) keep the reader's verdict; in the others they become Fail with
// the file's name appended.
using StreamRole = std::uint8_t;
constexpr StreamRole InputRole = 0;
constexpr StreamRole OutputRole = 1;
constexpr StreamRole AnswerRole = 2;

// Held in cur once a stream has reached its end. A stream ends at the first
// byte 26 of its file, so no character taken from a file is ever 26.
constexpr unsigned char EndMarker = 26;

// When true, asking a stream at its end for its character yields EndMarker
// instead of ending the run with Fail. False at start; the library never
// changes it.
extern bool allowReadAtEnd;

// An 80-bit extended real.
using Real = platform::Extended;

// |a - b| from one extended subtraction rounded to nearest; a difference
// beyond the largest finite value is infinity. No flag is left behind.
Real realDistance(Real a, Real b);

// a < b; false when the two are unordered.
bool realLess(Real a, Real b);

// The longest token readToken collects.
constexpr std::size_t MaxTokenLength = 255;

// One input file with a one-character look-ahead.
struct InStream {
    platform::Name name;      // as passed to open; used in messages
    StreamRole role = InputRole;
    unsigned char cur = 0;    // the next character not passed yet, or EndMarker
    platform::TextFile file;
    bool opened = false;
    std::int64_t size = 0;    // the file's length in bytes; 0 when the open failed

    // Opens the file and reads its first character. A missing output file
    // ends the run with PresentationError, "Отсутствует файл " and the name;
    // a missing input or answer file gives a stream at its end. A file that
    // cannot also be opened for writing ends the run with Fail (fileSizeOf).
    void open(const platform::Name& fileName, StreamRole fileRole);

    // The same on bytes in memory, which must outlive the stream; size is
    // their count.
    void openMemory(const platform::Name& fileName, StreamRole fileRole,
                    const unsigned char* bytes, std::size_t count);

    // Closes the file if it is open; touches no file otherwise.
    void close();

    // Reports an error found in this stream and ends the run: the code and
    // message as they are for the output file, otherwise Fail with
    // " (", the name and ")" appended. Never returns.
    [[noreturn]] void streamFail(Verdict code, std::string_view message);

    // cur becomes EndMarker when flag is true, a space when false.
    void setAtEnd(bool flag) { cur = flag ? EndMarker : ' '; }
    bool atEnd() const { return cur == EndMarker; }

    // The current character. At the end: EndMarker when allowReadAtEnd,
    // otherwise Fail with "Чтение после конца файла".
    unsigned char currentChar() {
        if (atEnd()) return endChar();
        return cur;
    }

    // Moves past the current character and returns it; fails at the end as
    // currentChar does, and with "Ошибка чтения файла" on a failed read.
    unsigned char nextChar() {
        unsigned char passed = currentChar();
        if (opened) {
            if (platform::textAtEnd(file)) {
                endOfFile();
            } else {
                cur = platform::textReadByte(file);
            }
        }
        return passed;
    }

    // Passes over characters of the set; the first one outside it stays
    // current.
    void skipChars(const CharSet& set);

    // Skips blanks and tells whether the end is reached.
    bool atEndAfterBlanks() {
        skipChars(Blanks);
        return atEnd();
    }

    // Passes over characters of skip, then collects characters up to one of
    // stop or the end, which stays current. More than MaxTokenLength
    // characters: PresentationError, "Слишком длинная строка во входном файле".
    ShortString readToken(const CharSet& skip, const CharSet& stop);

    // Skips blanks and reads one real number delimited by blanks or the end.
    // At the end: PresentationError, "Неожиданный конец файла, ожидалось
    // вещественное число"; a malformed number: PresentationError, "Вместо
    // "<token>" ожидалось вещественное число". Both routed by the role.
    Real readReal();

private:
    unsigned char endChar();
    void endOfFile();
};

extern InStream inputStream;
extern InStream outputStream;
extern InStream answerStream;

// Opens the named file for reading and writing and returns its length; ends
// the run with Fail and "Ошибка открытия файла " and the name when it cannot.
std::int64_t fileSizeOf(const platform::Name& fileName);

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

// ---------------------------------------------------------------------------
// Start-up

// Checks that there are three or four arguments (else Fail with the usage
// text), takes the fourth as the result file name and opens inputStream,
// outputStream and answerStream from the first three, in that order.
void startChecking();
