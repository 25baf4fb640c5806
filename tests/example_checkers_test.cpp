// The example checkers (examples/checkers/) as a judge runs them: each
// program on real files, its exit code, its console bytes and its empty
// standard output, case by case; one case of each also with a result file.
//
// CHECKER_EXAMPLES names the folder that holds the programs, so the same
// tables check the examples of this build and those built elsewhere against
// the installed library (scripts/stage-install).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/child.h"
#include "support/program_run.h"

namespace {

constexpr const char* Missing = nullptr;

struct Case {
    const char* edge;
    const char* input;
    const char* output;  // or Missing
    const char* answer;
    int exitCode;
    std::string console;  // as UTF-8
};

std::string program(const char* name) {
    const char* folder = std::getenv("CHECKER_EXAMPLES");
    return std::string(folder == nullptr ? "." : folder) + "/" + name;
}

void expectTable(const char* name, const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(name) + ": " + c.edge);
        TempDir dir;
        writeFileBytes(dir.file("in.txt"), c.input);
        if (c.output != Missing) writeFileBytes(dir.file("out.txt"), c.output);
        writeFileBytes(dir.file("ans.txt"), c.answer);
        ProgramRun run = runProgram(program(name), {"in.txt", "out.txt", "ans.txt"}, dir.path());
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_EQ(run.console, c.console);
        EXPECT_EQ(run.output, "");
    }
}

// The first case again with a result file: its record, code page 866, and
// exit code 0.
void expectResultFile(const char* name, const Case& c, const std::string& record) {
    SCOPED_TRACE(name);
    TempDir dir;
    writeFileBytes(dir.file("in.txt"), c.input);
    writeFileBytes(dir.file("out.txt"), c.output);
    writeFileBytes(dir.file("ans.txt"), c.answer);
    ProgramRun run = runProgram(program(name), {"in.txt", "out.txt", "ans.txt", "res.txt"}, dir.path());
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.console, "");
    EXPECT_EQ(readFileBytes(dir.file("res.txt")), record);
}

const std::string Extra = "PE Неверный формат вывода Лишняя информация в выходном файле \r\n";

TEST(ExampleCheckers, TenLines) {
    const std::vector<Case> cases = {
        {"0.2 apart", "", "3.2\n", "3\n", 0, "ok  \r\n"},
        {"0.4 apart, below", "", "2.6", "3", 0, "ok  \r\n"},
        {"0.5 apart is too far", "", "3.5\n", "3\n", 1, "WA Неверный ответ too far \r\n"},
        {"not a number", "", "x\n", "3\n", 2,
         "PE Неверный формат вывода Вместо \"x\" ожидалось вещественное число \r\n"},
        {"extra output", "", "3 4\n", "3\n", 2, Extra},
        {"missing output", "", Missing, "3\n", 2, "PE Неверный формат вывода Отсутствует файл out.txt \r\n"},
        {"empty answer", "", "3\n", "", 5,
         "ОШИБКА Неожиданный конец файла, ожидалось вещественное число (ans.txt) \r\n"},
    };
    expectTable("ten-lines", cases);
    expectResultFile("ten-lines", cases[0], ".Result Number = 0\r\n.Result Description = ok\r\n.Check Comments = \r\n");
}

TEST(ExampleCheckers, RealsWithTolerance) {
    const std::vector<Case> cases = {
        {"within, absolutely and relatively", "3\n", "1.0000001 2.5\n1000000999\n", "1 2.5 1e9\n", 0,
         "ok 3 numbers \r\n"},
        {"exactly 10^-6 of the expected value", "1", "1000001000", "1e9", 0, "ok 1 numbers \r\n"},
        {"too far by both", "3\n", "1.0000011 2.5 1e9\n", "1 2.5 1e9\n", 1,
         "WA Неверный ответ number 1: expected 1, found 1.0000011 \r\n"},
        {"too far relatively", "3\n", "1 2.5 1000001001\n", "1 2.5 1e9\n", 1,
         "WA Неверный ответ number 3: expected 1000000000, found 1000001001 \r\n"},
        {"too few numbers", "3\n", "1 2.5\n", "1 2.5 1e9\n", 2,
         "PE Неверный формат вывода Неожиданный конец файла, ожидалось вещественное число \r\n"},
        {"too many numbers", "3\n", "1 2.5 1e9 7\n", "1 2.5 1e9\n", 2, Extra},
        {"a count out of range in the input file", "0\n", "1\n", "1\n", 5,
         "ОШИБКА Число 0 вне промежутка от 1 до 1000000 (in.txt) \r\n"},
    };
    expectTable("reals-with-tolerance", cases);
    expectResultFile("reals-with-tolerance", cases[0],
                     ".Result Number = 0\r\n.Result Description = ok\r\n.Check Comments = 3 numbers\r\n");
}

