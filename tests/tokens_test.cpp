// readToken and readReal on streams in memory: what they collect and where
// they leave cur, and, in a child process since a failure ends the run, the
// verdict, comment and exit code of every failure by the stream's role.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "checklib/checklib.h"
#include "checklib/cp866_text.h"
#include "support/child.h"
#include "support/console_text.h"
#include "support/real_bytes.h"

// The library's internal layers, by their short names.
using checklib::internal::cp866;

namespace {

std::string x(std::size_t n) { return std::string(n, 'x'); }
std::string str(std::string_view text) { return std::string(text); }

// A stream over bytes that stay alive with it.
struct MemoryStream {
    std::string bytes;
    InStream stream;
    MemoryStream(std::string content, StreamRole role = OutputRole) : bytes(std::move(content)) {
        stream.openMemory(fileNameOf("mem.txt"), role,
                          reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    }
};

TEST(ReadToken, CollectsUpToStopSetOrEnd) {
    const CharSet none{};
    const CharSet space{' '};
    const CharSet comma{','};
    struct Case {
        std::string input;
        const CharSet& skip;
        const CharSet& stop;
        std::string token;
        int cur;  // left current afterwards; EndMarker at the end
        const char* edge;
    };
    const Case cases[] = {
        {"  ab,cd", space, comma, "ab", ',', "skip, then stop before the comma"},
        {",x", none, comma, "", ',', "stop character first: empty token"},
        {"", none, Blanks, "", EndMarker, "empty stream: empty token"},
        {"   ", space, Blanks, "", EndMarker, "only skipped characters"},
        {"abc", none, Blanks, "abc", EndMarker, "end of stream ends the token"},
        {std::string("a\0\f\vb c", 7), none, Blanks, std::string("a\0\f\vb", 5), ' ',
         "NUL, form feed and vertical tab belong to the token"},
        {std::string(255, 'a'), none, Blanks, std::string(255, 'a'), EndMarker, "255 characters, then the end"},
        {std::string(255, 'a') + " b", none, Blanks, std::string(255, 'a'), ' ', "255 characters, then a stop"},
    };
    for (const Case& c : cases) {
        MemoryStream in(c.input);
        ShortString token = in.stream.readToken(c.skip, c.stop);
        EXPECT_EQ(str(token.view()), c.token) << c.edge;
        EXPECT_EQ(in.stream.cur, c.cur) << c.edge;
    }
}

TEST(ReadReal, ReadsOneNumberAndLeavesTheBlankAfterIt) {
    const std::string digits255 = "1" + std::string(254, '0');
    struct Case {
        std::string input;
        std::string bytes;  // the value, lowest byte first
        int cur;
        const char* edge;
    };
    const Case cases[] = {
        {"5", "00 00 00 00 00 00 00 A0 01 40", EndMarker, "no blanks at all"},
        {" \t\r\n\r\n\n5\n", "00 00 00 00 00 00 00 A0 01 40", '\n', "mixed blanks and empty lines before"},
        {"-0 x", "00 00 00 00 00 00 00 00 00 80", ' ', "negative zero; the blank stays current"},
        {"\r\n1e-6\t", "B6 69 6C AF 05 BD 37 86 EB 3F", '\t', "the tolerance's bytes"},
        {digits255, hexBytes(textToReal(digits255).value), EndMarker, "a token of 255 characters"},
    };
    for (const Case& c : cases) {
        MemoryStream in(c.input);
        Real value = in.stream.readReal();
        EXPECT_EQ(hexBytes(value), c.bytes) << c.edge;
        EXPECT_EQ(in.stream.cur, c.cur) << c.edge;
    }
}

TEST(ReadReal, BlanksAfterTheNumberAreNotConsumed) {
    MemoryStream endOfLine("5\n");
    endOfLine.stream.readReal();
    EXPECT_TRUE(endOfLine.stream.atEndAfterBlanks());

    MemoryStream more("5 x");
    more.stream.readReal();
    EXPECT_FALSE(more.stream.atEndAfterBlanks());
    EXPECT_EQ(more.stream.cur, 'x');

    MemoryStream two("1 2");
    EXPECT_EQ(hexBytes(two.stream.readReal()), "00 00 00 00 00 00 00 80 FF 3F");
    EXPECT_EQ(hexBytes(two.stream.readReal()), "00 00 00 00 00 00 00 80 00 40");
}

enum class Call { ReadReal, ReadToken };

TEST(TokenFailures, VerdictAndCommentByRole) {
    const std::string tooLong = str(cp866("Слишком длинная строка во входном файле"));
    const std::string endOfFile = str(cp866("Неожиданный конец файла, ожидалось вещественное число"));
    const std::string instead = str(cp866("Вместо \""));
    const std::string expected = str(cp866("\" ожидалось вещественное число"));
    struct Case {
        StreamRole role;
        Call call;
        std::string input;
        std::string comment;  // as the console shows it, name suffix included
        const char* edge;
    };
    const Case cases[] = {
        {OutputRole, Call::ReadReal, "", endOfFile, "empty output"},
        {OutputRole, Call::ReadReal, " \t\r\n\r\n ", endOfFile, "only blanks"},
        {AnswerRole, Call::ReadReal, "", endOfFile + " (ans.txt)", "empty answer: Fail with the name"},
        {InputRole, Call::ReadReal, "\n", endOfFile + " (in.txt)", "input file: Fail with the name"},
        {OutputRole, Call::ReadReal, "1.5;", instead + "1.5;" + expected, "semicolon joins the token"},
        {OutputRole, Call::ReadReal, "1,5 2", instead + "1,5" + expected, "comma joins the token"},
        {AnswerRole, Call::ReadReal, "12abc\n", instead + "12abc" + expected + " (ans.txt)", "letters join"},
        {OutputRole, Call::ReadReal, "\f5", instead + "\f5" + expected, "form feed joins the token"},
        {OutputRole, Call::ReadReal, "5\v", instead + "5\v" + expected, "vertical tab joins the token"},
        {OutputRole, Call::ReadReal, std::string("5\0 ", 3), instead + std::string("5\0", 2) + expected,
         "NUL joins the token"},
        {OutputRole, Call::ReadReal, std::string(256, '1'), tooLong, "a 256th digit"},
        {AnswerRole, Call::ReadReal, x(256) + " ", tooLong + " (ans.txt)", "a 256th character in the answer"},
        {OutputRole, Call::ReadToken, x(256), tooLong, "readToken itself"},
        {OutputRole, Call::ReadReal, x(217), instead + x(217) + expected, "217: the comment is whole"},
        {OutputRole, Call::ReadReal, x(218), instead + x(218) + str(cp866("\" ожидалось вещественное числ")),
         "218: the closing words lose their end"},
        {OutputRole, Call::ReadReal, x(246), instead + x(246) + "\"", "246: only the closing quote is left"},
        {OutputRole, Call::ReadReal, x(247), instead + x(247), "247: no closing quote"},
        {AnswerRole, Call::ReadReal, x(210), instead + x(210) + expected + " (ans.t",
         "answer: the name suffix is cut at 255"},
        {AnswerRole, Call::ReadReal, x(255), instead + x(247), "255 in the answer: no room for the name"},
    };
    const std::string presentationError = str(cp866("PE Неверный формат вывода"));
    const std::string fail = str(cp866("ОШИБКА"));
    for (const Case& c : cases) {
        ChildResult result = runInChild({"checker"}, [&] {
            InStream& stream = c.role == OutputRole ? outputStream : c.role == AnswerRole ? answerStream : inputStream;
            const char* name = c.role == OutputRole ? "out.txt" : c.role == AnswerRole ? "ans.txt" : "in.txt";
            stream.openMemory(fileNameOf(name), c.role,
                              reinterpret_cast<const unsigned char*>(c.input.data()), c.input.size());
            if (c.call == Call::ReadReal) {
                stream.readReal();
            } else {
                stream.readToken(CharSet{}, Blanks);
            }
        });
        bool output = c.role == OutputRole;
        EXPECT_EQ(result.exitCode, output ? 2 : 5) << c.edge;
        // The console's second piece, blank + comment + blank + line end, is
        // itself one short string, cut at 255.
        std::string line = (" " + c.comment + " \r\n").substr(0, 255);
        EXPECT_EQ(result.console, shownOnConsole((output ? presentationError : fail) + line)) << c.edge;
    }
}

}  // namespace
