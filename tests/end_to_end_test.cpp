// The whole program as a judge runs it: a child process on real files, its
// exit code, its standard error bytes, its empty standard output and the
// result file's bytes.
//
// CHECKER names the program; CHECKER_RUNNER, when set, is a command put in
// front of it (an emulator), its words separated by blanks. The files are
// named relative to the checker's working directory, so the expected bytes
// are the same on every system.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "checklib/cp866_text.h"
#include "platform/platform.h"
#include "support/child.h"

namespace {

struct CheckerRun {
    int exitCode = -1;
    std::string console;
    std::string output;
};

std::vector<std::string> words(const char* text) {
    std::vector<std::string> result;
    std::istringstream in(text == nullptr ? "" : text);
    for (std::string w; in >> w;) result.push_back(w);
    return result;
}

// Runs the checker in directory with the arguments.
CheckerRun runChecker(const std::string& directory, const std::vector<std::string>& arguments) {
    const char* checker = std::getenv("CHECKER");
    std::vector<std::string> command = words(std::getenv("CHECKER_RUNNER"));
    command.push_back(checker == nullptr ? "checker" : checker);
    command.insert(command.end(), arguments.begin(), arguments.end());

    TempDir capture;
    std::string errPath = capture.file("stderr"), outPath = capture.file("stdout");
    pid_t pid = fork();
    if (pid == 0) {
        int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int in = open("/dev/null", O_RDONLY);
        if (err < 0 || out < 0 || in < 0 || chdir(directory.c_str()) != 0) _exit(120);
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        std::vector<char*> argv;
        for (std::string& c : command) argv.push_back(c.data());
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(121);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    CheckerRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 1000 + WTERMSIG(status);
    run.console = readFileBytes(errPath);
    run.output = readFileBytes(outPath);
    return run;
}

constexpr const char* Missing = nullptr;

struct Case {
    const char* edge;
    const char* output;  // the contestant's file, or Missing
    const char* answer;  // the jury's file, or Missing
    int number;          // the verdict code the result file holds; 5 writes none
    std::string description;
    std::string comment;  // code page 866, as the result file holds it
};

const std::string Ok = "ok";
const std::string Wa(cp866("WA Неверный ответ"));
const std::string Pe(cp866("PE Неверный формат вывода"));
const std::string Fail(cp866("ОШИБКА"));
const std::string Extra(cp866("Лишняя информация в выходном файле"));
const std::string EndOfFile(cp866("Неожиданный конец файла, ожидалось вещественное число"));
std::string instead(const std::string& token) {
    return std::string(cp866("Вместо \"")) + token + std::string(cp866("\" ожидалось вещественное число"));
}

const Case Cases[] = {
    {"the tolerance itself is too far", "0.000001\n", "0\n", 1, Wa, ""},
    {"the tolerance written as 1e-6", "1e-6", "0", 1, Wa, ""},
    {"the tolerance on the jury's side", "0", "0.000001", 1, Wa, ""},
    {"just below the tolerance", "0.0000009\n", "0\n", 0, Ok, ""},
    {"rounding near 1 makes the gap too wide", "1.000001\n", "1\n", 1, Wa, ""},
    {"rounding near 2 makes it narrow enough", "2.000001\n", "2\n", 0, Ok, ""},
    {"a large value", "1000000.000001\n", "1000000\n", 0, Ok, ""},
    {"negative zero", "-0\n", "0\n", 0, Ok, ""},
    {"the top of the range against itself", "1e4932\n", "1e4932\n", 0, Ok, ""},
    {"a difference beyond the range", "1e4932\n", "-1e4932\n", 1, Wa, ""},
    {"blanks of every kind around the numbers", "\r\n\t 3.5 \t\r\n\n", "  3.5", 0, Ok, ""},
    {"text after the jury's number is ignored", "5\n", "5 and more text\n", 0, Ok, ""},
    {"extra output on ok", "5 5\n", "5\n", 2, Pe, Extra},
    {"extra output on a wrong answer is not looked at", "6 7\n", "5\n", 1, Wa, ""},
    {"malformed output before a malformed answer", "abc\n", "xyz\n", 2, Pe, instead("abc")},
    {"a comma is no decimal point", "1,5\n", "1.5\n", 2, Pe, instead("1,5")},
    {"a byte 26 ends the output", "5\x1a junk", "5", 0, Ok, ""},
    {"empty output", "", "5\n", 2, Pe, EndOfFile},
    {"output of blanks only", " \r\n", "5\n", 2, Pe, EndOfFile},
    {"missing output", Missing, "5\n", 2, Pe, std::string(cp866("Отсутствует файл ")) + "out.txt"},
    {"empty answer", "5\n", "", 5, Fail, EndOfFile + " (ans.txt)"},
    {"missing answer", "5\n", Missing, 5, Fail, EndOfFile + " (ans.txt)"},
    {"malformed answer", "5\n", "five\n", 5, Fail, instead("five") + " (ans.txt)"},
};

// What the console shows of a code page 866 text (its table has tests of
// its own).
std::string shown(const std::string& cp866Text) {
    std::string utf8;
    char cell[3];
    for (unsigned char c : cp866Text) utf8.append(cell, platform::utf8Of866(c, cell));
    return utf8;
}

void prepare(const TempDir& dir, const Case& c, bool withInput) {
    if (withInput) writeFileBytes(dir.file("in.txt"), "1 2\n");
    if (c.output != Missing) writeFileBytes(dir.file("out.txt"), c.output);
    if (c.answer != Missing) writeFileBytes(dir.file("ans.txt"), c.answer);
}

TEST(EndToEnd, VerdictsOnTheConsole) {
    for (const Case& c : Cases) {
        for (bool withInput : {true, false}) {  // the input file is never read
            SCOPED_TRACE(std::string(c.edge) + (withInput ? "" : ", no input file"));
            TempDir dir;
            prepare(dir, c, withInput);
            CheckerRun r = runChecker(dir.path(), {"in.txt", "out.txt", "ans.txt"});
            EXPECT_EQ(r.exitCode, c.number);
            EXPECT_EQ(r.console, shown(c.description) + " " + shown(c.comment) + " \r\n");
            EXPECT_EQ(r.output, "");
        }
    }
}

TEST(EndToEnd, VerdictsInTheResultFile) {
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.edge);
        TempDir dir;
        prepare(dir, c, true);
        writeFileBytes(dir.file("res.txt"), "old content that must go\r\n");
        CheckerRun r = runChecker(dir.path(), {"in.txt", "out.txt", "ans.txt", "res.txt"});
        EXPECT_EQ(r.output, "");
        if (c.number == 5) {
            // A failure never writes the result file and always shows on the console.
            EXPECT_EQ(r.exitCode, 5);
            EXPECT_EQ(r.console, shown(c.description) + " " + shown(c.comment) + " \r\n");
            EXPECT_EQ(readFileBytes(dir.file("res.txt")), "old content that must go\r\n");
        } else {
            EXPECT_EQ(r.exitCode, 0);
            EXPECT_EQ(r.console, "");
            EXPECT_EQ(readFileBytes(dir.file("res.txt")),
                      ".Result Number = " + std::to_string(c.number) + "\r\n.Result Description = " +
                          c.description + "\r\n.Check Comments = " + c.comment + "\r\n");
        }
    }
}

