// The context of the messages: before every reading error and verdict
// comment while it is set, with the name suffix of a Fail and the 255-byte
// cut, replaced, cleared and given back by a scope; run in a child process,
// since the way out ends it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "checklib/checklib.h"
#include "checklib/cp866_text.h"
#include "support/child.h"
#include "support/console_text.h"

// The library's internal layers, by their short names.
using checklib::internal::cp866;

namespace {

std::string str(std::string_view text) { return std::string(text); }

// The streams over bytes in memory, each with its own name.
std::string outputBytes, answerBytes;
void openStreams(const std::string& output, const std::string& answer) {
    outputBytes = output;
    answerBytes = answer;
    outputStream.openMemory(fileNameOf("out.txt"), OutputRole,
                            reinterpret_cast<const unsigned char*>(outputBytes.data()), outputBytes.size());
    answerStream.openMemory(fileNameOf("ans.txt"), AnswerRole,
                            reinterpret_cast<const unsigned char*>(answerBytes.data()), answerBytes.size());
}

const std::string PresentationError = "PE Неверный формат вывода ";
const std::string Failure = "ОШИБКА ";
const std::string WrongAnswer_ = "WA Неверный ответ ";
const std::string IntegerAtEnd = "Неожиданный конец файла, ожидалось целое число";

TEST(Context, BeforeEveryMessage) {
    struct Case {
        const char* edge;
        std::function<void()> body;
        int exitCode;
        std::string console;
    };
    const Case cases[] = {
        {"a reading error in the output",
         [] {
             openStreams("", "5");
             setContext("test case 3");
             outputStream.readInteger();
         },
         2, PresentationError + "test case 3: " + IntegerAtEnd + " \r\n"},
        {"a reading error in the answer: the name suffix after the message",
         [] {
             openStreams("5", "");
             setContext("test case 3");
             answerStream.readInteger();
         },
         5, Failure + "test case 3: " + IntegerAtEnd + " (ans.txt) \r\n"},
        {"a reading error of a long reader",
         [] {
             openStreams("", "");
             setContext("line 7");
             outputStream.readLongLine();
         },
         2, PresentationError + "line 7: Неожиданный конец файла, ожидалась строка \r\n"},
        {"the checker's own comment",
         [] {
             openStreams("", "");
             setContext("test case 3");
             finishCheck(WrongAnswer, "expected 5, found 6");
         },
         1, WrongAnswer_ + "test case 3: expected 5, found 6 \r\n"},
        {"an empty comment: the context alone",
         [] {
             openStreams("", "");
             setContext("test case 3");
             finishCheck(WrongAnswer, "");
         },
         1, WrongAnswer_ + "test case 3 \r\n"},
        {"partial credit",
         [] {
             openStreams("", "");
             setContext("group 2");
             finishPartialCredit(2, 5, "2 of 5");
         },
         8, "PC2 Частично верный ответ group 2: 2 of 5 \r\n"},
        {"a Fail of the checker",
         [] {
             openStreams("", "");
             setContext("test case 1");
             finishCheck(Fail, "the answer disagrees with the input");
         },
         5, Failure + "test case 1: the answer disagrees with the input \r\n"},
        {"replaced by the next",
         [] {
             openStreams("", "");
             setContext("test case 1");
             setContext("test case 2");
             finishCheck(WrongAnswer, "x");
         },
         1, WrongAnswer_ + "test case 2: x \r\n"},
        {"cleared",
         [] {
             openStreams("", "");
             setContext("test case 1");
             clearContext();
             finishCheck(WrongAnswer, "x");
         },
         1, WrongAnswer_ + "x \r\n"},
        {"cleared by an empty text",
         [] {
             openStreams("", "");
             setContext("test case 1");
             setContext("");
             finishCheck(WrongAnswer, "x");
         },
         1, WrongAnswer_ + "x \r\n"},
        {"set to itself",
         [] {
             openStreams("", "");
             setContext("test case 1");
             setContext(currentContext());
             finishCheck(WrongAnswer, "x");
         },
         1, WrongAnswer_ + "test case 1: x \r\n"},
        {"inside a scope",
         [] {
             openStreams("", "");
             setContext("test case 1");
             ScopedContext line("line 2");
             finishCheck(WrongAnswer, "x");
         },
         1, WrongAnswer_ + "line 2: x \r\n"},
        {"after a scope: the one before it again",
         [] {
             openStreams("", "");
             setContext("test case 1");
             { ScopedContext line("line 2"); }
             finishCheck(WrongAnswer, "x");
         },
         1, WrongAnswer_ + "test case 1: x \r\n"},
        {"extra output speaks of the whole run: no context",
         [] {
             openStreams("5 6", "");
             setContext("test case 1");
             outputStream.readInteger();
             finishCheck(Ok, "");
         },
         2, PresentationError + "Лишняя информация в выходном файле \r\n"},
    };
    for (const Case& c : cases) {
        ChildResult result = runInChild({"checker"}, c.body);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.edge;
        EXPECT_EQ(result.console, c.console) << c.edge;
    }
}

TEST(Context, CutWithTheCommentAt255Bytes) {
    const std::string message = str(cp866("Вместо \"")) + "x" + str(cp866("\" ожидалось целое число"));
    for (std::size_t length : {150, 200, 230, 255, 300}) {
        SCOPED_TRACE(length);
        const std::string context(length, 'c');
        ChildResult result = runInChild({"checker"}, [&] {
            openStreams("5", "x");
            setContext(context);
            answerStream.readInteger();
        });
        // The context keeps its first 255 bytes; the comment is the context,
        // ": ", the message and the name suffix, cut at 255; the console line
        // around it is cut at 255 again.
        std::string comment = (context.substr(0, 255) + ": " + message + " (ans.txt)").substr(0, 255);
        std::string line = (" " + comment + " \r\n").substr(0, 255);
        EXPECT_EQ(result.exitCode, 5);
        EXPECT_EQ(result.console, shownOnConsole(str(cp866("ОШИБКА")) + line));
    }
}

TEST(Context, KeepsTheFirst255BytesOfItsText) {
    setContext(std::string(300, 'c'));
    EXPECT_EQ(str(currentContext()), std::string(255, 'c'));
    clearContext();
    EXPECT_EQ(str(currentContext()), "");
    {
        ScopedContext scope("inner");
        EXPECT_EQ(str(currentContext()), "inner");
    }
    EXPECT_EQ(str(currentContext()), "");
}

}  // namespace
