// startChecking(argc, argv, options): a checker's own options before the
// file names, read by its OptionReader while more than three arguments are
// left.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checklib/checklib.h"
#include "support/child.h"

namespace {

// The options seen, in order, for the comment.
ShortString seen;

// "-t <value>" takes two arguments, "-v" one; "-t" without a number is a Fail.
std::size_t readOption(std::size_t count, const std::string_view* arguments) {
    // The result is the number of arguments the option used up, so start-up knows where to ask
    // next: 1 for "-v", 2 for "-t 5", and 0 when the argument is no option.
    if (arguments[0] == "-v") {
        seen.append("[v]");
        return 1;
    }
    if (arguments[0] == "-t") {
        // The order of the tests matters: the count guards the access to the second argument, and
        // the test for an empty one guards the access to its first byte.
        if (count < 2 || arguments[1].empty() || arguments[1][0] < '0' || arguments[1][0] > '9') {
            finishCheck(Fail, "-t needs a number");
        }
        seen.append("[t ").append(arguments[1]).append(']');
        return 2;
    }
    // Zero leaves the argument where it is. With four names and no options the reader is asked
    // about the input file, declines it, and the name still serves as the input.
    return 0;
}

TEST(StartOptions, OptionsComeBeforeTheFileNames) {
    TempDir dir;
    const std::string in = dir.file("in"), out = dir.file("out"), ans = dir.file("ans"), res = dir.file("res");
    writeFileBytes(in, "");
    writeFileBytes(out, "5");
    writeFileBytes(ans, "5");
    // The usage text has "[options]" after the program's name because startChecking was given a
    // reader.
    const std::string usage = "ОШИБКА Тестирующая программа должна вызываться со следующими параметрами:\r\n"
                              "c [options] <input file> <output file> <answer file> [<result file>] \r\n";
    struct Case {
        const char* edge;
        std::vector<std::string> argv;
        std::string console;
        int exitCode;
    } cases[] = {
        {"no options", {"c", in, out, ans}, "WA Неверный ответ = \r\n", 1},
        {"an option of two arguments", {"c", "-t", "5", in, out, ans}, "WA Неверный ответ [t 5]= \r\n", 1},
        {"two options", {"c", "-v", "-t", "7", in, out, ans}, "WA Неверный ответ [v][t 7]= \r\n", 1},
        {"an option and a result file", {"c", "-v", in, out, ans, res}, "", 0},
        {"four names: the first is asked about and not taken", {"c", in, out, ans, res}, "", 0},
        {"a malformed option ends the run", {"c", "-t", "x", in, out, ans}, "ОШИБКА -t needs a number \r\n", 5},
        {"too few names after the options", {"c", "-v", "-t", "7", in, out}, usage, 5},
        {"too many names", {"c", "-v", in, out, ans, res, res}, usage, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edge);
        // Empties the result file, so that a verdict written by an earlier case can't satisfy the
        // search below.
        writeFileBytes(res, "");
        // The options are gathered in the global seen inside the child, so the parent's copy stays
        // empty and each case starts afresh.
        ChildResult r = runInChild(c.argv, [&] {
            std::vector<char*> argv;
            for (const std::string& a : c.argv) argv.push_back(const_cast<char*>(a.c_str()));
            startChecking(static_cast<int>(argv.size()), argv.data(), readOption);
            seen.append('=').append(resultFileName.view());
            finishCheck(WrongAnswer, seen);
        });
        EXPECT_EQ(r.console, c.console);
        EXPECT_EQ(r.exitCode, c.exitCode);
        // The case with too many names also ends in res but exits with 5 and leaves no verdict
        // there, hence the second condition.
        if (c.argv.back() == res && c.exitCode == 0) {
            EXPECT_NE(readFileBytes(res).find(".Check Comments = " + std::string(c.argv[1] == "-v" ? "[v]" : "") + "=" + res),
                      std::string::npos);
        }
    }
}

}  // namespace
