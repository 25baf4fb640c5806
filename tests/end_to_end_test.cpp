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
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "checklib/cp866_text.h"
#include "support/child.h"
#include "support/console_text.h"
#include "support/program_run.h"

// The library's internal layers, by their short names.
using checklib::internal::cp866;

namespace {

using CheckerRun = ProgramRun;

// The checker's file.
std::string checkerFile() {
    const char* checker = std::getenv("CHECKER");
    return checker == nullptr ? "checker" : checker;
}

// Runs the checker in directory with the arguments.
CheckerRun runChecker(const std::string& directory, const std::vector<std::string>& arguments) {
    return runProgram(checkerFile(), arguments, directory);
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
            EXPECT_EQ(r.console, shownOnConsole(c.description) + " " + shownOnConsole(c.comment) + " \r\n");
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
            EXPECT_EQ(r.console, shownOnConsole(c.description) + " " + shownOnConsole(c.comment) + " \r\n");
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

// ---------------------------------------------------------------------------
// Names as the command line gives them, and a result file that is one of
// the checker's own files

// True when the checker is a Windows program, run through Wine: the host's
// signals and limits then reach Wine's own processes as well.
bool checkerIsWindowsProgram() {
    const char* checker = std::getenv("CHECKER");
    std::string name = checker == nullptr ? "" : checker;
    return name.size() >= 4 && name.compare(name.size() - 4, 4, ".exe") == 0;
}

const std::string Record0 = ".Result Number = 0\r\n.Result Description = ok\r\n.Check Comments = \r\n";
const std::string ResultFileFails = "ОШИБКА Невозможно создать файл с результатом проверки ";

// A second way to a file of the fixture.
enum class Link { None, Hard, Symbolic };

struct NamesCase {
    const char* edge;
    std::vector<std::string> arguments;
    std::vector<std::pair<std::string, std::string>> files;  // written before the run; each keeps its bytes
    Link link;            // res.txt made a second way to ans.txt
    int exitCode;
    std::string console;
    const char* written;  // the file that holds Record0 after the run, or null
    const char* absent;   // a file that is still missing after the run, or null
    bool splitOnWindows;  // the command tail of Windows splits at blanks: not run there
};

const std::vector<std::pair<std::string, std::string>> Three = {{"in.txt", "1 2\n"}, {"out.txt", "5\n"},
                                                                 {"ans.txt", "5\n"}};

const NamesCase NamesCases[] = {
    // Each argument is a name as it stands, blanks and all.
    {"an input name with a blank", {"my input.txt", "out.txt", "ans.txt"}, Three, Link::None, 0, "ok  \r\n",
     nullptr, nullptr, true},
    {"an input name with a blank and a result file", {"my input.txt", "out.txt", "ans.txt", "res.txt"}, Three,
     Link::None, 0, "", "res.txt", nullptr, true},
    {"blanks in every name",
     {"in put.txt", "out put.txt", "an swer.txt", "res ult.txt"},
     {{"in put.txt", ""}, {"out put.txt", "5"}, {"an swer.txt", "5"}}, Link::None, 0, "", "res ult.txt", nullptr,
     true},
    {"a blank before a name belongs to it", {"in.txt", " out.txt", "ans.txt"}, Three, Link::None, 2,
     "PE Неверный формат вывода Отсутствует файл  out.txt \r\n", nullptr, nullptr, true},
    {"an empty argument is an argument: the input's name", {"", "out.txt", "ans.txt"}, Three, Link::None, 0,
     "ok  \r\n", nullptr, nullptr, true},

    // A result file that is one of the three files fails as one that
    // cannot be written, and that file keeps its bytes.
    {"the result file is the answer file", {"in.txt", "out.txt", "ans.txt", "ans.txt"}, Three, Link::None, 5,
     ResultFileFails + "ans.txt \r\n", nullptr, nullptr, false},
    {"the result file is the output file", {"in.txt", "out.txt", "ans.txt", "out.txt"}, Three, Link::None, 5,
     ResultFileFails + "out.txt \r\n", nullptr, nullptr, false},
    {"the result file is the input file, which is missing", {"in.txt", "out.txt", "ans.txt", "in.txt"},
     {{"out.txt", "5"}, {"ans.txt", "5"}}, Link::None, 5, ResultFileFails + "in.txt \r\n", nullptr, "in.txt", false},
    {"the result file is the input file by another path", {"in.txt", "out.txt", "ans.txt", "./in.txt"}, Three,
     Link::None, 5, ResultFileFails + "./in.txt \r\n", nullptr, nullptr, false},
    {"the result file is a hard link to the answer file", {"in.txt", "out.txt", "ans.txt", "res.txt"}, Three,
     Link::Hard, 5, ResultFileFails + "res.txt \r\n", nullptr, nullptr, false},
    {"the result file is a symbolic link to the answer file", {"in.txt", "out.txt", "ans.txt", "res.txt"}, Three,
     Link::Symbolic, 5, ResultFileFails + "res.txt \r\n", nullptr, nullptr, false},
    {"a missing output's verdict, the answer not opened yet", {"in.txt", "none.txt", "ans.txt", "ans.txt"}, Three,
     Link::None, 5, ResultFileFails + "ans.txt \r\n", nullptr, nullptr, false},
};

TEST(EndToEnd, NamesAsTheCommandLineGivesThem) {
    for (const NamesCase& c : NamesCases) {
        SCOPED_TRACE(c.edge);
        if (c.splitOnWindows && checkerIsWindowsProgram()) continue;
        TempDir dir;
        for (const auto& [name, bytes] : c.files) writeFileBytes(dir.file(name), bytes);
        if (c.link == Link::Hard) {
            ASSERT_EQ(link(dir.file("ans.txt").c_str(), dir.file("res.txt").c_str()), 0);
        } else if (c.link == Link::Symbolic) {
            ASSERT_EQ(symlink("ans.txt", dir.file("res.txt").c_str()), 0);
        }
        CheckerRun r = runChecker(dir.path(), c.arguments);
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_EQ(r.console, c.console);
        EXPECT_EQ(r.output, "");
        for (const auto& [name, bytes] : c.files) EXPECT_EQ(readFileBytes(dir.file(name)), bytes) << name;
        if (c.written != nullptr) {
            EXPECT_EQ(readFileBytes(dir.file(c.written)), Record0);
        }
        if (c.absent != nullptr) {
            EXPECT_EQ(readFileBytes(dir.file(c.absent)), "<missing>");
        }
    }
}

// ---------------------------------------------------------------------------
// Failed writes and files of 2 GiB and more

// How a run is set up beyond its files.
struct RunSetup {
    bool consoleWithoutReader = false;        // standard error a pipe whose reader has gone
    long long fileSizeLimit = -1;             // RLIMIT_FSIZE in bytes, or none
    std::function<void(pid_t)> whileRunning;  // the test's part while the checker runs
};

// Takes what the child writes to the pipes (-1: none) while it runs and
// what is left when it has ended, and its exit code. No end of file is
// waited for: a process that the runner leaves behind (Wine's services) may
// hold the pipes open.
void collect(pid_t pid, int err, int out, CheckerRun& run) {
    int fds[2] = {err, out};
    std::string* into[2] = {&run.console, &run.output};
    for (int fd : fds) {
        if (fd >= 0) fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    }
    auto take = [&] {
        char chunk[4096];
        for (int i = 0; i < 2; ++i) {
            while (fds[i] >= 0) {
                ssize_t n = read(fds[i], chunk, sizeof chunk);
                if (n > 0) {
                    into[i]->append(chunk, static_cast<std::size_t>(n));
                    continue;
                }
                if (n == 0) {  // its end: nothing more comes
                    close(fds[i]);
                    fds[i] = -1;
                } else if (errno == EINTR) {
                    continue;
                }
                break;
            }
        }
    };
    int status = 0;
    for (;;) {
        pollfd ready[2] = {{fds[0], POLLIN, 0}, {fds[1], POLLIN, 0}};
        poll(ready, 2, 10);
        take();
        if (waitpid(pid, &status, WNOHANG) == pid) break;
    }
    take();
    for (int fd : fds) {
        if (fd >= 0) close(fd);
    }
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 1000 + WTERMSIG(status);
}

// Runs the checker in directory with standard error and output on pipes,
// which a file-size limit does not reach. SIGPIPE and SIGXFSZ start at their
// default actions whatever this program's are, so that only the checker's
// own handling of them shows.
CheckerRun runCheckerWith(const std::string& directory, const std::vector<std::string>& arguments,
                          const RunSetup& setup) {
    std::vector<std::string> command = programCommand(checkerFile(), arguments);
    int err[2], out[2];
    if (pipe2(err, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) std::abort();
    if (setup.consoleWithoutReader) close(err[0]);
    pid_t pid = fork();
    if (pid == 0) {
        signal(SIGPIPE, SIG_DFL);
        signal(SIGXFSZ, SIG_DFL);
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        if (setup.fileSizeLimit >= 0) {
            rlimit limit{static_cast<rlim_t>(setup.fileSizeLimit), static_cast<rlim_t>(setup.fileSizeLimit)};
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(122);
        }
        int in = open("/dev/null", O_RDONLY);
        if (in < 0 || chdir(directory.c_str()) != 0) _exit(120);
        dup2(in, 0);
        dup2(out[1], 1);
        dup2(err[1], 2);
        std::vector<char*> argv;
        for (std::string& c : command) argv.push_back(c.data());
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(121);
    }
    close(err[1]);
    close(out[1]);
    if (setup.whileRunning) setup.whileRunning(pid);
    CheckerRun run;
    collect(pid, setup.consoleWithoutReader ? -1 : err[0], out[0], run);
    return run;
}

// Waits until process pid holds path open for writing, as /proc shows its
// descriptors; false when a minute passes first.
bool waitUntilOpenForWriting(pid_t pid, const std::string& path) {
    struct stat wanted;
    if (stat(path.c_str(), &wanted) != 0) return false;
    const std::string fds = "/proc/" + std::to_string(pid) + "/fd";
    for (int tries = 0; tries < 60000; ++tries) {
        std::error_code error;
        for (std::filesystem::directory_iterator fd(fds, error), end; !error && fd != end; fd.increment(error)) {
            struct stat seen;
            if (stat(fd->path().c_str(), &seen) != 0 || seen.st_dev != wanted.st_dev || seen.st_ino != wanted.st_ino)
                continue;
            std::ifstream info("/proc/" + std::to_string(pid) + "/fdinfo/" + fd->path().filename().string());
            for (std::string key; info >> key;) {
                if (key != "flags:") continue;
                std::string octal;
                info >> octal;
                if ((std::stoul(octal, nullptr, 8) & O_ACCMODE) == O_WRONLY) return true;
            }
        }
        usleep(1000);
    }
    return false;
}

// Standard error a pipe whose reader has gone: each verdict's exit code
// stands, though its text is lost.
TEST(EndToEnd, VerdictsOutliveAConsoleWithoutReader) {
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.edge);
        TempDir dir;
        prepare(dir, c, true);
        RunSetup setup;
        setup.consoleWithoutReader = true;
        CheckerRun r = runCheckerWith(dir.path(), {"in.txt", "out.txt", "ans.txt"}, setup);
        EXPECT_EQ(r.exitCode, c.number) << "1013 is a death by SIGPIPE";
        EXPECT_EQ(r.output, "");
    }
}

// A result file that takes only part of the record is a failure of the run,
// reported on the console, never a death by signal.
TEST(EndToEnd, AResultFileCutShortIsAFailure) {
    if (checkerIsWindowsProgram()) GTEST_SKIP() << "a FIFO and a file-size limit would reach Wine's own processes";
    const std::string failure = "ОШИБКА Невозможно создать файл с результатом проверки res.txt \r\n";
    {
        SCOPED_TRACE("a FIFO whose reader goes while the checker writes");
        TempDir dir;
        writeFileBytes(dir.file("out.txt"), "5");
        writeFileBytes(dir.file("ans.txt"), "5");
        const std::string fifo = dir.file("res.txt");
        ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
        // The reader stays until the checker has the FIFO open; the FIFO is
        // full by then, so the checker's write waits for the reader, and
        // fails when it goes.
        int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        int filler = open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        ASSERT_GE(reader, 0);
        ASSERT_GE(filler, 0);
        const std::string block(4096, 'x');
        while (write(filler, block.data(), block.size()) > 0) {
        }
        close(filler);
        bool opened = false;
        RunSetup setup;
        setup.whileRunning = [&](pid_t pid) {
            opened = waitUntilOpenForWriting(pid, fifo);
            if (!opened) kill(pid, SIGKILL);  // it would wait for a reader for ever
            close(reader);
        };
        CheckerRun r = runCheckerWith(dir.path(), {"in.txt", "out.txt", "ans.txt", "res.txt"}, setup);
        EXPECT_TRUE(opened);
        EXPECT_EQ(r.exitCode, 5) << "1013 is a death by SIGPIPE";
        EXPECT_EQ(r.console, failure);
    }
    {
        SCOPED_TRACE("a file-size limit shorter than the record");
        TempDir dir;
        writeFileBytes(dir.file("out.txt"), "5");
        writeFileBytes(dir.file("ans.txt"), "5");
        RunSetup setup;
        setup.fileSizeLimit = 40;
        CheckerRun r = runCheckerWith(dir.path(), {"in.txt", "out.txt", "ans.txt", "res.txt"}, setup);
        EXPECT_EQ(r.exitCode, 5) << "1025 is a death by SIGXFSZ";
        EXPECT_EQ(r.console, failure);
    }
}

// Sparse files (no block written past the number) of sizes that 32-bit
// file offsets cannot hold. The contestant's number followed by zero bytes
// is extra output, which proves the file was opened and read; whatever
// follows the jury's number is ignored.
TEST(EndToEnd, FilesOf2GiBAndMore) {
    const std::int64_t sizes[] = {
        std::int64_t{1} << 31,          // 2 GiB, the smallest size that a 32-bit offset cannot hold
        2300000000,                     // 2.3 GB
        (std::int64_t{1} << 32) + 5,    // past 4 GiB, where an unsigned 32-bit length wraps
    };
    for (std::int64_t size : sizes) {
        for (bool largeOutput : {true, false}) {
            SCOPED_TRACE((largeOutput ? "output of " : "answer of ") + std::to_string(size) + " bytes");
            TempDir dir;
            const std::string large = dir.file(largeOutput ? "out.txt" : "ans.txt");
            writeFileBytes(dir.file("out.txt"), "5\n");
            writeFileBytes(dir.file("ans.txt"), "5\n");
            ASSERT_EQ(truncate(large.c_str(), static_cast<off_t>(size)), 0);
            CheckerRun r = runChecker(dir.path(), {"in.txt", "out.txt", "ans.txt"});
            if (largeOutput) {
                EXPECT_EQ(r.exitCode, 2);
                EXPECT_EQ(r.console, shownOnConsole(Pe) + " " + shownOnConsole(Extra) + " \r\n");
            } else {
                EXPECT_EQ(r.exitCode, 0);
                EXPECT_EQ(r.console, "ok  \r\n");
            }
        }
    }
}

}  // namespace