TEST(ExampleCheckers, IntegersPartialCredit) {
    std::string ones121 = "121\n", ones120AndZero;
    for (int i = 0; i < 121; ++i) ones121 += "1 ";
    for (int i = 0; i < 120; ++i) ones120AndZero += "1 ";
    ones120AndZero += "0";
    const std::vector<Case> cases = {
        {"three of five", "", "1 2 0 4 0\n", "5\n1 2 3 4 5\n", 9, "PC3 Частично верный ответ 3 of 5 \r\n"},
        {"all five", "", "1 2 3 4 5\n", "5\n1 2 3 4 5\n", 0, "ok 5 of 5 \r\n"},
        {"none", "", "0 0 0 0 0\n", "5\n1 2 3 4 5\n", 1, "WA Неверный ответ 0 of 5 \r\n"},
        {"120 of the most there may be", "", ones120AndZero.c_str(), ones121.c_str(), 126,
         "PC120 Частично верный ответ 120 of 121 \r\n"},
        {"a number out of range", "", "1 2 3 4 2000000000\n", "5\n1 2 3 4 5\n", 2,
         "PE Неверный формат вывода Число 2000000000 вне промежутка от -1000000000 до 1000000000 \r\n"},
        {"not an integer", "", "1 2 3 4 5.0\n", "5\n1 2 3 4 5\n", 2,
         "PE Неверный формат вывода Вместо \"5.0\" ожидалось целое число \r\n"},
        {"too few", "", "1 2 3\n", "5\n1 2 3 4 5\n", 2,
         "PE Неверный формат вывода Неожиданный конец файла, ожидалось целое число \r\n"},
        {"a count out of range in the answer", "", "1\n", "200\n1\n", 5,
         "ОШИБКА Число 200 вне промежутка от 1 до 121 (ans.txt) \r\n"},
    };
    expectTable("integers-partial-credit", cases);
    // "PC3 Частично верный ответ" in code page 866.
    expectResultFile("integers-partial-credit", cases[0],
                     ".Result Number = 9\r\n.Result Description = PC3 \x97\xA0\xE1\xE2\xA8\xE7\xAD\xAE "
                     "\xA2\xA5\xE0\xAD\xEB\xA9 \xAE\xE2\xA2\xA5\xE2\r\n.Check Comments = 3 of 5\r\n");
}

TEST(ExampleCheckers, PointsPerCase) {
    const std::vector<Case> cases = {
        {"a malformed and a missing case lose their own points", "", "1.5\nabc\n3.0000000001\n", "4\n1.5\n2\n3\n4\n", 8,
         "PC2 Частично верный ответ 2 of 4; case 2: \"abc\" is not a number \r\n"},
        {"every case", "", "1.5 2 3 4", "4\n1.5\n2\n3\n4\n", 10, "PC4 Частично верный ответ 4 of 4 \r\n"},
        {"a wrong case, then a malformed one", "", "1.5 2.1 3e 4\n", "4\n1.5\n2\n3\n4\n", 8,
         "PC2 Частично верный ответ 2 of 4; case 2: expected 2, found 2.1 \r\n"},
        {"nothing", "", "", "2\n1\n2\n", 6, "PC Частично верный ответ 0 of 2; case 1: no number \r\n"},
    };
    expectTable("points-per-case", cases);
}

TEST(ExampleCheckers, Tokens) {
    const std::string a256(256, 'a');
    const std::vector<Case> cases = {
        {"other blanks between the same tokens", "", "hello  world\r\n42\r\n", "hello world 42\n", 0,
         "ok 3 tokens \r\n"},
        {"a token differs in case", "", "hello World 42", "hello world 42", 1,
         "WA Неверный ответ token 2: expected \"world\", found \"World\" \r\n"},
        {"a token missing", "", "hello world\n", "hello world 42\n", 1,
         "WA Неверный ответ token 3: expected \"42\", found the end \r\n"},
        {"a token too many", "", "hello world 42 43\n", "hello world 42\n", 2, Extra},
        {"both empty", "", "", "\n", 0, "ok 0 tokens \r\n"},
        {"a token longer than 255 bytes", "", a256.c_str(), "a", 2,
         "PE Неверный формат вывода Слишком длинная строка во входном файле \r\n"},
    };
    expectTable("tokens", cases);
    expectResultFile("tokens", cases[0],
                     ".Result Number = 0\r\n.Result Description = ok\r\n.Check Comments = 3 tokens\r\n");
}

