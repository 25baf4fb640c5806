// Start-up: the argument count, the usage text, the arguments as the
// system gives them and the order in which the streams are opened.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <vector>

#include "checklib/checklib.h"
#include "platform/platform.h"
#include "support/child.h"

// The library's internal layers, by their short names.
namespace platform = checklib::internal::platform;

namespace {

const std::string Usage = "Тестирующая программа должна вызываться со следующими параметрами:\r\n";
const std::string Synopsis = " <input file> <output file> <answer file> [<result file>]";

// Runs start-up with the given argv, then reports what it found as a
// wrong answer whose comment lists the arguments and the result file name.
ChildResult start(const std::vector<std::string>& argv, const std::string& directory = "") {
    return runInChild(argv, [&] {
        if (!directory.empty() && chdir(directory.c_str()) != 0) return;
        std::vector<char*> args;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        startChecking(static_cast<int>(argv.size()), args.data());
        ShortString seen;
        for (int i = 1; i <= platform::argumentCount(); ++i) {
            platform::Name a = platform::argumentAt(i);
            seen.append('[').append({a.bytes, a.length}).append(']');
        }
        seen.append('=').append({resultFileName.bytes, resultFileName.length});
        finishCheck(WrongAnswer, seen.view());
    });
}

std::string failure(const std::string& comment) { return "ОШИБКА " + comment + " \r\n"; }

TEST(StartChecking, WrongArgumentCountsGiveTheUsageText) {
    TempDir dir;
    std::string f = dir.file("f");
    writeFileBytes(f, "1");
    const std::vector<std::vector<std::string>> counts = {
        {"checker"},
        {"checker", f},
        {"checker", f, f},
        {"checker", f, f, f, dir.file("r1"), dir.file("r2")},
        {"checker", f, f, f, dir.file("r1"), dir.file("r2"), dir.file("r3")},
    };
    for (const auto& argv : counts) {
        SCOPED_TRACE(argv.size() - 1);
        ChildResult r = start(argv);
        EXPECT_EQ(r.console, failure(Usage + "checker" + Synopsis));
        EXPECT_EQ(r.exitCode, 5);
        EXPECT_EQ(r.output, "");
    }
    // Nothing was created, not even the fifth argument's file.
    EXPECT_EQ(readFileBytes(dir.file("r1")), "<missing>");
}

TEST(StartChecking, UsageTextNamesTheProgramAfterItsLastBackslash) {
    struct Path {
        std::vector<std::string> argv;
        std::string console;
    } paths[] = {
        {{"C:\\JUDGE\\CHK.EXE"}, failure(Usage + "CHK.EXE" + Synopsis)},
        {{"C:CHK.EXE"}, failure(Usage + "C:CHK.EXE" + Synopsis)},                // no backslash: the whole path
        {{"D:/JUDGE/CHK.EXE"}, failure(Usage + "D:/JUDGE/CHK.EXE" + Synopsis)},  // a slash is ordinary
        {{"C:\\JUDGE\\"}, failure(Usage + Synopsis)},                          // ends in a backslash
        {{}, failure(Usage + Synopsis)},                                         // no program path at all
        // The usage text is cut at 255 bytes (the header and its line end are
        // 68), and the console line, a blank longer, loses one more byte and
        // its line end.
        {{std::string(131, 'p')}, "ОШИБКА " + Usage + std::string(131, 'p') + Synopsis.substr(0, 55)},
        {{std::string(200, 'p')}, "ОШИБКА " + Usage + std::string(186, 'p')},
    };
    for (const Path& p : paths) {
        SCOPED_TRACE(p.argv.empty() ? "no path" : p.argv[0]);
        EXPECT_EQ(start(p.argv).console, p.console);
    }
}

// Each argv element is one argument as the system gives it: blanks, tabs
// and empty elements are kept, nothing is split or trimmed.
TEST(StartChecking, ArgumentsAreTheSystemsOwn) {
    TempDir dir;
    std::string in = dir.file("in put"), out = dir.file(" out"), ans = dir.file("ans\t");
    writeFileBytes(in, "");
    writeFileBytes(out, "5");
    writeFileBytes(ans, "5");
    struct Split {
        const char* edge;
        std::vector<std::string> argv;
        std::string seen;
    } splits[] = {
        {"three arguments: no result file", {"c", in, out, ans}, "[" + in + "][" + out + "][" + ans + "]="},
        {"an empty first argument: an input file without a name", {"c", "", out, ans}, "[][" + out + "][" + ans + "]="},
        {"an empty fourth argument: a result file without a name, so none", {"c", in, out, ans, ""},
         "[" + in + "][" + out + "][" + ans + "][]="},
        {"four arguments: the last is the result file",
         {"c", in, out, ans, dir.file("Res TXT")},
         "[" + in + "][" + out + "][" + ans + "][" + dir.file("Res TXT") + "]=" + dir.file("Res TXT")},
    };
    for (const Split& s : splits) {
        SCOPED_TRACE(s.edge);
        ChildResult r = start(s.argv);
        std::string seen;  // a tab is shown as the PC screen draws it
        for (char c : s.seen) seen += c == '\t' ? std::string("\u25CB") : std::string(1, c);
        if (s.argv.size() == 5 && !s.argv[4].empty()) {
            EXPECT_EQ(r.console, "");
            EXPECT_NE(readFileBytes(dir.file("Res TXT")).find(s.seen), std::string::npos);
            EXPECT_EQ(r.exitCode, 0);
        } else {
            EXPECT_EQ(r.console, "WA Неверный ответ " + seen + " \r\n");
            EXPECT_EQ(r.exitCode, 1);
        }
    }
}

// Arguments asked out of turn, twice for one, or past the end.
TEST(StartChecking, ArgumentsAskedInAnyOrder) {
    ChildResult r = runInChild({"c", " a b ", "", "c", "  d"}, [] {
        ShortString seen;
        for (int n : {3, 1, 2, 2, 4, 5, 0, 4, 1}) {
            platform::Name a = platform::argumentAt(n);
            seen.append('[').append({a.bytes, a.length}).append(']');
        }
        finishCheck(WrongAnswer, commentOf(platform::argumentCount(), seen.view()).view());
    });
    EXPECT_EQ(r.console, "WA Неверный ответ 4[c][ a b ][][][  d][][][  d][ a b ] \r\n");
}

// A name in quotes is the name with its quotes: the output file `"my out"`,
// which is missing, and the answer file stays the answer file, never the
// result file.
TEST(StartChecking, AQuotedNameWithABlankIsOneName) {
    TempDir dir;
    std::string in = dir.file("in"), ans = dir.file("ans");
    writeFileBytes(in, "");
    writeFileBytes(ans, "5");
    ChildResult r = start({"c", in, "\"my out\"", ans}, dir.path());
    EXPECT_EQ(r.console, "PE Неверный формат вывода Отсутствует файл \"my out\" \r\n");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(readFileBytes(ans), "5");
}

TEST(StartChecking, MissingOutputFileEndsStartUpBeforeTheAnswerIsOpened) {
    TempDir dir;
    std::string in = dir.file("in");
    writeFileBytes(in, "");
    // Were the answer file opened, reading it would fail with Fail.
    ChildResult r = start({"c", in, dir.file("none"), "/proc/self/mem", dir.file("r")});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.console, "");
    EXPECT_NE(readFileBytes(dir.file("r")).find(".Result Number = 2\r\n"), std::string::npos);

    ChildResult console = start({"c", in, dir.file("none"), "/proc/self/mem"});
    EXPECT_EQ(console.console, "PE Неверный формат вывода Отсутствует файл " + dir.file("none") + " \r\n");
    EXPECT_EQ(console.exitCode, 2);
}

TEST(StartChecking, NationalLettersInNames) {
    TempDir dir;
    // Bytes 128-255 belong to names; the console shows them by code page 866.
    std::string in = dir.file("\x80"), out = dir.file("\xAF\xE0"), ans = dir.file("\xFF");
    for (const std::string& f : {in, out, ans}) writeFileBytes(f, "");
    ChildResult r = start({"c", in, out, ans});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.console, "WA Неверный ответ [" + dir.path() + "/А][" + dir.path() + "/пр][" + dir.path() +
                             "/\u00A0]= \r\n");
}

}  // namespace
