// The strict readers of a validator's input: what each takes and where it
// leaves cur, on streams in memory and on files (a token across the read
// buffer's edge, words of 10^7 bytes, lines and columns past several
// blocks); each failure's verdict, line and column in a child process,
// which ends as a validator does (native protocol: 0 valid, 2 invalid, 5
// failure); and a validator's own verdicts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#if !defined(_WIN32)
#include <unistd.h>
#endif

#include "checklib/byte_vectors.h"
#include "checklib/checklib.h"
#include "checklib/run_state.h"
#include "checklib/settlement.h"
#include "support/child.h"
#if !defined(_WIN32)
#include "support/pipe_feeder.h"
#endif

namespace {

// Inputs are sized from B rather than from a fixed number, so tokens still land on a block's edge
// if the buffer's size changes. Offsets 0 to B - 1 are the first block.
constexpr std::size_t B = InStream::BufferSize;
constexpr int Valid = 0, Invalid = 2, Failure = 5;

// Digits, blanks and line ends are outside this set, so a word read with it stops in front of
// them: "aaa1234567" gives the word "aaa" and leaves the number to be read next.
constexpr CharSet Lowercase{'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm',
                            'n', 'o', 'p', 'q', 'r', 's', 't', 'u', 'v', 'w', 'x', 'y', 'z'};

// The pointer is into the string itself, so the string must stay alive and unchanged for as long
// as a stream opened over it is read.
const unsigned char* bytesOf(const std::string& text) { return reinterpret_cast<const unsigned char*>(text.data()); }

// A stream read strictly over bytes that stay alive with it.
struct StrictMemory {
    // Declared before stream, so it is built first and destroyed last. The stream reads these very
    // bytes: LongWordsOnFilesAndInMemory checks that a word's view points into them.
    std::string bytes;
    std::unique_ptr<InStream> stream = std::make_unique<InStream>();
    explicit StrictMemory(std::string content) : bytes(std::move(content)) {
        // Opens over the member, not over content, which has been moved from by now and may be
        // empty.
        stream->openMemory(fileNameOf("input"), InputRole, bytesOf(bytes), bytes.size());
        stream->setStrict();
    }
    // Closes the stream while bytes still exists; the members are destroyed after this body,
    // stream first and bytes last.
    ~StrictMemory() { stream->close(); }
};

// How a validator's input reaches it: in memory, as a file read block by
// block, or on standard input from a pipe, fed in random pieces with pauses
// or cut where a case says (a pause after each cut).
enum class Feed { Memory, File, Pipe, CutPipe };

// The suffix is added to a case's edge text, so that a failed expectation says which feed it came
// from. The return after the switch is reached only by a value that is none of the four
// enumerators.
const char* feedName(Feed feed) {
    switch (feed) {
        case Feed::Memory:
            return " (memory)";
        case Feed::File:
            return " (file)";
        case Feed::Pipe:
            return " (pipe)";
        case Feed::CutPipe:
            return " (pipe, cut)";
    }
    return "";
}

// The child runs as an input validator would after its start-up: its kind
// and its settlement.
void becomeValidator() {
    // These are globals of the process, so the tests here call this only inside a function given
    // to runInChild. Both are set before any read, because a failing read ends the process and its
    // verdict depends on them: a bad token is exit code 2 here, but a presentation error in the
    // checker test at the end.
    checklib::internal::programKind = checklib::internal::ProgramKind::Validator;
    checklib::internal::programSettlement = checklib::internal::settleValidation;
}

// Runs reads on inputStream over the bytes, as a validator does, then
// finishCheck(Ok, ""), in a child.
ChildResult validateFed(const std::string& input, const std::function<void()>& reads, Feed feed,
                        const std::vector<std::size_t>& cuts = {}) {
    // The directory is local to this function and so outlasts the child, which opens the file by
    // its path. The file is written before the child is started.
    TempDir dir;
    std::string name = dir.file("input.txt");
    if (feed == Feed::File) writeFileBytes(name, input);
#if !defined(_WIN32)
    // Stays null when the input comes from memory or a file. It is declared outside the child's
    // function so that the pipe's feeder exists until runInChild has returned the child's result.
    std::unique_ptr<PipeFeeder> feeder;
    if (feed == Feed::Pipe) feeder = std::make_unique<PipeFeeder>(input);
    // Cuts matter for this feed alone; the others ignore them, so a table can give the same cuts
    // to every feed.
    if (feed == Feed::CutPipe) feeder = std::make_unique<PipeFeeder>(input, cuts);
#else
    (void)cuts;  // no pipes are fed here
#endif
    // Capturing by reference is enough, since the result is returned only after the child has
    // ended, while input, reads and name are still in scope.
    return runInChild({"validator"}, [&] {
        becomeValidator();
        if (feed == Feed::File) {
            inputStream.openReadOnly(fileNameOf(name.c_str()), InputRole);
        } else if (feed == Feed::Memory) {
            // The stream reads the caller's string in place, with no block edges inside it, which
            // makes this feed the one to compare the others with.
            inputStream.openMemory(fileNameOf("input.txt"), InputRole, bytesOf(input), input.size());
        } else {
#if !defined(_WIN32)
            // Puts the pipe's read end in place of descriptor 0. This must come before
            // openStandardInput and the first read, or the child would read the test program's own
            // standard input.
            dup2(feeder->readEnd(), 0);
#endif
            inputStream.openStandardInput(fileNameOf("standard input"), InputRole);
        }
        // Set after the open and before the first read, so that lines and columns are counted from
        // the first byte.
        inputStream.setStrict();
        // A reader that finds a fault ends the process inside this call, so finishCheck below is
        // reached only when every read has succeeded. That finishCheck also refuses input left
        // unread, so a valid case must consume its input to the end even if it does not call
        // expectEnd.
        reads();
        finishCheck(Ok, "");
    });
}

// The ways every input of a table is fed: a pipe only where there are pipes.
std::vector<Feed> everyFeed(bool cut) {
    // Memory comes first and the file second on every platform. Where there are pipes the random
    // one is added, and the cut one on request, so a table of n cases run with cut set starts 4n
    // children there and 2n on Windows.
    std::vector<Feed> feeds{Feed::Memory, Feed::File};
#if !defined(_WIN32)
    feeds.push_back(Feed::Pipe);
    if (cut) feeds.push_back(Feed::CutPipe);
#else
    (void)cut;
#endif
    return feeds;
}

// With onFile the bytes are a file read block by block; else they are read
// in memory.
ChildResult validate(const std::string& input, const std::function<void()>& reads, bool onFile = false) {
    return validateFed(input, reads, onFile ? Feed::File : Feed::Memory);
}

// The console of an invalid input holds the message after the verdict text.
void expectInvalid(const ChildResult& result, const std::string& message, const std::string& edge) {
    EXPECT_EQ(result.exitCode, Invalid) << edge << "\n" << result.console;
    // The blank in front and the blank and line end behind pin the message to a whole one. Without
    // them "0 is not in 1..9" would also be found in a console that says "0 is not in 1..99".
    EXPECT_NE(result.console.find(" " + message + " \r\n"), std::string::npos) << edge << "\n" << result.console;
}

// These reads succeed, so they run in the test's own process, where the value and cur can be
// looked at directly. A read that fails would end the test program, which is why the failing forms
// below go through a child.
TEST(StrictIntegers, CanonicalFormsAreReadAndCurStaysAfterThem) {
    struct Case {
        std::string text;
        std::int64_t minimum, maximum, value;
        // What cur must hold once the number is read. EndMarker is expected both at the real end
        // and in front of a byte 26, so cur by itself cannot tell the two apart.
        unsigned char after;
        const char* edge;
    } cases[] = {
        {"0\n", -5, 5, 0, '\n', "zero alone"},
        {"-7 ", -7, 7, -7, ' ', "negative at the minimum"},
        {"100000\n", 1, 100000, 100000, '\n', "at the maximum"},
        {"9223372036854775807\n", INT64_MIN, INT64_MAX, INT64_MAX, '\n', "largest 64-bit"},
        {"-9223372036854775808\n", INT64_MIN, INT64_MAX, INT64_MIN, '\n', "smallest 64-bit"},
        {"12,3", 0, 100, 12, ',', "stops at any non-digit"},
        {"5", 0, 9, 5, EndMarker, "the end right after it"},
        {"42\x1a", 0, 99, 42, EndMarker, "a byte 26 after it is a byte"},
    };
    for (const Case& c : cases) {
        StrictMemory memory(c.text);
        EXPECT_EQ(memory.stream->readInteger(c.minimum, c.maximum), c.value) << c.edge;
        EXPECT_EQ(memory.stream->cur, c.after) << c.edge;
        // A 26 after the number is a byte of the file, not its end.
        EXPECT_EQ(memory.stream->atEnd(), c.after == EndMarker && c.text.back() != '\x1a') << c.edge;
    }
}

// The form is judged before the range: "007" would be 7, within 0..9, and is still refused for its
// zeros. Whatever byte shows the fault, the place is the token's first byte, so "-05" is reported
// at column 1 and not at its zero.
TEST(StrictIntegers, EveryNonCanonicalFormIsInvalidAtItsFirstByte) {
    struct Case {
        std::string text;
        std::int64_t minimum, maximum;
        // The token is shown up to its end but at most 24 bytes of it, then "...": the 30 digits
        // are cut after "...1234". The bounds are shown whole.
        std::string message;
        const char* edge;
    } cases[] = {
        {"+5\n", 0, 9, "line 1, column 1: \"+5\" has a plus sign", "plus sign"},
        {"007\n", 0, 9, "line 1, column 1: \"007\" has a leading zero", "leading zeros"},
        {"00\n", 0, 9, "line 1, column 1: \"00\" has a leading zero", "zero twice"},
        {"-0\n", -9, 9, "line 1, column 1: \"-0\" is minus zero", "minus zero"},
        {"-05\n", -9, 9, "line 1, column 1: \"-05\" has a leading zero", "negative, zero first"},
        {"-\n", -9, 9, "line 1, column 1: expected an integer, found \"-\"", "sign alone"},
        {"--5\n", -9, 9, "line 1, column 1: expected an integer, found \"--5\"", "two signs"},
        {" 5\n", 0, 9, "line 1, column 1: expected an integer, found \" \"", "a blank before: nothing is skipped"},
        {"\n", 0, 9, "line 1, column 1: expected an integer, found \"\\n\"", "an empty line"},
        {"", 0, 9, "line 1, column 1: expected an integer, found the end of the file", "the end"},
        {"x1\n", 0, 9, "line 1, column 1: expected an integer, found \"x1\"", "a letter"},
        {"0\n", 1, 100000, "line 1, column 1: 0 is not in 1..100000", "below the range"},
        {"100001\n", 1, 100000, "line 1, column 1: 100001 is not in 1..100000", "above the range"},
        {"9223372036854775808\n", INT64_MIN, INT64_MAX,
         "line 1, column 1: 9223372036854775808 is not in -9223372036854775808..9223372036854775807", "2^63"},
        {"-9223372036854775809\n", INT64_MIN, INT64_MAX,
         "line 1, column 1: -9223372036854775809 is not in -9223372036854775808..9223372036854775807", "-2^63 - 1"},
        {"123456789012345678901234567890\n", INT64_MIN, INT64_MAX,
         "line 1, column 1: 123456789012345678901234... is not in -9223372036854775808..9223372036854775807",
         "30 digits, cut when shown"},
        {"18446744073709551616\n", 0, INT64_MAX, "line 1, column 1: 18446744073709551616 is not in 0..9223372036854775807",
         "2^64"},
    };
    for (const Case& c : cases) {
        // In memory the token is read where it lies; on a file of few bytes
        // it is near the end of what is read and gathered first: both agree.
        for (bool onFile : {false, true}) {
            expectInvalid(validate(c.text, [&] { inputStream.readInteger(c.minimum, c.maximum); }, onFile),
                          c.message, std::string(c.edge) + (onFile ? " (file)" : ""));
        }
    }
}

TEST(StrictIntegers, ATokenAcrossTheBuffersEdgeIsReadWhole) {
    // "1234567" with its first bytes the last of the first block, at every
    // cut after a word of at least one letter; then a line end.
    for (std::size_t before = 1; before <= 8 && before < B; ++before) {
        // The first block ends after the first `before` bytes of what follows the letters. With 1
        // it holds just the digit 1; with 7 it holds the whole number and the line end opens the
        // next block; with 8 the line end is the block's last byte.
        std::string text = std::string(B - before, 'a') + "1234567\n";
        ChildResult result = validate(
            text,
            [&] {
                // The letters end where the digits begin, so no separator is needed and the number
                // starts exactly at offset B - before. The word has at most B - 1 bytes, within
                // the maximum.
                inputStream.readWord(Lowercase, 1, B);
                // The value is checked inside the child and told through the exit code: an
                // expectation that failed there would be recorded in the child's process, not in
                // the test that waits for it.
                if (inputStream.readInteger(0, 10000000) != 1234567) finishCheck(Fail, "wrong value");
                inputStream.expectChar('\n');
                inputStream.expectEnd();
            },
            true);
        EXPECT_EQ(result.exitCode, Valid) << before << result.console;
        // The same cuts with a number that must be refused. The leading zero is in the first block
        // at every cut, while the rest of the token shown may lie in the next one.
        result = validate(
            std::string(B - before, 'a') + "0123456\n",
            [&] {
                inputStream.readWord(Lowercase, 1, B);
                inputStream.readInteger(0, 10000000);
            },
            true);
        // The word fills columns 1 to B - before, so the number starts one further on.
        expectInvalid(result,
                      "line 1, column " + std::to_string(B - before + 1) +
                          ": \"0123456\" has a leading zero",
                      "cut " + std::to_string(before));
    }
}

TEST(StrictCharacters, BlanksLineEndsAndTheEndAreExact) {
    // "a b\n" read as: a word, a blank, a word, a line end, the end.
    auto reads = [] {
        inputStream.readWord(Lowercase, 1, 10);
        inputStream.expectChar(' ');
        inputStream.readWord(Lowercase, 1, 10);
        inputStream.expectChar('\n');
        inputStream.expectEnd();
    };
    EXPECT_EQ(validate("ab cd\n", reads).exitCode, Valid);
    struct Case {
        // Some literals are written in two parts because a hex escape takes every hex digit after
        // it: "\x1acd" would be one escape, not byte 26 followed by c and d. The text with a NUL
        // is given its length, 6, or it would end at the NUL.
        std::string text;
        // A word that runs on is placed at its first byte, so "abcd" fails at column 1. A byte
        // that is not the one due is placed where it stands: in "ab  cd" the first blank, at
        // column 3, is accepted and the second fails at column 4.
        std::string message;
        const char* edge;
    } cases[] = {
        {"ab  cd\n", "line 1, column 4: expected a word of 1 to 3 bytes, found \" \"", "a blank too many"},
        {"abcd\n", "line 1, column 1: word longer than 3 bytes", "word run on"},
        {"ab\tcd\n", "line 1, column 3: expected a blank, found \"\\t\"", "a tab for a blank"},
        {"ab\ncd\n", "line 1, column 3: expected a blank, found \"\\n\"", "a line end for a blank"},
        {"ab cd\r\n", "line 1, column 6: expected a line end, found \"\\r\"", "CR LF where LF is due"},
        {"ab cd", "line 1, column 6: expected a line end, found the end of the file", "no final line end"},
        {"ab cd\n\n", "line 2, column 1: expected the end of the file, found \"\\n\"", "an empty line after"},
        {"ab cd\nx", "line 2, column 1: expected the end of the file, found \"x\"", "bytes after the end"},
        {"ab cd\n\x1a", "line 2, column 1: expected the end of the file, found \"\\x1A\"", "byte 26 after the end"},
        {"ab\x1a" "cd\n", "line 1, column 3: expected a blank, found \"\\x1A\"", "byte 26 inside"},
        {std::string("ab\0cd\n", 6), "line 1, column 3: expected a blank, found \"\\x00\"", "NUL inside"},
    };
    for (const Case& c : cases) {
        // Words of 1 to 3 letters: "abcd" runs on.
        ChildResult result = validate(c.text, [] {
            // With a maximum of 3 the reader has to refuse "abcd" itself. If it stopped after
            // three letters, the fault would show up only as a missing blank at column 4.
            inputStream.readWord(Lowercase, 1, 3);
            inputStream.expectChar(' ');
            inputStream.readWord(Lowercase, 1, 3);
            inputStream.expectChar('\n');
            inputStream.expectEnd();
        });
        expectInvalid(result, c.message, c.edge);
    }
}

TEST(StrictCharacters, Byte26AndNulAreWordBytesWhenAllowed) {
    // Zero and 26 are members like any other byte here, so neither a terminating NUL nor the value
    // of EndMarker may stop the word.
    constexpr CharSet Anything{0, 26, 'a'};
    StrictMemory memory(std::string("a\0\x1a" "a\x1a", 5));
    std::string_view word = memory.stream->readWord(Anything, 1, 10);
    EXPECT_EQ(word, std::string_view("a\0\x1a" "a\x1a", 5));
    // All five bytes were taken, the last of them a 26 followed by nothing but the real end.
    // Stopping at either 26 would leave atEnd false.
    EXPECT_TRUE(memory.stream->atEnd());
}

TEST(StrictWords, AShortWordAcrossTheBuffersEdge) {
    // "abcdefghij" with k of its bytes in the first block, at every cut;
    // the bytes before it are x's (one at least) and a blank.
    constexpr CharSet Xs{'x'};
    for (std::size_t k = 1; k <= 10 && k + 2 <= B; ++k) {
        // The blank is at offset B - k - 1 and the word starts at B - k, so k of its bytes are in
        // the first block. With k = 3 that is "abc", then "defghij" in the next; with k = 10 the
        // whole word is in and the line end opens the next block. The loop's bound k + 2 <= B
        // keeps at least one x.
        std::string text = std::string(B - k - 1, 'x') + " abcdefghij\n";
        ChildResult result = validate(
            text,
            [&] {
                inputStream.readWord(Xs, 1, B);
                inputStream.expectChar(' ');
                // Minimum and maximum are both 10, so a word cut short at the edge is refused as
                // well as one whose bytes are wrong.
                if (inputStream.readWord(Lowercase, 10, 10) != "abcdefghij") finishCheck(Fail, "wrong word");
                inputStream.expectChar('\n');
                inputStream.expectEnd();
            },
            true);
        EXPECT_EQ(result.exitCode, Valid) << k << result.console;
    }
}

// The set of the bytes in the ranges [low, high].
using ByteRanges = std::vector<std::pair<int, int>>;

// Both ends of a range belong to it. The byte is passed as an int from 0 to 255; a plain char
// above 127 could be negative and would miss a range such as 200..255.
bool inRanges(const ByteRanges& ranges, int c) {
    for (auto [low, high] : ranges) {
        if (c >= low && c <= high) return true;
    }
    return false;
}

// Builds the set from a list with one entry for each index in the pack, which is 0 to 255 at the
// call. For the range 'a'..'z', index 98 gives 'b', while index 48, a digit, gives 'a' again and
// adds nothing. At least one range is needed, since its low end is the byte repeated.
template <std::size_t... I>
CharSet setOf(const ByteRanges& ranges, std::index_sequence<I...>) {
    // Bytes outside the set repeat its first member, which it holds once.
    auto first = static_cast<unsigned char>(ranges.front().first);
    return CharSet{static_cast<unsigned char>(inRanges(ranges, static_cast<int>(I)) ? I : first)...};
}

TEST(StrictWords, ARunOfMembersStopsAtItsFirstOtherByteWhereverItLies) {
    // Runs are passed over in vectors, each byte tested against the set's
    // ranges: a byte just outside a range's ends, or 128 from them, placed
    // at every offset of the first blocks, must end the word there, and
    // every member, the ends too, must pass at every lane. With AVX2 and
    // with vectors of 16 bytes; five ranges are left to the table.
    const ByteRanges cases[] = {
        {{'a', 'z'}},
        {{'0', '9'}, {'a', 'z'}},
        {{'0', '9'}, {'A', 'Z'}, {'_', '_'}, {'a', 'z'}},
        {{200, 255}},
        {{0, 127}},
        {{0, 9}, {11, 255}},
        {{'a', 'a'}, {'c', 'c'}, {'e', 'e'}, {'g', 'g'}, {'i', 'i'}},
    };
    // Longer than the largest set tested, which has 255 members, so the filler holds every member
    // of each set at least once. It also gives several vectors in a row, with a shorter rest after
    // them.
    constexpr std::size_t Length = 300;
#if defined(CHECKLIB_INTERNAL_AVX2)
    // Without AVX2 on the machine both entries are 1, so the vectors of 16 bytes are run twice and
    // no instruction is used that the processor lacks.
    const int avx2 = checklib::internal::avx2Available() ? 2 : 1;
    const int answers[] = {avx2, 1};
#else
    const int answers[] = {0};
#endif
    for (int answer : answers) {
#if defined(CHECKLIB_INTERNAL_AVX2)
        // Forces the choice of vectors for the reads that follow in this process.
        checklib::internal::avx2Answer = answer;
#endif
        for (const ByteRanges& ranges : cases) {
            const CharSet set = setOf(ranges, std::make_index_sequence<256>());
            std::string members;
            for (int c = 0; c < 256; ++c) {
                if (inRanges(ranges, c)) members += static_cast<char>(c);
            }
            // The members are repeated in order and cut at Length. For 'a'..'z' that is eleven
            // alphabets and the first 14 letters of a twelfth.
            std::string filler;
            while (filler.size() < Length) filler += members;
            filler.resize(Length);
            std::vector<int> strays;
            for (auto [low, high] : ranges) {
                // The two neighbours of the range, then the bytes that differ from its ends in the
                // top bit only, which a comparison that mixes up signed and unsigned bytes would
                // confuse. For 'a'..'z' (97..122) these are 96, 123, 225 and 250.
                for (int c : {low - 1, high + 1, (low + 128) % 256, (high + 128) % 256}) {
                    // Drops what is not a byte or belongs to the set after all. For 200..255 the
                    // candidates are 199, 256, 72 and 127, and 256 goes. For 0..9 with 11..255
                    // only 10 is left, found from both sides; a repeat just tests it twice.
                    if (c >= 0 && c < 256 && !inRanges(ranges, c)) strays.push_back(c);
                }
            }
            std::string where = "ranges from " + std::to_string(ranges.front().first) + ", vectors " +
                                std::to_string(answer);
            StrictMemory whole(filler);
            // The word has exactly the maximum length and ends with the input, so a reader that
            // stops early at any member, or looks for one byte more, is noticed.
            EXPECT_EQ(whole.stream->readWord(set, 1, Length), filler) << where;
            for (int stray : strays) {
                // Starts at 1 because the word needs at least one byte: a stray at offset 0 would
                // be a failed read, and that would end the test program itself.
                for (std::size_t at = 1; at < Length; ++at) {
                    std::string text = filler;
                    text[at] = static_cast<char>(stray);
                    StrictMemory memory(text);
                    // The maximum is the whole length, so only the stray can end the word, and its
                    // size is then the stray's offset.
                    std::string_view word = memory.stream->readWord(set, 1, Length);
                    ASSERT_EQ(word.size(), at) << where << ", byte " << stray << " at " << at;
                }
            }
        }
    }
#if defined(CHECKLIB_INTERNAL_AVX2)
    // avx2Answer is shared by the whole process, so the forced value is taken back for the tests
    // that run after this one.
    checklib::internal::avx2Answer = 0;
#endif
}

TEST(StrictWords, LongWordsOnFilesAndInMemory) {
    // 10^7 bytes: read whole in one view, through the stream's own buffer
    // on a file; in place in memory.
    std::string word(10000000, 'q');
    // With nothing but q's, a word put together from the wrong blocks would still compare equal as
    // long as its length was right. One different byte at the end of the first block gives that
    // place away.
    word[B - 1] = 'r';  // across the first block's edge
    ChildResult result = validate(
        word + "\n",
        [&] {
            // Both limits are 10^7, so the reader must accept a word at its exact maximum, and one
            // byte lost at a block's edge would already be refused.
            std::string_view got = inputStream.readWord(Lowercase, 10000000, 10000000);
            if (got != word) finishCheck(Fail, "wrong word");
            inputStream.expectChar('\n');
            inputStream.expectEnd();
        },
        true);
    EXPECT_EQ(result.exitCode, Valid) << result.console;
    StrictMemory memory(word + "\n");
    std::string_view got = memory.stream->readWord(Lowercase, 1, 10000000);
    EXPECT_EQ(got.size(), word.size());
    // Equal pointers show that in memory the view is of the caller's bytes. Such a view is good
    // only while those bytes live.
    EXPECT_EQ(got.data(), memory.bytes.data());  // no copy
    // One byte too many: refused without keeping more than max + 1 bytes.
    expectInvalid(validate(
                      word + "q\n", [&] { inputStream.readWord(Lowercase, 1, 10000000); }, true),
                  "line 1, column 1: word longer than 10000000 bytes", "10^7 + 1");
    // After a long word, the places go on counting from it.
    expectInvalid(validate(
                      "x\n" + word + " \n",
                      [&] {
                          inputStream.readWord(Lowercase, 1, 1);
                          inputStream.expectChar('\n');
                          inputStream.readWord(Lowercase, 1, 10000000);
                          inputStream.expectChar('\n');
                      },
                      true),
                  "line 2, column 10000001: expected a line end, found \" \"", "after a long word");
}

TEST(StrictWords, PlacesAfterALongRunOnEveryFeed) {
    // Runs of several blocks, with and without line feeds in their set,
    // then a stray byte: its line and column are counted through the run
    // wherever the run lies (memory, the mapped file, the stream's own
    // buffer from a pipe).
    constexpr CharSet LettersAndFeeds{'a', 'b', '\n'};
    // With the 'x' and line feed in front, the run begins at offset 2 and goes past the third
    // block's end, so the stray byte lies in the fourth block.
    std::string letters(3 * B + 5, 'q');
    std::string fed;
    while (fed.size() < 3 * B + 7) fed += "ab\nabab";
    // Every seven bytes added end in "\nabab", so four bytes follow the last line feed and the
    // stray '!' is the fifth of its line: fed.size() - lastFeed is 5.
    std::size_t lastFeed = fed.rfind('\n');
    std::int64_t feeds = std::count(fed.begin(), fed.end(), '\n');
    for (Feed feed : everyFeed(true)) {
        // Offsets in the whole input: inside the first block, just after it, and just after the
        // second. The reader meets short reads there rather than full blocks.
        std::vector<std::size_t> cuts = {B / 2, B + 3, 2 * B + 1};
        expectInvalid(validateFed(
                          "x\n" + letters + " \n",
                          [&] {
                              inputStream.readWord(Lowercase, 1, 1);
                              inputStream.expectChar('\n');
                              inputStream.readWord(Lowercase, 1, 10 * B);
                              inputStream.expectChar('\n');
                          },
                          feed, cuts),
                      "line 2, column " + std::to_string(letters.size() + 1) + ": expected a line end, found \" \"",
                      std::string("a run without line feeds") + feedName(feed));
        expectInvalid(validateFed(
                          "x\n" + fed + "!",
                          [&] {
                              inputStream.readWord(Lowercase, 1, 1);
                              inputStream.expectChar('\n');
                              // Because the line feed is in this set, the entire run is one word
                              // over many lines. The lines inside it have to be counted even
                              // though no expectChar or line reader sees them.
                              inputStream.readWord(LettersAndFeeds, 1, 10 * B);
                              inputStream.expectChar('\n');
                          },
                          feed, cuts),
                      "line " + std::to_string(2 + feeds) + ", column " + std::to_string(fed.size() - lastFeed) +
                          ": expected a line end, found \"!\"",
                      std::string("a run with line feeds") + feedName(feed));
    }
}

#if !defined(_WIN32)

// Standard input from a pipe fed a little at a time, as a judge may give a
// validator its input: a word longer than the read buffer is kept in the
// stream's own buffer (a pipe is not mapped), and the places after it count
// every byte before.
TEST(StrictPlaces, AfterALongWordFromAPipe) {
    // Three blocks and 17 bytes, so the word cannot fit in the read buffer however the pipe's
    // pieces fall.
    const std::string word(3 * B + 17, 'w');
    PipeFeeder feeder("ab\ncd\n" + word + "\n12 x\n");
    ChildResult result = runInChild({"validator"}, [&] {
        dup2(feeder.readEnd(), 0);
        becomeValidator();
        inputStream.openStandardInput(fileNameOf("standard input"), InputRole);
        inputStream.setStrict();
        for (int i = 0; i < 2; ++i) {
            inputStream.readWord(Lowercase, 2, 2);
            inputStream.expectChar('\n');
        }
        if (inputStream.readWord(Lowercase, 1, word.size()) != word) finishCheck(Fail, "wrong word");
        inputStream.expectChar('\n');
        inputStream.readInteger(0, 99);
        inputStream.expectChar(' ');
        // This read meets the x and ends the child with its verdict, which is why no finishCheck
        // follows. In "12 x" the x is at column 4, on the line after the long word's.
        inputStream.readInteger(0, 99);
    });
    expectInvalid(result, "line 4, column 4: expected an integer, found \"x\"", "after the long word");
}

#endif

TEST(StrictPlaces, LinesAndColumnsPastManyBlocks) {
    // Lines "1 2\n" to the end of several blocks: the failure's place is
    // counted over every block before it.
    std::string text;
    std::int64_t lines = 0;
    // Each line is 10 bytes, so the loop stops in the fourth block with a whole number of lines,
    // and the text always ends in a line feed.
    while (text.size() < 3 * B + 100) {
        text += "12345 678\n";
        ++lines;
    }
    // The first blank, at column 6, is the separator that is due. The second, at column 7, stands
    // where the next integer should begin.
    text += "12345  678\n";
    for (bool onFile : {false, true}) {
        ChildResult result = validate(
            text,
            [&] {
                // No count is kept: the loop is left only by the read that fails and ends the
                // child.
                for (;;) {
                    inputStream.readInteger(0, 99999);
                    inputStream.expectChar(' ');
                    inputStream.readInteger(0, 999);
                    inputStream.expectChar('\n');
                }
            },
            onFile);
        expectInvalid(result, "line " + std::to_string(lines + 1) + ", column 7: expected an integer, found \" \"",
                      onFile ? "file" : "memory");
    }
    StrictMemory memory("ab\ncd\n\nxyz");
    EXPECT_EQ(memory.stream->place().line, 1);
    memory.stream->readLongLine();
    memory.stream->readLongLine();
    memory.stream->readLongLine();
    InStream::Place at = memory.stream->place();
    EXPECT_EQ(at.line, 4);
    EXPECT_EQ(at.column, 1);
    memory.stream->readWord(Lowercase, 3, 3);
    at = memory.stream->place();
    EXPECT_EQ(at.line, 4);
    EXPECT_EQ(at.column, 4);  // one past the last byte at the end
    static const std::string x = "x";
    auto loose = std::make_unique<InStream>();
    loose->openMemory(fileNameOf("f"), InputRole, bytesOf(x), 1);
    EXPECT_EQ(loose->place().line, 0);  // not read strictly
}

// The author's check of a line it has read: a validator's own verdict.
void expectLine(std::string_view got, std::string_view want) {
    // In a validator WrongAnswer ends as invalid, exit code 2, while Fail would end as 5. The case
    // that expects this message relies on that, since expectInvalid demands exit code 2.
    if (got != want) finishCheck(WrongAnswer, "not the line expected");
}

// Each place a failure names is the same however the input comes: in memory,
// from a file, or from a pipe in pieces (every block a short read), where
// the line feeds of a block already dropped are never counted twice and a
// token shown is never cut where a block ends.
TEST(StrictPlaces, TheSameForEveryFeedAndEveryBlockEdge) {
    std::string counted = "50000\n";
    for (int i = 1; i <= 50000; ++i) counted += std::to_string(i) + "\n";
    counted += "x";
    // Edges of a graph, then two blanks a few bytes past the second block.
    std::string graph = "100000 200000\n";
    std::int64_t graphLines = 1;
    while (graph.size() < 2 * B + 5) {
        // Pseudo-random but the same on every run. Both numbers are from 1 to 99999, within the
        // limits of readEdges; the first pair, with graphLines = 1, is "7920 32". The changing
        // widths make the block edges fall at different points of a line.
        graph += std::to_string(graphLines * 7919 % 99999 + 1) + " " + std::to_string(graphLines * 31 % 99999 + 1) + "\n";
        ++graphLines;
    }
    // The faulty line is number graphLines + 1: the counter started at 1 for the header and grew
    // by one for each edge. The second blank is its third byte.
    graph += "1  2\n";
    const std::string digits30 = "123456789012345678901234567890";
    // The first line has its own limits, 0 to 200000 for the second number. After it the loop has
    // no exit of its own and ends with the read that fails on the doubled blank.
    auto readEdges = [] {
        inputStream.readInteger(1, 100000);
        inputStream.expectChar(' ');
        inputStream.readInteger(0, 200000);
        inputStream.expectChar('\n');
        for (;;) {
            inputStream.readInteger(1, 100000);
            inputStream.expectChar(' ');
            inputStream.readInteger(1, 100000);
            inputStream.expectChar('\n');
        }
    };
    auto afterAWord = [](std::int64_t minimum, std::int64_t maximum) {
        // The limits are captured by copy, because the returned function runs long after
        // afterAWord's parameters are gone.
        return [=] {
            // The word's length decides where the token falls. B - 4 letters and a line feed leave
            // three bytes of the first block: "+57" of "+57546" is in it and "546" is in the next.
            // With B - 11 letters, ten of the 30 digits are in the first block and twenty in the
            // second.
            inputStream.readWord(Lowercase, 1, B);
            inputStream.expectChar('\n');
            inputStream.readInteger(minimum, maximum);
        };
    };
    struct Case {
        std::string input;
        std::function<void()> reads;
        std::string message;
        std::vector<std::size_t> cuts;  // for the cut pipe
        const char* edge;
    } cases[] = {
        {counted,
         [] {
             std::int64_t n = inputStream.readInteger(1, 50000);
             inputStream.expectChar('\n');
             for (std::int64_t i = 0; i < n; ++i) {
                 inputStream.readInteger(1, 50000);
                 inputStream.expectChar('\n');
             }
             inputStream.expectEnd();
         },
         "line 50002, column 1: expected the end of the file, found \"x\"", {B - 1, 2 * B + 3}, "50,000 lines, then x"},
        {"2 1\n",
         [] {
             inputStream.readInteger(0, 9);
             inputStream.expectChar(' ');
             // The cut at 2 makes the pipe pause right after the blank, so the 1 arrives in a new
             // piece. It must still be placed at column 3, and be refused because the only value
             // allowed is 0.
             inputStream.readInteger(0, 0);
         },
         "line 1, column 3: 1 is not in 0..0", {2}, "a pause after the blank"},
        {graph, readEdges,
         "line " + std::to_string(graphLines + 1) + ", column 3: expected an integer, found \" \"", {2 * B - 1, 2 * B + 2},
         "two blanks just past the second block"},
        {std::string(B - 4, 'w') + "\n+57546\n", afterAWord(0, 100000),
         "line 2, column 1: \"+57546\" has a plus sign", {B - 1}, "a token shown across the edge"},
        {std::string(B > 11 ? B - 11 : 1, 'w') + "\n" + digits30 + "\n", afterAWord(INT64_MIN, INT64_MAX),
         "line 2, column 1: 123456789012345678901234... is not in -9223372036854775808..9223372036854775807", {B - 1},
         "30 digits across the edge, cut only where shown"},
        {std::string(B - 4, 'w') + "\n0012345678901234567890123456789\n", afterAWord(0, 100000),
         "line 2, column 1: \"001234567890123456789012\"... has a leading zero", {B - 1},
         "a leading zero, the token shown across the edge"},
    };
    for (const Case& c : cases) {
        for (Feed feed : everyFeed(true)) {
            expectInvalid(validateFed(c.input, c.reads, feed, c.cuts), c.message, c.edge + std::string(feedName(feed)));
        }
    }
}

// Lines read strictly end at a line feed only, which must come, whichever
// block it ends.
TEST(StrictLines, LineEndsAtEveryFeedAndEveryBlockEdge) {
    // The first string and its line feed fill offsets 0 to B - 2, so the line feed of the empty
    // line after it is the last byte of the first block. The second is longer than a block, so its
    // line has to be carried over an edge.
    const std::string as(B - 2, 'a'), bs(B + 100, 'b');
    struct Case {
        std::string input;
        std::function<void()> reads;
        // Empty stands for a valid input. Otherwise it is either a reader's message with its place
        // or the text given by expectLine, which has no place.
        std::string message;  // empty: valid
        std::vector<std::size_t> cuts;
        const char* edge;
    } cases[] = {
        {as + "\n\n" + bs + "\n",
         [&] {
             expectLine(inputStream.readLongLine(), as);
             expectLine(inputStream.readLongLine(), "");
             expectLine(inputStream.readLongLine(), bs);
             inputStream.expectEnd();
         },
         "", {B - 1, B}, "an empty line, its line feed a block's last byte"},
        {"\nab\n",
         [] {
             expectLine(inputStream.readLongLine(), "");
             expectLine(inputStream.readLongLine(), "ab");
             inputStream.expectEnd();
         },
         "", {1}, "an empty line, then a pause"},
        {as + "\n\nb\n",
         [&] {
             inputStream.readWord(Lowercase, 1, B);
             inputStream.expectChar('\n');
             // The view is used within the same full expression, while the object that readLine
             // returned is still alive. Keeping the view in a variable would outlast that object.
             expectLine(inputStream.readLine().view(), "");
             expectLine(inputStream.readLine().view(), "b");
             inputStream.expectEnd();
         },
         "", {B - 1, B}, "readLine: an empty line at the edge"},
        {"abc\n",
         [] {
             expectLine(inputStream.readLine().view(), "abc");
             inputStream.expectEnd();
         },
         "", {2}, "readLine: a line and its line feed"},
        {"abc\r\n",
         [] {
             // The reader accepts this line and returns "abc\r"; it is the comparison with "abc"
             // that makes the input invalid. Inputs with CR LF are thus refused by the validator's
             // own check here, not by readLine.
             expectLine(inputStream.readLine().view(), "abc");
             inputStream.expectEnd();
         },
         "not the line expected", {4}, "readLine: a carriage return is the line's"},
        {"abc", [] { inputStream.readLine(); }, "line 1, column 4: expected a line end, found the end of the file", {2},
         "readLine: no line end"},
        {"abc\r", [] { inputStream.readLine(); }, "line 1, column 5: expected a line end, found the end of the file",
         {3}, "readLine: a carriage return last, no line feed"},
    };
    for (const Case& c : cases) {
        for (Feed feed : everyFeed(true)) {
            ChildResult result = validateFed(c.input, c.reads, feed, c.cuts);
            std::string edge = c.edge + std::string(feedName(feed));
            if (c.message.empty()) {
                EXPECT_EQ(result.exitCode, Valid) << edge << "\n" << result.console;
            } else {
                expectInvalid(result, c.message, edge);
            }
        }
    }
    StrictMemory memory("a\r\n");
    EXPECT_EQ(memory.stream->readLine().view(), "a\r");
}

TEST(StrictLines, EveryByteButTheLineFeedIsTheLines) {
    StrictMemory memory("a b\r\n\n");
    // Blanks and the carriage return stay in the line, and the line feed is consumed but not
    // returned. That is why the next call gives the empty line and not a rest of this one.
    EXPECT_EQ(memory.stream->readLongLine(), "a b\r");
    EXPECT_EQ(memory.stream->readLongLine(), "");
    EXPECT_TRUE(memory.stream->atEnd());
    expectInvalid(validate("abc\nde", [] {
                      inputStream.readLongLine();
                      inputStream.readLongLine();
                  }),
                  "line 2, column 3: expected a line end, found the end of the file", "no final line end");
    std::string longLine(3 * B, 'l');
    ChildResult result = validate(
        longLine + "\n",
        [&] {
            if (inputStream.readLongLine() != longLine) finishCheck(Fail, "wrong line");
        },
        true);
    EXPECT_EQ(result.exitCode, Valid) << result.console;
}

TEST(StrictReals, DecidedOnTheExactDecimals) {
    struct Case {
        std::string text;
        // The bounds are decimal text, like the token. A double has about 17 significant digits,
        // so it could not tell 123456789012345678901234567890.5 from the same number ending in .6,
        // and two of the cases depend on that difference.
        const char* minimum;
        const char* maximum;
        // These count the digits written, not the value: "-1000.000000" has six and is accepted
        // with a maximum of 6, and "3" has none and is refused with a minimum of 1.
        std::size_t minDigits, maxDigits;
        std::string message;  // empty: valid
        const char* edge;
    } cases[] = {
        {"0.1", "0", "0.1", 0, 7, "", "at the maximum"},
        {"0.1000001", "0", "0.1", 0, 7, "line 1, column 1: 0.1000001 is not in 0..0.1", "above by 1e-7"},
        {"-1000.000000", "-1000", "1000", 0, 6, "", "the minimum, six zeros"},
        {"-1000.000001", "-1000", "1000", 0, 6, "line 1, column 1: -1000.000001 is not in -1000..1000", "below"},
        {"3", "0", "5", 0, 6, "", "no point with no digits due"},
        {"3", "0", "5", 1, 6, "line 1, column 1: \"3\" has 0 digits after the point, at least 1 required",
         "a digit due"},
        {"3.5", "0", "5", 0, 0, "line 1, column 1: \"3.5\" has 1 digit after the point, at most 0 allowed",
         "integers only"},
        {"0.1234567", "0", "1", 0, 6,
         "line 1, column 1: \"0.1234567\" has 7 digits after the point, at most 6 allowed", "7 digits"},
        {"01.5", "0", "5", 0, 6,
         "line 1, column 1: \"01.5\" has a leading zero", "leading zero"},
        {"-0.000", "-1", "1", 0, 6,
         "line 1, column 1: \"-0.000\" is minus zero", "minus zero"},
        {"+1.5", "0", "5", 0, 6,
         "line 1, column 1: \"+1.5\" has a plus sign", "plus"},
        {"1.", "0", "5", 0, 6, "line 1, column 1: \"1.\" has no digit after the point",
         "point alone"},
        {"1e5", "0", "5", 0, 6, "line 1, column 1: \"1e5\" is not a plain decimal", "exponent"},
        {"123456789012345678901234567890.5", "0", "123456789012345678901234567890.5", 0, 6, "", "many digits, exact"},
        {"123456789012345678901234567890.6", "0", "+123456789012345678901234567890.50", 0, 6,
         "line 1, column 1: 123456789012345678901234... is not in 0..+123456789012345678901234567890.50", "above a long bound"},
    };
    for (const Case& c : cases) {
        // As with integers, the form comes first: "01.5" and "-0.000" lie within their bounds and
        // are still refused. A bound is treated more freely than a token, since one case passes a
        // maximum with a plus sign and a trailing zero.
        ChildResult result = validate(c.text, [&] {
            inputStream.readReal(c.minimum, c.maximum, c.minDigits, c.maxDigits);
            inputStream.expectEnd();
        });
        if (c.message.empty()) {
            EXPECT_EQ(result.exitCode, Valid) << c.edge << result.console;
        } else {
            expectInvalid(result, c.message, c.edge);
        }
    }
    StrictMemory memory("2.5");
    Real value = memory.stream->readReal("0", "5", 0, 6);
    // Compares the significand alone, without the exponent, so it shows that the digits are held
    // without loss but not the value's scale.
    EXPECT_EQ(value.significand, realFromInteger(5).significand);  // 2.5 = 5 / 2: the same significand
    // The input is a good number; the fault is in the bound, which the validator's author wrote.
    // The verdict is therefore a failure, exit code 5, and not an invalid input.
    ChildResult bad = validate("1", [] { inputStream.readReal("0", "1e3", 0, 6); });
    EXPECT_EQ(bad.exitCode, Failure);
    EXPECT_NE(bad.console.find("malformed bound 1e3"), std::string::npos) << bad.console;
}

TEST(StrictNames, ANamedReadSaysWhichValueItIs) {
    struct Case {
        std::string text;
        std::function<void()> read;
        // The name goes between the place and the reason. The last case passes no name, and then
        // neither the name nor its colon may appear.
        std::string message;
        const char* edge;
    } cases[] = {
        {"0\n", [] { inputStream.readInteger(1, 100000, "n"); }, "line 1, column 1: n: 0 is not in 1..100000",
         "an integer out of range"},
        {"+3\n", [] { inputStream.readInteger(1, 9, "n"); }, "line 1, column 1: n: \"+3\" has a plus sign", "a reason"},
        {"", [] { inputStream.readInteger(1, 9, "n"); }, "line 1, column 1: n: expected an integer, found the end of the file",
         "the end"},
        {"1.25\n", [] { inputStream.readReal("0", "2", 0, 1, "x"); },
         "line 1, column 1: x: \"1.25\" has 2 digits after the point, at most 1 allowed", "a real"},
        {"AB\n", [] { inputStream.readWord(Lowercase, 1, 5, "s"); },
         "line 1, column 1: s: expected a word of 1 to 5 bytes, found \"AB\"", "a word"},
        {"0\n", [] { inputStream.readInteger(1, 9); }, "line 1, column 1: 0 is not in 1..9", "no name: as ever"},
    };
    for (const Case& c : cases) expectInvalid(validate(c.text, c.read), c.message, c.edge);
}

TEST(Sequences, ReadInOneCallWithTheirSeparatorAndOrder) {
    struct Case {
        std::string text;
        char separator;
        Order order;
        // The expected values also fix how many are read, since the vector handed to the reader is
        // made with the same size.
        std::vector<std::int64_t> values;
    } cases[] = {
        {"3 1 2\n", ' ', Order::Any, {3, 1, 2}},
        {"1\n1\n2\n", '\n', Order::NonDecreasing, {1, 1, 2}},
        {"-5 0 7\n", ' ', Order::Increasing, {-5, 0, 7}},
        {"9 -9 0\n", ' ', Order::Distinct, {9, -9, 0}},
        {"4\n", ' ', Order::Distinct, {4}},
    };
    for (const Case& c : cases) {
        StrictMemory memory(c.text);
        std::vector<std::int64_t> values(c.values.size());
        memory.stream->readIntegers(values, -9, 9, c.separator, c.order, "a");
        EXPECT_EQ(values, c.values) << c.text;
        // For "1\n1\n2\n" the separator is itself a line feed, yet the one after the 2 must
        // remain. Separators are taken between elements only, so the caller still has to expect
        // the line end.
        EXPECT_EQ(memory.stream->cur, '\n') << c.text;  // nothing is read after the last
    }
    StrictMemory permutation("2 3 1\n");
    // The size gives both the count and the range: three elements, each from 1 to 3.
    std::vector<std::int64_t> p(3);
    permutation.stream->readPermutation(p, ' ', "p");
    EXPECT_EQ(p, (std::vector<std::int64_t>{2, 3, 1}));
    StrictMemory reals("0.5 1 1.25\n");
    std::vector<Real> x(3);
    // The tokens have 1, 0 and 2 digits after the point, all within the limits of 0 to 2, and the
    // order is checked on the values: 0.5 < 1 < 1.25.
    reals.stream->readReals(x, "0", "2", 0, 2, ' ', Order::Increasing, "x");
    EXPECT_TRUE(x[0] == 0.5_real && x[1] == 1_real && x[2] == 1.25_real);
}

TEST(Sequences, AFailureNamesTheElementAndItsPlace) {
    struct Case {
        std::string text;
        std::function<void()> read;
        // Elements are numbered from 1 and the place is the first byte of the element at fault. In
        // "10 -4 77 -4" the second -4 starts at column 10. A wrong separator is put down to the
        // element it comes before, at the separator's own column.
        std::string message;
        const char* edge;
    } cases[] = {
        {"5\n1 2 3 4 0\n", [] {
             std::vector<std::int64_t> a(5);
             inputStream.readInteger(1, 5, "n");
             inputStream.expectChar('\n');
             inputStream.readIntegers(a, 1, 100000, ' ', Order::Any, "a");
         },
         "line 2, column 9: element 5 of a: 0 is not in 1..100000", "out of range"},
        {"1 3 2 4 5 6 3\n", [] {
             std::vector<std::int64_t> p(7);
             inputStream.readPermutation(p, ' ', "p");
         },
         "line 1, column 13: element 7 of p: 3 already appeared as element 2", "a permutation's repeat"},
        {"1 2 8\n", [] {
             std::vector<std::int64_t> p(3);
             inputStream.readPermutation(p, ' ', "p");
         },
         "line 1, column 5: element 3 of p: 8 is not in 1..3", "a permutation's range"},
        {"10 -4 77 -4\n", [] {
             std::vector<std::int64_t> a(4);
             // The range covers every 64-bit value, so repeats cannot be found with a table that
             // has an entry for each possible value.
             inputStream.readIntegers(a, INT64_MIN, INT64_MAX, ' ', Order::Distinct, "a");
         },
         "line 1, column 10: element 4 of a: -4 already appeared as element 2", "distinct over a wide range"},
        {"1 5 3\n", [] {
             std::vector<std::int64_t> a(3);
             inputStream.readIntegers(a, 1, 9, ' ', Order::NonDecreasing, "a");
         },
         "line 1, column 5: element 3 of a: 3 is less than element 2, 5", "non-decreasing"},
        {"1 5 5", [] {
             std::vector<std::int64_t> a(3);
             // An equal neighbour is enough to fail here, while NonDecreasing accepts it. The 5 is
             // also the input's last byte, so the order must be checked even though nothing
             // follows the token.
             inputStream.readIntegers(a, 1, 9, ' ', Order::Increasing, "a");
         },
         "line 1, column 5: element 3 of a: 5 is not greater than element 2, 5", "increasing, the last at the end"},
        {"1 2\n3\n", [] {
             std::vector<std::int64_t> a(3);
             inputStream.readIntegers(a, 1, 9, ' ', Order::Any, "a");
         },
         "line 1, column 4: element 3 of a: expected a blank, found \"\\n\"", "the separator"},
        {"1 007\n", [] {
             // Order and name are left to their defaults, so the message says "element 2" without
             // "of a". The faults of a single integer, like this leading zero, are still reported.
             std::vector<std::int64_t> a(2);
             inputStream.readIntegers(a, 1, 9, ' ');
         },
         "line 1, column 3: element 2: \"007\" has a leading zero", "no name"},
        {"0.5\n0.25\n0.5\n", [] {
             std::vector<Real> x(3);
             inputStream.readReals(x, "0", "1", 0, 2, '\n', Order::Distinct, "x");
         },
         "line 3, column 1: element 3 of x: 0.5 already appeared as element 1", "distinct reals"},
        {"0.5 0.25\n", [] {
             std::vector<Real> x(2);
             inputStream.readReals(x, "0", "1", 0, 2, ' ', Order::Increasing, "x");
         },
         "line 1, column 5: element 2 of x: 0.25 is not greater than element 1, 0.5", "increasing reals"},
    };
    for (const Case& c : cases) {
        for (bool onFile : {false, true}) {
            expectInvalid(validate(c.text, c.read, onFile), c.message, std::string(c.edge) + (onFile ? " (file)" : ""));
        }
    }
    // A repeat whose token crosses the read buffer's edge is placed where
    // it begins.
    std::string text = "1";
    // Writes 2, 3, 4 and so on after the 1, so no value repeats until the final 1 is added. The
    // loop stops within a few bytes of the first block's end.
    for (int i = 2; text.size() < B - 3; ++i) {
        text.push_back(' ');
        text.append(std::to_string(i));
    }
    // There is one blank between neighbours, so the numbers are one more than the blanks. The
    // vector below has one element more, for the repeated 1.
    std::size_t count = 1 + static_cast<std::size_t>(std::count(text.begin(), text.end(), ' '));
    text.append(" 1\n");
    // The text ends in "1\n": the 1 is at offset size - 2, which is column size - 1 on this single
    // line.
    std::size_t column = text.size() - 1;
    expectInvalid(validate(text, [&] {
                      std::vector<std::int64_t> a(count + 1);
                      inputStream.readIntegers(a, 1, INT64_MAX, ' ', Order::Distinct, "a");
                  }, true),
                  "line 1, column " + std::to_string(column) + ": element " + std::to_string(count + 1) +
                      " of a: 1 already appeared as element 1",
                  "across the edge");
}

TEST(ValidatorVerdicts, TheAuthorsCodesAndTheEndOfTheInput) {
    struct Case {
        std::string input;
        // Each body ends the child itself. These cases do not go through validateFed, whose own
        // finishCheck(Ok, "") would follow the body.
        std::function<void()> body;
        int exitCode;
        // Looked for anywhere in the console, not as a whole message as expectInvalid does; the
        // last case gives just the place and leaves the reason open. Unread input matters to Ok
        // alone: "too big" is reported although "1\n" was not read.
        std::string text;
        const char* edge;
    } cases[] = {
        {"1\n", [] { finishCheck(Ok, ""); }, Invalid, "line 1, column 1: expected the end of the file, found \"1\"",
         "Ok with the input unread"},
        {"", [] { finishCheck(Ok, ""); }, Valid, "ok", "Ok at the end"},
        {"1\n", [] { finishCheck(WrongAnswer, "too big"); }, Invalid, "too big", "WrongAnswer"},
        {"1\n", [] { finishCheck(PresentationError, "bad"); }, Invalid, "bad", "PresentationError"},
        {"1\n", [] { finishCheck(Fail, "broken"); }, Failure, "broken", "Fail"},
        {"1\n", [] { finishCheck(3, ""); }, Failure, "invalid verdict code 3", "invalid code"},
        {"1\n", [] { finishPartialCredit(1, 2, ""); }, Failure, "a validator gives no partial credit", "partial credit"},
        {"", [] { inputStream.nextChar(); }, Invalid, "line 1, column 1: ", "reading past the end"},
    };
    for (const Case& c : cases) {
        ChildResult result = runInChild({"validator"}, [&] {
            becomeValidator();
            inputStream.openMemory(fileNameOf("input.txt"), InputRole, bytesOf(c.input), c.input.size());
            inputStream.setStrict();
            c.body();
        });
        EXPECT_EQ(result.exitCode, c.exitCode) << c.edge << result.console;
        EXPECT_NE(result.console.find(c.text), std::string::npos) << c.edge << result.console;
    }
}

TEST(StrictReaders, InACheckerTheOutputsErrorsArePresentationErrors) {
    // On the contestant's output read strictly by a checker: the verdict
    // is the output's, with the place.
    std::string output = "1  2\n";
    // The second blank, at column 3, is where the second integer should begin.
    ChildResult result = runInChild({"checker"}, [&] {
        // becomeValidator is not called, and the stream has the output's role. The readers are the
        // same as above, so the different verdict comes from the kind of program and the role of
        // the stream.
        outputStream.openMemory(fileNameOf("out.txt"), OutputRole, bytesOf(output), output.size());
        outputStream.setStrict();
        outputStream.readInteger(0, 9);
        outputStream.expectChar(' ');
        // This read fails and ends the child, so the checker needs no finishCheck of its own.
        outputStream.readInteger(0, 9);
    });
    EXPECT_EQ(result.exitCode, PresentationError);
    EXPECT_NE(result.console.find("line 1, column 3: expected an integer, found \" \""), std::string::npos)
        << result.console;
}

}  // namespace