TEST(ExampleCheckers, ShortestPath) {
    // Two test cases: 1-3-2-4 of length 0.5 + 0.75 + 2.25 is the shortest of
    // the first, 1-2-3 of 0.1 + 0.2 of the second.
    const char* graphs = "2\n4 5\n1 2 1.5\n2 4 2.25\n1 3 0.5\n3 4 4\n2 3 0.75\n3 2\n1 2 0.1\n2 3 0.2\n";
    const char* lengths = "3.5\n0.3\n";
    const std::vector<Case> cases = {
        {"the shortest paths; 0.1 + 0.2 is 0.3 within 10^-6", graphs, "4 1 3 2 4\n3 1 2 3\n", lengths, 0,
         "ok 2 test cases \r\n"},
        {"a longer path", graphs, "3 1 2 4\n3 1 2 3\n", lengths, 1,
         "WA Неверный ответ test case 1: length 3.75, the shortest is 3.5 \r\n"},
        {"no such edge", graphs, "4 1 3 2 4\n2 1 3\n", lengths, 1, "WA Неверный ответ test case 2: no edge 1-3 \r\n"},
        {"a path not from 1", graphs, "4 1 3 2 4\n2 2 3\n", lengths, 1,
         "WA Неверный ответ test case 2: the path starts at 2, not at 1 \r\n"},
        {"a path not to n", graphs, "4 1 3 2 4\n2 1 2\n", lengths, 1,
         "WA Неверный ответ test case 2: the path ends at 2, not at 3 \r\n"},
        {"a reading error names its test case", graphs, "4 1 3 2 4\n", lengths, 2,
         "PE Неверный формат вывода test case 2: Неожиданный конец файла, ожидалось целое число \r\n"},
        {"a vertex out of range", graphs, "4 1 3 2 4\n3 1 2 9\n", lengths, 2,
         "PE Неверный формат вывода test case 2: Число 9 вне промежутка от 1 до 3 \r\n"},
        {"the jury's length too long: the jury is wrong", graphs, "4 1 3 2 4\n3 1 2 3\n", "3.6\n0.3\n", 5,
         "ОШИБКА test case 1: the path of length 3.5 is shorter than the jury's 3.6 \r\n"},
        {"an error in the input file names its test case and the file", "1\n3 1\n1 7 1\n", "2 1 3\n", "1\n", 5,
         "ОШИБКА test case 1: Число 7 вне промежутка от 1 до 3 (in.txt) \r\n"},
        {"the context ends with the last test case", graphs, "4 1 3 2 4\n3 1 2 3\n1\n", lengths, 2, Extra},
    };
    expectTable("shortest-path", cases);
    expectResultFile("shortest-path", cases[0],
                     ".Result Number = 0\r\n.Result Description = ok\r\n.Check Comments = 2 test cases\r\n");
}

TEST(ExampleCheckers, LongString) {
    std::string word;
    for (int i = 0; i < 1000000; ++i) word += static_cast<char>('a' + i * 7 % 26);
    std::string mixedCase = word, oneLetterOff = word;
    for (std::size_t i = 0; i < mixedCase.size(); i += 3) mixedCase[i] = static_cast<char>(mixedCase[i] - 'a' + 'A');
    oneLetterOff[500000] = oneLetterOff[500000] == 'z' ? 'a' : static_cast<char>(oneLetterOff[500000] + 1);
    const std::string million = "1000000\n", wordLine = word + "\n", mixedLine = "\r\n" + mixedCase + "\r\n",
                      offLine = oneLetterOff + "\n", shortLine = word.substr(1) + "\n", extraLine = word + " x\n";
    const std::vector<Case> cases = {
        {"10^6 letters, a third of them upper case", million.c_str(), mixedLine.c_str(), wordLine.c_str(), 0,
         "ok 1000000 letters \r\n"},
        {"the same word at the end of the file, no line end", million.c_str(), word.c_str(), wordLine.c_str(), 0,
         "ok 1000000 letters \r\n"},
        {"one letter off", million.c_str(), offLine.c_str(), wordLine.c_str(), 1,
         std::string("WA Неверный ответ letter 500001: expected '") + word[500000] + "', found '" + oneLetterOff[500000] +
             "' \r\n"},
        {"one letter short", million.c_str(), shortLine.c_str(), wordLine.c_str(), 1,
         "WA Неверный ответ expected 1000000 letters, found 999999 \r\n"},
        {"an empty output", million.c_str(), "", wordLine.c_str(), 1,
         "WA Неверный ответ expected 1000000 letters, found 0 \r\n"},
        {"a second word", million.c_str(), extraLine.c_str(), wordLine.c_str(), 2, Extra},
        {"an answer of another length", "999999\n", wordLine.c_str(), wordLine.c_str(), 5,
         "ОШИБКА the answer has 1000000 letters, the input says 999999 \r\n"},
    };
    expectTable("long-string", cases);
    expectResultFile("long-string", cases[0],
                     ".Result Number = 0\r\n.Result Description = ok\r\n.Check Comments = 1000000 letters\r\n");
}

}  // namespace
