// readInteger and readLine on streams in memory: what they return and where
// they leave cur, and, in a child process, every failure by the stream's
// role; and skipChars on a closed stream.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "checklib/checklib.h"
#include "support/child.h"

namespace {

// With these two as bounds no int64 is out of range, so a case that passes them tests the reading
// of the number alone.
constexpr std::int64_t Min64 = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t Max64 = std::numeric_limits<std::int64_t>::max();

// Copies by length, so a NUL inside a line takes part in the comparison: "a\0b" stays three
// characters.
std::string str(std::string_view text) { return std::string(text); }

// A stream over bytes that stay alive with it.
struct MemoryStream {
    // Declared before stream, so it is built first and destroyed last; the constructor hands
    // openMemory a pointer into it.
    std::string bytes;
    InStream stream;
    explicit MemoryStream(std::string content) : bytes(std::move(content)) {
        stream.openMemory(fileNameOf("mem.txt"), OutputRole, reinterpret_cast<const unsigned char*>(bytes.data()),
                          bytes.size());
    }
};

// A number runs from the first character that is no blank to the next blank or the end. What
// stopped it is left current, so each case checks cur as well as the value.
TEST(ReadInteger, ExactValues) {
    struct Case {
        std::string input;
        // Both ends belong to the range: 1 and 10 pass for 1 to 10, while 0 and 11 are among the
        // failures further down.
        std::int64_t minimum, maximum;
        std::int64_t value;
        int cur;  // left current afterwards
        const char* edge;
    } cases[] = {
        {"0", Min64, Max64, 0, EndMarker, "zero, then the end"},
        {" \t\r\n-17 x", Min64, Max64, -17, ' ', "blanks before; the blank after stays current"},
        {"+5\n", Min64, Max64, 5, '\n', "a plus sign"},
        {"-0", Min64, Max64, 0, EndMarker, "minus zero is zero"},
        {"007", Min64, Max64, 7, EndMarker, "leading zeros"},
        {"0000000000000000000000000000001", Min64, Max64, 1, EndMarker, "more leading zeros than 64 bits hold"},
        {"9223372036854775807", Min64, Max64, Max64, EndMarker, "the largest int64"},
        {"-9223372036854775808", Min64, Max64, Min64, EndMarker, "the smallest int64"},
        {"-0009223372036854775808", Min64, Max64, Min64, EndMarker, "the smallest with leading zeros"},
        {"1", 1, 10, 1, EndMarker, "the range's lower end"},
        {"10", 1, 10, 10, EndMarker, "the range's upper end"},
        {"5\x1a" "junk", Min64, Max64, 5, EndMarker, "a byte 26 ends the number and the stream"},
    };
    for (const Case& c : cases) {
        MemoryStream in(c.input);
        EXPECT_EQ(in.stream.readInteger(c.minimum, c.maximum), c.value) << c.edge;
        EXPECT_EQ(in.stream.cur, c.cur) << c.edge;
    }
    // Each call stops on the blank after its number and the next call passes over it as a leading
    // blank: 1 leaves the space current, -2 the line feed, and 3 runs up to the end.
    MemoryStream two("1 -2\n3");
    EXPECT_EQ(two.stream.readInteger(), 1);
    EXPECT_EQ(two.stream.readInteger(), -2);
    EXPECT_EQ(two.stream.readInteger(), 3);
    EXPECT_TRUE(two.stream.atEnd());
}

TEST(ReadLine, LinesAndTheirEnds) {
    // 255 is the longest line accepted; the line end after it does not count, be it a line feed, a
    // carriage return or both. The 256th character is tested as a failure below.
    const std::string a255(255, 'a');
    struct Case {
        std::string input;
        // The check for the end after the last entry also shows that no further line follows:
        // "abc\ndef\n" is two lines, not two and an empty third.
        std::vector<std::string> lines;  // read one after another, then the stream is at its end
        const char* edge;
    } cases[] = {
        {"abc\ndef\n", {"abc", "def"}, "two lines ended by line feeds"},
        {"abc\r\ndef\r\n", {"abc", "def"}, "carriage return and line feed"},
        {"abc\ndef", {"abc", "def"}, "the last line without a line feed"},
        {"abc\r", {"abc"}, "a carriage return before the end"},
        {"\n\r\nx", {"", "", "x"}, "empty lines"},
        {"a\rb\r\r\n", {"a\rb\r"}, "carriage returns inside the line stay; only the last goes"},
        {"  two  blanks \t\n", {"  two  blanks \t"}, "blanks are the line's own"},
        {std::string("a\0b\n", 4), {std::string("a\0b", 3)}, "NUL is a character"},
        {"ab\x1a" "cd\n", {"ab"}, "a byte 26 ends the line and the stream"},
        {a255 + "\n", {a255}, "255 characters and a line feed"},
        {a255 + "\r\n", {a255}, "255 characters, carriage return and line feed"},
        {a255 + "\r", {a255}, "255 characters and a carriage return at the end"},
        {a255, {a255}, "255 characters and the end"},
    };
    for (const Case& c : cases) {
        MemoryStream in(c.input);
        // The text is copied within the same expression, so the view is not used after the object
        // readLine returned may be gone.
        for (const std::string& line : c.lines) EXPECT_EQ(str(in.stream.readLine().view()), line) << c.edge;
        EXPECT_TRUE(in.stream.atEnd()) << c.edge;
    }
    // A line's end leaves the next line's first character current.
    MemoryStream mixed("3\n 1 2 3\nlast");
    // readInteger leaves the line feed after 3 unread, so the first readLine takes just that and
    // returns an empty line. Without that call the line " 1 2 3" would not be reached; its leading
    // blank stays, since readLine passes over none.
    EXPECT_EQ(mixed.stream.readInteger(), 3);
    EXPECT_EQ(str(mixed.stream.readLine().view()), "");  // the rest of the number's line
    EXPECT_EQ(str(mixed.stream.readLine().view()), " 1 2 3");
    EXPECT_EQ(mixed.stream.cur, 'l');
}

// Names the calls so that the table of failures can be plain data; the switch in the test turns
// each into code. The bounds in a name must agree with those in the switch and in the expected
// text.
enum class Call { ReadInteger, ReadIntegerOneToTen, ReadIntegerMinusFiveToFive, ReadLine, ReadLineTwice };

struct Failure {
    // Decides the stream used, the file name, the exit code and how the console text begins.
    StreamRole role;
    Call call;
    std::string input;
    std::string comment;  // as the console shows it, without the file name
    const char* edge;
};

// These texts are a copy of the wording, so a changed message fails the tests until it is changed
// here too. They must stay above Failures, which is built from them at start-up, in the order of
// declaration.
const std::string IntegerAtEnd = "Неожиданный конец файла, ожидалось целое число";
const std::string LineAtEnd = "Неожиданный конец файла, ожидалась строка";
const std::string TooLong = "Слишком длинная строка во входном файле";
// Also expected for digits that do not fit in an int64, such as 9223372036854775808, even though
// no bounds were given.
std::string notAnInteger(const std::string& token) { return "Вместо \"" + token + "\" ожидалось целое число"; }
// Expected just for a number that fits in an int64 but lies outside the bounds. The token is shown
// as written, so +0011 is not shortened to 11.
std::string outOfRange(const std::string& token, const std::string& minimum, const std::string& maximum) {
    return "Число " + token + " вне промежутка от " + minimum + " до " + maximum;
}

// The two long positive rows catch different mistakes in an overflow check. 2^64 wraps to 0, while
// 20 nines wrap to 7766279631452241919, which is below the largest int64 and would pass for a
// valid number if just the final magnitude were looked at.
const Failure Failures[] = {
    {OutputRole, Call::ReadInteger, "", IntegerAtEnd, "an empty file"},
    {OutputRole, Call::ReadInteger, " \r\n\t", IntegerAtEnd, "blanks only"},
    {OutputRole, Call::ReadInteger, "9223372036854775808", notAnInteger("9223372036854775808"),
     "one past the largest int64"},
    {OutputRole, Call::ReadInteger, "-9223372036854775809", notAnInteger("-9223372036854775809"),
     "one past the smallest"},
    {OutputRole, Call::ReadInteger, "18446744073709551616", notAnInteger("18446744073709551616"),
     "2^64, which wraps an unsigned 64-bit magnitude to 0"},
    {OutputRole, Call::ReadInteger, "99999999999999999999", notAnInteger("99999999999999999999"), "20 nines"},
    {OutputRole, Call::ReadInteger, "+", notAnInteger("+"), "a sign without digits"},
    {OutputRole, Call::ReadInteger, "- 5", notAnInteger("-"), "a sign apart from its digits"},
    {OutputRole, Call::ReadInteger, "--5", notAnInteger("--5"), "two signs"},
    {OutputRole, Call::ReadInteger, "+-5", notAnInteger("+-5"), "plus and minus"},
    {OutputRole, Call::ReadInteger, "1.0", notAnInteger("1.0"), "a point"},
    {OutputRole, Call::ReadInteger, "1e3", notAnInteger("1e3"), "an exponent"},
    {OutputRole, Call::ReadInteger, "0x1A", notAnInteger("0x1A"), "hexadecimal"},
    {OutputRole, Call::ReadInteger, "12;", notAnInteger("12;"), "a semicolon joins the token"},
    {OutputRole, Call::ReadInteger, "\f5", notAnInteger("♀5"), "a form feed joins the token (shown as its glyph)"},
    {OutputRole, Call::ReadInteger, std::string(256, '1'), TooLong, "a 256th digit"},
    {OutputRole, Call::ReadIntegerOneToTen, "0", outOfRange("0", "1", "10"), "below the range"},
    {OutputRole, Call::ReadIntegerOneToTen, "11", outOfRange("11", "1", "10"), "above the range"},
    {OutputRole, Call::ReadIntegerOneToTen, "+0011", outOfRange("+0011", "1", "10"), "the token as it was written"},
    {OutputRole, Call::ReadIntegerMinusFiveToFive, "-9223372036854775808",
     outOfRange("-9223372036854775808", "-5", "5"), "negative bounds"},
    {AnswerRole, Call::ReadInteger, "", IntegerAtEnd + " (f.txt)", "the answer: Fail with the name"},
    {AnswerRole, Call::ReadInteger, "x", notAnInteger("x") + " (f.txt)", "the answer, not an integer"},
    {InputRole, Call::ReadIntegerOneToTen, "12", outOfRange("12", "1", "10") + " (f.txt)",
     "the input, out of range"},
    {OutputRole, Call::ReadLine, "", LineAtEnd, "no line at all"},
    {OutputRole, Call::ReadLineTwice, "only\n", LineAtEnd, "no line after the last line feed"},
    {OutputRole, Call::ReadLine, "\x1a" "abc", LineAtEnd, "a byte 26 first"},
    {OutputRole, Call::ReadLine, std::string(256, 'a') + "\n", TooLong, "256 characters"},
    {OutputRole, Call::ReadLine, std::string(255, 'a') + "\rb\n", TooLong,
     "a carriage return not at the end is a 256th character"},
    {AnswerRole, Call::ReadLine, "", LineAtEnd + " (f.txt)", "the answer: Fail with the name"},
};

TEST(ReadIntegerAndReadLine, FailuresByRole) {
    for (const Failure& c : Failures) {
        // A failure ends the process, so each row gets a child of its own and is judged by the
        // exit code and console text that child leaves.
        ChildResult result = runInChild({"checker"}, [&] {
            InStream& stream = c.role == OutputRole ? outputStream : c.role == AnswerRole ? answerStream : inputStream;
            // The names differ because f.txt has to appear in the expected text for the answer and
            // the input, whereas out.txt appears in none: errors in the output are shown without
            // the file name.
            stream.openMemory(fileNameOf(c.role == OutputRole ? "out.txt" : "f.txt"), c.role,
                              reinterpret_cast<const unsigned char*>(c.input.data()), c.input.size());
            switch (c.call) {
                case Call::ReadInteger: stream.readInteger(); break;
                case Call::ReadIntegerOneToTen: stream.readInteger(1, 10); break;
                case Call::ReadIntegerMinusFiveToFive: stream.readInteger(-5, 5); break;
                case Call::ReadLine: stream.readLine(); break;
                case Call::ReadLineTwice:
                    // This call takes "only" with its line feed and leaves the stream at its end;
                    // the second call is the one that fails.
                    stream.readLine();
                    stream.readLine();
                    break;
            }
        });
        bool output = c.role == OutputRole;
        // The same bad text is a presentation error, exit code 2, in the output file, but a Fail,
        // exit code 5, in the answer or the input.
        EXPECT_EQ(result.exitCode, output ? 2 : 5) << c.edge;
        EXPECT_EQ(result.console, (output ? "PE Неверный формат вывода " : "ОШИБКА ") + c.comment + " \r\n") << c.edge;
    }
}

TEST(SkipChars, AClosedStreamPassesOverNothingAndReturns) {
    MemoryStream memory("  x");
    // Closed before anything is read, with the first of two blanks current. Had skipChars moved
    // on, cur would be 'x' and not ' '.
    memory.stream.close();
    memory.stream.skipChars(Blanks);
    EXPECT_EQ(memory.stream.cur, ' ');
    // Being closed does not count as being at the end, and this call has to return as well.
    EXPECT_FALSE(memory.stream.atEndAfterBlanks());

    InStream never;  // never opened
    // If cur is 0 in such a stream, it is a member of this set, and a loop that goes on while cur
    // is a member would hang here instead of returning.
    never.skipChars(CharSet{0});
    EXPECT_FALSE(never.opened);
}

}  // namespace
