// The verdict report: console bytes, result file bytes and exit codes.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <string>

#include "checklib/checklib.h"
#include "checklib/cp866_text.h"
#include "support/child.h"

using checklib::internal::cp866;

namespace {

const std::vector<std::string> Program = {"checker"};

// Runs finishCheck in a child whose output stream holds rest, with a result
// file when resultFile is not empty.
ChildResult finish(Verdict code, const std::string& comment, const std::string& rest = "\r\n",
                   const std::string& resultFile = "", bool onTerminal = false) {
    return runInChild(
        Program,
        [&] {
            static std::string bytes;
            bytes = rest;
            outputStream.openMemory(fileNameOf("out.txt"), OutputRole,
                                    reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
            if (!resultFile.empty()) resultFileName = fileNameOf(resultFile.c_str());
            finishCheck(code, comment);
        },
        onTerminal);
}

std::string record(const std::string& number, std::string_view description, std::string_view comment) {
    return ".Result Number = " + number + "\r\n.Result Description = " + std::string(description) +
           "\r\n.Check Comments = " + std::string(comment) + "\r\n";
}

struct VerdictCase {
    const char* edge;
    int code;
    const char* rest;     // what follows in the contestant's output
    const char* console;  // as the console shows it (UTF-8)
    int exitCode;         // without a result file
    const char* number;   // the result file's first value, null when none is written
    std::string description;
    std::string comment;  // the result file's comment
};

const std::string Wa(cp866("WA Неверный ответ"));
const std::string Pe(cp866("PE Неверный формат вывода"));
const std::string Extra(cp866("Лишняя информация в выходном файле"));
const std::string PcText(cp866(" Частично верный ответ"));

const VerdictCase VerdictCases[] = {
    {"ok, blanks only after the number", 0, " \t\r\n", "ok note \r\n", 0, "0", "ok", "note"},
    {"ok, nothing after the number", 0, "", "ok note \r\n", 0, "0", "ok", "note"},
    {"ok with extra output", 0, " 5", "PE Неверный формат вывода Лишняя информация в выходном файле \r\n", 2,
     "2", Pe, Extra},
    {"ok with a form feed after it", 0, "\f", "PE Неверный формат вывода Лишняя информация в выходном файле \r\n",
     2, "2", Pe, Extra},
    {"wrong answer ignores extra output", 1, "x", "WA Неверный ответ note \r\n", 1, "1", Wa, "note"},
    {"presentation error passed in", 2, "", "PE Неверный формат вывода note \r\n", 2, "2", Pe, "note"},
    {"invalid code 3", 3, "", "ОШИБКА Неверный код результата проверки \r\n", 5, nullptr, "", ""},
    {"invalid code 4", 4, "", "ОШИБКА Неверный код результата проверки \r\n", 5, nullptr, "", ""},
    {"fail", 5, "", "ОШИБКА note \r\n", 5, nullptr, "", ""},
    {"partial credit without a number", 6, "", "PC Частично верный ответ note \r\n", 6, "6", "PC" + PcText, "note"},
    {"partial credit 1", 7, "", "PC1 Частично верный ответ note \r\n", 7, "7", "PC1" + PcText, "note"},
    {"partial credit 121", 127, "", "PC121 Частично верный ответ note \r\n", 127, "127", "PC121" + PcText, "note"},
    {"negative code -1", -1, "", "PC-7 Частично верный ответ note \r\n", 255, "-1", "PC-7" + PcText, "note"},
    {"negative code -128", -128, "", "PC-134 Частично верный ответ note \r\n", 128, "-128", "PC-134" + PcText,
     "note"},
};

TEST(FinishCheck, VerdictTable) {
    for (const VerdictCase& c : VerdictCases) {
        SCOPED_TRACE(c.edge);
        ChildResult console = finish(static_cast<Verdict>(c.code), "note", c.rest);
        EXPECT_EQ(console.console, c.console);
        EXPECT_EQ(console.exitCode, c.exitCode);
        EXPECT_EQ(console.output, "");

        TempDir dir;
        std::string resultFile = dir.file("result.txt");
        ChildResult filed = finish(static_cast<Verdict>(c.code), "note", c.rest, resultFile);
        EXPECT_EQ(filed.output, "");
        if (c.number != nullptr) {
            EXPECT_EQ(filed.console, "");
            EXPECT_EQ(filed.exitCode, 0);
            EXPECT_EQ(readFileBytes(resultFile), record(c.number, c.description, c.comment));
        } else {
            EXPECT_EQ(filed.console, c.console);
            EXPECT_EQ(filed.exitCode, 5);
            EXPECT_EQ(readFileBytes(resultFile), "<missing>");
        }
    }
}

TEST(FinishCheck, ResultFileIsCodePage866) {
    TempDir dir;
    std::string resultFile = dir.file("result.txt");
    finish(WrongAnswer, "", "", resultFile);
    // "WA Неверный ответ": Н=8D е=A5 в=A2 е=A5 р=E0 н=AD ы=EB й=A9, о=AE т=E2 в=A2 е=A5 т=E2.
    EXPECT_EQ(readFileBytes(resultFile),
              ".Result Number = 1\r\n"
              ".Result Description = WA \x8D\xA5\xA2\xA5\xE0\xAD\xEB\xA9 \xAE\xE2\xA2\xA5\xE2\r\n"
              ".Check Comments = \r\n");
}

TEST(FinishCheck, ExistingResultFileIsReplacedButNotOnFail) {
    TempDir dir;
    std::string resultFile = dir.file("result.txt");
    writeFileBytes(resultFile, std::string(5000, 'z'));
    finish(Fail, "broken", "", resultFile);
    EXPECT_EQ(readFileBytes(resultFile), std::string(5000, 'z'));

    finish(Ok, "", "", resultFile);
    EXPECT_EQ(readFileBytes(resultFile), record("0", "ok", ""));
}

TEST(FinishCheck, ResultFileThatCannotBeWritten) {
    TempDir dir;
    const std::string names[] = {
        dir.file("missing/result.txt"),  // no such directory
        dir.path(),                      // a directory of that name
        "/dev/full",                     // the disk is full
    };
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        ChildResult r = finish(Ok, "ignored", "", name);
        EXPECT_EQ(r.console, "ОШИБКА Невозможно создать файл с результатом проверки " + name + " \r\n");
        EXPECT_EQ(r.exitCode, 5);
        EXPECT_EQ(r.output, "");
    }
}

TEST(FinishCheck, ConsoleLineIsCutAt255Bytes) {
    struct Cut {
        std::size_t commentLength;
        const char* ending;  // what follows the comment's first 250 bytes on the console
    } cuts[] = {
        {251, "x \r\n"},  // whole
        {252, "xx \r"},   // the line feed is lost
        {253, "xxx "},    // the whole line end is lost
        {254, "xxxx"},    // the closing blank too
        {255, "xxxx"},    // and the comment's last byte
    };
    for (const Cut& c : cuts) {
        SCOPED_TRACE(c.commentLength);
        std::string comment(c.commentLength, 'x');
        ChildResult r = finish(WrongAnswer, comment);
        EXPECT_EQ(r.console, "WA Неверный ответ " + std::string(250, 'x') + c.ending);

        TempDir dir;
        finish(WrongAnswer, comment, "", dir.file("r"));
        EXPECT_EQ(readFileBytes(dir.file("r")), record("1", Wa, comment));
    }
    // A longer comment keeps its first 255 bytes, in the result file too.
    TempDir dir;
    finish(WrongAnswer, std::string(300, 'y'), "", dir.file("r"));
    EXPECT_EQ(readFileBytes(dir.file("r")), record("1", Wa, std::string(255, 'y')));
}

TEST(FinishCheck, ControlBytesInComments) {
    // 7 and 8 reach the terminal, line ends too; other control bytes and
    // ESC show as screen glyphs, so no escape sequence can get through; the
    // result file keeps the bytes but for the line ends, which become blanks
    // so that the record keeps its three lines.
    std::string comment = std::string("a\x07" "b\x08" "c\r\nd\x1b[31m\x01\x00\x7f", 16);
    ChildResult r = finish(WrongAnswer, comment);
    EXPECT_EQ(r.console, "WA Неверный ответ a\x07" "b\x08" "c\r\nd←[31m☺ ⌂ \r\n");

    TempDir dir;
    finish(WrongAnswer, comment, "", dir.file("r"));
    EXPECT_EQ(readFileBytes(dir.file("r")),
              record("1", Wa, std::string("a\x07" "b\x08" "c  d\x1b[31m\x01\x00\x7f", 16)));
}

TEST(FinishCheck, ColoursOnATerminal) {
    struct Coloured {
        const char* edge;
        int code;
        const char* rest;
        const char* console;
    } cases[] = {
        {"ok: light green", 0, "", "\x1b[92mok\x1b[39m  \r\n"},
        {"extra output: light cyan", 0, "x",
         "\x1b[96mPE Неверный формат вывода\x1b[39m Лишняя информация в выходном файле \r\n"},
        {"wrong answer: light red", 1, "", "\x1b[91mWA Неверный ответ\x1b[39m  \r\n"},
        {"presentation error: light red", 2, "", "\x1b[91mPE Неверный формат вывода\x1b[39m  \r\n"},
        {"fail: light red and the bell", 5, "", "\x1b[91mОШИБКА\a\x1b[39m  \r\n"},
        {"partial credit: yellow", 8, "", "\x1b[93mPC2 Частично верный ответ\x1b[39m  \r\n"},
    };
    ::unsetenv("NO_COLOR");
    ::setenv("TERM", "xterm", 1);
    for (const Coloured& c : cases) {
        SCOPED_TRACE(c.edge);
        ChildResult r = finish(static_cast<Verdict>(c.code), "", c.rest, "", true);
        EXPECT_EQ(r.console, c.console);
    }

    // NO_COLOR and a dumb terminal keep the text and the bell, without colour.
    ::setenv("NO_COLOR", "1", 1);
    EXPECT_EQ(finish(Fail, "", "", "", true).console, "ОШИБКА\a  \r\n");
    ::unsetenv("NO_COLOR");
    ::setenv("TERM", "dumb", 1);
    EXPECT_EQ(finish(Ok, "", "", "", true).console, "ok  \r\n");
    ::setenv("NO_COLOR", "", 1);  // empty counts as unset
    ::setenv("TERM", "xterm", 1);
    EXPECT_EQ(finish(Ok, "", "", "", true).console, "\x1b[92mok\x1b[39m  \r\n");
    ::unsetenv("NO_COLOR");
}

TEST(FinishCheck, FailedReadOfTheOutputFile) {
    // Reading /proc/self/mem from its start fails: the output file cannot be
    // read whole, so it gets no verdict but Fail.
    ChildResult r = runInChild(Program, [] {
        outputStream.open(fileNameOf("/proc/self/mem"), OutputRole);
        finishCheck(Ok, "");
    });
    EXPECT_EQ(r.console, "ОШИБКА Ошибка чтения файла \r\n");
    EXPECT_EQ(r.exitCode, 5);
}

TEST(FinishCheck, Breaks) {
    // Ctrl-C ends the run at once, with nothing written.
    ChildResult interrupted = runInChild(Program, [] {
        std::raise(SIGINT);
        finishCheck(WrongAnswer, "never");
    });
    EXPECT_EQ(interrupted.exitCode, 255);
    EXPECT_EQ(interrupted.console, "");

    // The second break key is acted on after the next console write, so the
    // comment line never comes.
    ChildResult onBreak = runInChild(Program, [] {
        std::raise(SIGQUIT);
        finishCheck(WrongAnswer, "never");
    });
    EXPECT_EQ(onBreak.exitCode, 255);
    EXPECT_EQ(onBreak.console, "WA Неверный ответ^C\r\n");

    // With a result file there is no console write, and the break has no effect.
    TempDir dir;
    static std::string resultFile;
    resultFile = dir.file("r");
    ChildResult filed = runInChild(Program, [] {
        std::raise(SIGQUIT);
        resultFileName = fileNameOf(resultFile.c_str());
        finishCheck(WrongAnswer, "kept");
    });
    EXPECT_EQ(filed.exitCode, 0);
    EXPECT_EQ(filed.console, "");
    EXPECT_EQ(readFileBytes(resultFile), record("1", Wa, "kept"));
}

}  // namespace