TEST(EndToEnd, FailuresOfTheRunItself) {
    TempDir dir;
    writeFileBytes(dir.file("out.txt"), "5");
    writeFileBytes(dir.file("ans.txt"), "5");
    // A result file that cannot be created.
    CheckerRun r = runChecker(dir.path(), {"in.txt", "out.txt", "ans.txt", "no-such-dir/res.txt"});
    EXPECT_EQ(r.exitCode, 5);
    EXPECT_EQ(r.console, "ОШИБКА Невозможно создать файл с результатом проверки no-such-dir/res.txt \r\n");
    // Too few and too many arguments: the usage text, whatever the program's name.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{}, {"in.txt", "out.txt"}, {"a", "b", "c", "d", "e"}}) {
        CheckerRun usage = runChecker(dir.path(), args);
        EXPECT_EQ(usage.exitCode, 5);
        EXPECT_EQ(usage.console.rfind("ОШИБКА Тестирующая программа должна вызываться со следующими параметрами:\r\n", 0),
                  0u);
        EXPECT_NE(usage.console.find(" <input file> <output file> <answer file> [<result file>] \r\n"),
                  std::string::npos);
        EXPECT_EQ(usage.output, "");
    }
    EXPECT_EQ(readFileBytes(dir.file("e")), "<missing>");
}

}  // namespace
