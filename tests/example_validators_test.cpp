// The example input validators (examples/validators/) as each judge runs
// them, on their own valid and invalid inputs: the native protocol with a
// file name and on standard input, ICPC on standard input, ejudge with the
// name and the input on standard input; each exit code and the message with
// its line and column where the judge shows it.
//
// CHECKER_VALIDATORS names the folder of the programs (validator-<name>,
// -icpc, -ejudge), so the same tables check those linked with the library
// and those built from the one header; CHECKER_VALIDATOR_INPUTS the
// examples' folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/child.h"
#include "support/pipe_feeder.h"
#include "support/program_run.h"

namespace {

// An unset variable falls back to the current folder, so the tests can also be started from the
// folder that holds the programs and the inputs.
std::string folderOf(const char* variable) {
    const char* folder = std::getenv(variable);
    return folder == nullptr ? "." : folder;
}

// The name must carry its judge suffix already, as in validator-graph-icpc; nothing is appended
// here.
std::string program(const std::string& name) { return folderOf("CHECKER_VALIDATORS") + "/" + name; }

std::string inputPath(const std::string& example, const std::string& file) {
    return folderOf("CHECKER_VALIDATOR_INPUTS") + "/" + example + "/" + file;
}

struct Case {
    const char* example;
    std::string file;     // under the example's folder, or a generated input's name
    std::string message;  // as the native protocol shows it; empty for a valid input
    std::vector<std::string> arguments = {};  // the validator's parameters (ejudge passes none)
};

// The native protocol writes \r, \n and \t for those bytes; the judges
// that read UTF-8 show them as \x0D, \x0A and \x09.
std::string asJudgeText(std::string message) {
    // Each left side is two characters, a backslash and a letter, not the control byte itself.
    // Bytes that the native text already writes in hexadecimal, such as \x1A and \x00, match none
    // of the pairs and pass through unchanged.
    const std::pair<const char*, const char*> escapes[] = {{"\\r", "\\x0D"}, {"\\n", "\\x0A"}, {"\\t", "\\x09"}};
    for (const auto& [native, judge] : escapes) {
        // The search resumes behind the four characters just written. In found "\n" the escape
        // starts at index 7, its two characters become \x0A, and the next search starts at 11, on
        // the closing quote.
        for (std::size_t at = message.find(native); at != std::string::npos; at = message.find(native, at + 4)) {
            message.replace(at, 2, judge);
        }
    }
    return message;
}

// A graph of 100000 vertices and 200000 edges (about 2.3 MB), its edge lines
// of varied lengths, with two blanks in the edge line that holds the byte at
// offset at. The message names that line and column.
struct Generated {
    std::string input;
    std::string message;
};

Generated graphWithTwoBlanksAt(std::size_t at) {
    Generated graph{"100000 200000\n", ""};
    for (long i = 1; i <= 200000; ++i) {
        std::string u = std::to_string(i * 7919 % 100000 + 1);
        std::string v = std::to_string((i * 7919 % 100000 + 1) % 100000 + 1);
        bool here = graph.message.empty() && graph.input.size() + u.size() + v.size() + 2 > at;
        if (here) {
            graph.message = "line " + std::to_string(i + 1) + ", column " + std::to_string(u.size() + 2) +
                            ": v: expected an integer, found \" \"";
        }
        graph.input += u + (here ? "  " : " ") + v + "\n";
    }
    return graph;
}

// The generated graphs by name: the byte near 256 KiB and near 384 KiB,
// where blocks of a pipe or a file end.
const Generated* generated(const std::string& name) {
    static const Generated near256k = graphWithTwoBlanksAt(256 * 1024 + 2);
    static const Generated near384k = graphWithTwoBlanksAt(384 * 1024 - 3);
    if (name == "graph-near-256k") return &near256k;
    if (name == "graph-near-384k") return &near384k;
    return nullptr;
}

const std::vector<Case>& cases() {
    static const std::vector<Case> table = {
        {"graph", "valid/path.txt", ""},
        {"graph", "valid/no-edges.txt", ""},
        {"graph", "invalid/self-loop.txt", "line 3, column 1: edge 2 is a self-loop at 3"},
        {"graph", "invalid/two-blanks.txt", "line 2, column 3: v: expected an integer, found \" \""},
        {"graph", "invalid/crlf.txt", "line 1, column 4: expected a line end, found \"\\r\""},
        {"graph", "invalid/no-final-line-end.txt", "line 2, column 4: expected a line end, found the end of the file"},
        {"graph", "invalid/blank-line-after.txt", "line 3, column 1: expected the end of the file, found \"\\n\""},
        {"graph", "invalid/leading-zero.txt", "line 2, column 3: v: \"02\" has a leading zero"},
        {"graph", "invalid/vertex-out-of-range.txt", "line 2, column 3: v: 4 is not in 1..3"},
        {"graph", "invalid/no-vertices.txt", "line 1, column 1: n: 0 is not in 1..100000"},
        {"graph", "invalid/plus-sign.txt", "line 2, column 1: u: \"+1\" has a plus sign"},
        {"graph", "graph-near-256k", generated("graph-near-256k")->message},
        {"graph", "graph-near-384k", generated("graph-near-384k")->message},
        {"lowercase-word", "valid/short.txt", ""},
        {"lowercase-word", "longest", ""},
        {"lowercase-word", "too-long", "line 1, column 1: s: word longer than 1000000 bytes"},
        {"lowercase-word", "invalid/empty.txt",
         "line 1, column 1: s: expected a word of 1 to 1000000 bytes, found \"\\n\""},
        {"lowercase-word", "invalid/empty-file.txt",
         "line 1, column 1: s: expected a word of 1 to 1000000 bytes, found the end of the file"},
        {"lowercase-word", "invalid/capital.txt", "line 1, column 3: expected a line end, found \"C\""},
        {"lowercase-word", "invalid/byte-26.txt", "line 1, column 3: expected a line end, found \"\\x1A\""},
        {"lowercase-word", "invalid/byte-26-after-end.txt",
         "line 2, column 1: expected the end of the file, found \"\\x1A\""},
        {"lowercase-word", "invalid/nul.txt", "line 1, column 3: expected a line end, found \"\\x00\""},
        {"lowercase-word", "invalid/no-line-end.txt", "line 1, column 3: expected a line end, found the end of the file"},
        {"reals", "valid/bounds.txt", ""},
        {"reals", "valid/short.txt", ""},
        {"reals", "invalid/just-above.txt", "line 2, column 1: element 1 of x: 1000.000001 is not in -1000..1000"},
        {"reals", "invalid/seven-digits.txt",
         "line 2, column 1: element 1 of x: \"0.1234567\" has 7 digits after the point, at most 6 allowed"},
        {"reals", "invalid/exponent.txt", "line 2, column 1: element 1 of x: \"1e3\" is not a plain decimal"},
        {"reals", "invalid/minus-zero.txt", "line 2, column 1: element 1 of x: \"-0.0\" is minus zero"},
        {"reals", "invalid/no-integer-part.txt", "line 2, column 1: element 1 of x: \".5\" has no digit before the point"},
        {"reals", "invalid/point-alone.txt", "line 2, column 1: element 1 of x: \"5.\" has no digit after the point"},
        {"reals", "invalid/one-too-many.txt", "line 3, column 1: expected the end of the file, found \"2\""},
        {"permutation", "valid/five.txt", ""},
        {"permutation", "valid/one.txt", ""},
        {"permutation", "invalid/repeated.txt", "line 2, column 5: 3 again"},
        {"permutation", "invalid/out-of-range.txt", "line 2, column 5: 4 is not in 1..3"},
        {"permutation", "invalid/too-few.txt", "line 2, column 4: expected a blank, found \"\\n\""},
        {"subtasks", "valid/small.txt", ""},
        {"subtasks", "valid/sorted.txt", ""},
        {"subtasks", "valid/large-values.txt", ""},
        {"subtasks", "valid/small.txt", "", {"max_n=10", "max_a=100"}},
        {"subtasks", "valid/small.txt", "", {"--group", "small"}},
        {"subtasks", "valid/sorted.txt", "", {"--group", "sorted"}},
        {"subtasks", "valid/sorted.txt", "", {"--max-n", "1000", "--increasing=true"}},
        {"subtasks", "valid/large-values.txt", "line 2, column 1: element 1 of a: 1000000000 is not in 1..100",
         {"--group", "small"}},
        {"subtasks", "valid/large-values.txt", "line 2, column 1: element 1 of a: 1000000000 is not in 1..100",
         {"max_a=100"}},
        {"subtasks", "valid/small.txt", "line 2, column 3: element 2 of a: 1 is not greater than element 1, 5",
         {"--group", "sorted"}},
        {"subtasks", "invalid/repeat.txt", "line 2, column 5: element 3 of a: 5 already appeared as element 1"},
        {"subtasks", "invalid/not-increasing.txt", "line 2, column 5: element 3 of a: 3 is not greater than element 2, 5",
         {"increasing=true"}},
        {"subtasks", "invalid/eleven.txt", "line 1, column 1: n: 11 is not in 1..10", {"--group=small"}},
        {"subtasks", "invalid/plus-sign.txt", "line 2, column 3: element 2 of a: \"+2\" has a plus sign"},
        {"subtasks", "invalid/zero.txt", "line 2, column 3: element 2 of a: 0 is not in 1..1000000000"},
        {"subtasks", "invalid/one-too-many.txt", "line 2, column 4: expected a line end, found \" \""},
    };
    return table;
}

// The case's input in the directory, as input.txt.
void placeInput(const TempDir& dir, const Case& c) {
    if (const Generated* graph = generated(c.file)) {
        writeFileBytes(dir.file("input.txt"), graph->input);
    } else if (c.file == "longest" || c.file == "too-long") {
        writeFileBytes(dir.file("input.txt"), std::string(c.file == "longest" ? 1000000 : 1000001, 'z') + "\n");
    } else {
        writeFileBytes(dir.file("input.txt"), readFileBytes(inputPath(c.example, c.file)));
    }
}

TEST(ExampleValidators, NativeWithANameAndOnStandardInput) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(std::string(c.example) + ": " + c.file);
        TempDir dir;
        placeInput(dir, c);
        std::string name = program(std::string("validator-") + c.example);
        for (bool named : {true, false}) {
            std::vector<std::string> arguments = c.arguments;
            if (named) arguments.push_back("input.txt");
            ProgramRun run = named ? runProgram(name, arguments, dir.path())
                                   : runProgram(name, arguments, dir.path(), "input.txt");
            EXPECT_EQ(run.exitCode, c.message.empty() ? 0 : 2) << run.console;
            if (c.message.empty()) {
                EXPECT_EQ(run.console, "ok  \r\n");
            } else {
                EXPECT_EQ(run.console, "INVALID Неверные входные данные " + c.message + " \r\n");
            }
            EXPECT_EQ(run.output, "");
        }
    }
}

TEST(ExampleValidators, IcpcOnStandardInput) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(std::string(c.example) + ": " + c.file);
        TempDir dir;
        placeInput(dir, c);
        ProgramRun run =
            runProgram(program(std::string("validator-") + c.example + "-icpc"), c.arguments, dir.path(), "input.txt");
        EXPECT_EQ(run.exitCode, c.message.empty() ? 42 : 43) << run.console;
        // The line once, on standard error, which problemtools and BAPCtools
        // show (problemtools shows standard output beside it).
        std::string line = c.message.empty() ? "valid\n" : "invalid: " + asJudgeText(c.message) + "\n";
        EXPECT_EQ(run.output, "");
        EXPECT_EQ(run.console, line);
    }
}

// A setter's generator piped into the validator: the input comes in pieces
// of random sizes with pauses, and every message is the same.
TEST(ExampleValidators, IcpcFromAPipeInPieces) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(std::string(c.example) + ": " + c.file);
        TempDir dir;
        placeInput(dir, c);
        PipeFeeder feeder(readFileBytes(dir.file("input.txt")));
        ProgramRun run = runProgram(program(std::string("validator-") + c.example + "-icpc"), c.arguments, dir.path(),
                                    feeder.path());
        EXPECT_EQ(run.exitCode, c.message.empty() ? 42 : 43) << run.console << "seed " << feeder.seed();
        EXPECT_EQ(run.console, c.message.empty() ? "valid\n" : "invalid: " + asJudgeText(c.message) + "\n")
            << "seed " << feeder.seed();
    }
}

TEST(ExampleValidators, EjudgeWithTheNameAndTheInputOnStandardInput) {
    for (const Case& c : cases()) {
        if (!c.arguments.empty()) continue;
        SCOPED_TRACE(std::string(c.example) + ": " + c.file);
        TempDir dir;
        placeInput(dir, c);
        ProgramRun run = runProgram(program(std::string("validator-") + c.example + "-ejudge"), {"input.txt"},
                                    dir.path(), "input.txt");
        EXPECT_EQ(run.exitCode, c.message.empty() ? 0 : 5) << run.console;
        EXPECT_EQ(run.console, c.message.empty() ? "valid\n" : "invalid: " + asJudgeText(c.message) + "\n");
        EXPECT_EQ(run.output, "");
    }
}

TEST(ExampleValidators, CommandLinesThatCannotServeAreFailures) {
    TempDir dir;
    writeFileBytes(dir.file("input.txt"), "1 0\n");
    struct Run {
        std::string program;
        std::vector<std::string> arguments;
        std::string standardInput;
        int exitCode;
        std::string console;
        const char* edge;
    } runs[] = {
        {"validator-graph", {"input.txt", "input.txt"}, "", 5, "usage: validator-graph [options] [<input file>]",
         "native: two names"},
        {"validator-graph", {"missing.txt"}, "", 5, "missing.txt", "native: a missing file"},
        {"validator-graph-icpc", {"case_sensitive"}, "input.txt", 1,
         "validator failure: unknown argument \"case_sensitive\"\n", "ICPC: a flag that no option takes"},
        {"validator-graph-ejudge", {"missing.txt"}, "", 6,
         "validator failure: cannot open file missing.txt: no such file or directory\n", "ejudge: a missing file"},
        {"validator-graph-ejudge", {"."}, "", 6, "validator failure: cannot open file .: is a directory\n",
         "ejudge: a folder"},
        {"validator-graph-ejudge", {}, "input.txt", 0, "valid\n", "ejudge: standard input without a name"},
    };
    for (const Run& r : runs) {
        SCOPED_TRACE(r.edge);
        ProgramRun run = runProgram(program(r.program), r.arguments, dir.path(), r.standardInput);
        EXPECT_EQ(run.exitCode, r.exitCode) << run.console;
        EXPECT_NE(run.console.find(r.console), std::string::npos) << run.console;
    }
}

// The example answer validators (examples/validators/<name>-answer/), each
// on its own pairs of <test>.in and <test>.ans: on ICPC as BAPCtools calls
// one, `answer_validator <test.in> [args] < test.ans`; natively with both
// names and with the answer on standard input.
struct AnswerCase {
    const char* example;
    std::string test;     // the pair's path under the example's folder, without .in and .ans
    std::string message;  // as the native protocol shows it; empty for a valid answer
};

const AnswerCase AnswerCases[] = {
    {"long-string", "valid/short", ""},
    {"long-string", "valid/example", ""},
    {"long-string", "invalid/too-short", "line 1, column 1: the word has 3 letters, the input says 4"},
    {"long-string", "invalid/capital", "line 1, column 2: expected a line end, found \"B\""},
    {"long-string", "invalid/crlf", "line 1, column 4: expected a line end, found \"\\r\""},
    {"long-string", "invalid/blank-line-after", "line 2, column 1: expected the end of the file, found \"\\n\""},
    {"long-string", "invalid/empty",
     "line 1, column 1: word: expected a word of 1 to 1000000 bytes, found the end of the file"},
};

// The pair in the directory, as test.in and test.ans.
void placePair(const TempDir& dir, const AnswerCase& c) {
    std::string folder = std::string(c.example) + "-answer";
    writeFileBytes(dir.file("test.in"), readFileBytes(inputPath(folder, c.test + ".in")));
    writeFileBytes(dir.file("test.ans"), readFileBytes(inputPath(folder, c.test + ".ans")));
}

TEST(ExampleValidators, IcpcAnswersAsBapctoolsCallsThem) {
    for (const AnswerCase& c : AnswerCases) {
        SCOPED_TRACE(std::string(c.example) + ": " + c.test);
        TempDir dir;
        placePair(dir, c);
        ProgramRun run = runProgram(program(std::string("answer-validator-") + c.example + "-icpc"), {"test.in"},
                                    dir.path(), "test.ans");
        EXPECT_EQ(run.exitCode, c.message.empty() ? 42 : 43) << run.console;
        // The line once, on standard error, as the input validator's.
        std::string line = c.message.empty() ? "valid\n" : "invalid: " + asJudgeText(c.message) + "\n";
        EXPECT_EQ(run.output, "");
        EXPECT_EQ(run.console, line);
    }
}

TEST(ExampleValidators, NativeAnswersWithTheirNameAndOnStandardInput) {
    for (const AnswerCase& c : AnswerCases) {
        SCOPED_TRACE(std::string(c.example) + ": " + c.test);
        TempDir dir;
        placePair(dir, c);
        std::string name = program(std::string("answer-validator-") + c.example);
        for (bool named : {true, false}) {
            ProgramRun run = named ? runProgram(name, {"test.in", "test.ans"}, dir.path())
                                   : runProgram(name, {"test.in"}, dir.path(), "test.ans");
            EXPECT_EQ(run.exitCode, c.message.empty() ? 0 : 2) << run.console;
            EXPECT_EQ(run.console,
                      c.message.empty() ? "ok  \r\n" : "INVALID Неверный ответ жюри " + c.message + " \r\n");
            EXPECT_EQ(run.output, "");
        }
    }
}

// What is no verdict on the answer: a broken input, a missing file, a
// command line that cannot serve; and the constraints file, which records
// the answer's reads alone (the input is read as a checker reads it).
TEST(ExampleValidators, AnswerValidatorFailuresAndTheBoundsReached) {
    TempDir dir;
    writeFileBytes(dir.file("test.in"), "3\n");
    writeFileBytes(dir.file("zero.in"), "0\n");
    writeFileBytes(dir.file("test.ans"), "abc\n");
    struct Run {
        std::string program;
        std::vector<std::string> arguments;
        int exitCode;
        std::string console;
        const char* edge;
    } runs[] = {
        {"answer-validator-long-string-icpc", {"zero.in"}, 1,
         "validator failure: number 0 is outside the range from 1 to 1000000 (zero.in)\n",
         "ICPC: an input that breaks its own limits"},
        {"answer-validator-long-string-icpc", {"missing.in"}, 1, "validator failure: missing file missing.in\n",
         "ICPC: a missing input"},
        {"answer-validator-long-string-icpc", {}, 1, "validator failure: usage: ", "ICPC: no input named"},
        {"answer-validator-long-string-icpc", {"test.in", "case_sensitive"}, 1,
         "validator failure: unknown argument \"case_sensitive\"\n", "ICPC: a flag that no option takes"},
        {"answer-validator-long-string-icpc", {"test.in", "", ""}, 42, "valid\n", "ICPC: empty arguments"},
        {"answer-validator-long-string", {"zero.in", "test.ans"}, 5,
         "ОШИБКА Число 0 вне промежутка от 1 до 1000000 (zero.in)",
         "native: an input that breaks its own limits"},
        {"answer-validator-long-string", {"test.in", "missing.ans"}, 5, "missing.ans", "native: a missing answer"},
        {"answer-validator-long-string", {"test.in", "test.ans", "test.ans"}, 5,
         "usage: answer-validator-long-string [options] <input file> [<answer file>]", "native: three names"},
    };
    for (const Run& r : runs) {
        SCOPED_TRACE(r.edge);
        bool icpc = r.program.ends_with("-icpc");
        ProgramRun run = runProgram(program(r.program), r.arguments, dir.path(), icpc ? "test.ans" : "");
        EXPECT_EQ(run.exitCode, r.exitCode) << run.console;
        EXPECT_NE(run.console.find(r.console), std::string::npos) << run.console;
    }
    for (const char* name : {"answer-validator-long-string-icpc", "answer-validator-long-string"}) {
        SCOPED_TRACE(name);
        std::string bounds = dir.file(std::string(name) + ".constraints");
        bool icpc = std::string(name).ends_with("-icpc");
        std::vector<std::string> arguments = {"--constraints_file", bounds, "test.in"};
        if (icpc) arguments = {"test.in", "--constraints_file", bounds};
        ProgramRun run = runProgram(program(name), arguments, dir.path(), "test.ans");
        EXPECT_EQ(run.exitCode, icpc ? 42 : 0) << run.console;
        std::string written = readFileBytes(bounds);
        EXPECT_TRUE(written.ends_with(" word 0 0 3 3 1 1000000\n")) << written;
        EXPECT_EQ(written.find('\n'), written.size() - 1) << written;
    }
}

// A valid run with --constraints_file writes the bounds reached as
// BAPCtools' validators do, one line per name: its place in the source,
// the name, whether the minimum and the maximum were reached, the smallest
// and largest value and the bounds. An invalid input writes nothing.
TEST(ExampleValidators, TheBoundsReachedAsBapctoolsReadsThem) {
    struct Run {
        std::string program, example, file;
        std::vector<std::string> lines;  // without the place
    } runs[] = {
        {"validator-graph", "graph", "valid/path.txt",
         {"n 0 0 4 4 1 100000", "m 0 0 3 3 0 200000", "u 1 1 1 4 1 4", "v 1 0 1 3 1 4"}},
        {"validator-reals-icpc", "reals", "valid/bounds.txt", {"n 0 0 4 4 1 1000", "x 1 1 -1000 1000.000000 -1000 1000"}},
        {"validator-lowercase-word", "lowercase-word", "valid/short.txt", {"s 0 0 3 3 1 1000000"}},
        {"validator-subtasks-icpc", "subtasks", "invalid/repeat.txt", {}},
    };
    for (const Run& r : runs) {
        SCOPED_TRACE(r.program + ": " + r.file);
        TempDir dir;
        writeFileBytes(dir.file("input.txt"), readFileBytes(inputPath(r.example, r.file)));
        bool icpc = r.program.ends_with("-icpc");
        std::vector<std::string> arguments = {"--constraints_file", dir.file("bounds.txt")};
        if (!icpc) arguments.push_back("input.txt");
        ProgramRun run = runProgram(program(r.program), arguments, dir.path(), icpc ? "input.txt" : "");
        EXPECT_EQ(run.exitCode, r.lines.empty() ? (icpc ? 43 : 2) : (icpc ? 42 : 0)) << run.console;
        std::string written = readFileBytes(dir.file("bounds.txt"));
        if (r.lines.empty()) {
            EXPECT_EQ(written, "<missing>");
            continue;
        }
        std::string expected, seen;
        for (const std::string& line : r.lines) expected += line + "\n";
        // The place: the source's name and the line of the read.
        for (std::size_t at = 0; at < written.size();) {
            std::size_t end = written.find('\n', at), blank = written.find(' ', at);
            std::string place = written.substr(at, blank - at);
            EXPECT_TRUE(place.find(".cpp:") != std::string::npos) << place;
            seen += written.substr(blank + 1, end + 1 - (blank + 1));
            at = end + 1;
        }
        EXPECT_EQ(seen, expected);
    }
}

// The subtasks example's test set, each test validated with its group's
// input_validator_flags as problemtools passes them, and the bounds
// reached over it, as checklib-constraints prints them.
TEST(ExampleValidators, TheBoundsReachedOverTheSubtasksTestSet) {
    TempDir dir;
    namespace fs = std::filesystem;
    fs::path data = fs::path(inputPath("subtasks", "data"));
    std::vector<fs::path> groups;
    for (const auto& entry : fs::directory_iterator(data / "secret")) groups.push_back(entry.path());
    std::sort(groups.begin(), groups.end());
    for (const fs::path& group : groups) {
        std::string yaml = readFileBytes((group / "testdata.yaml").string());
        std::vector<std::string> flags;
        std::string line = yaml.substr(yaml.find(':') + 1);
        for (std::size_t at = 0; at < line.size();) {
            std::size_t end = line.find_first_of(" \n\"", at);
            if (end == std::string::npos) end = line.size();
            if (end > at) flags.push_back(line.substr(at, end - at));
            at = end + 1;
        }
        fs::create_directories(fs::path(dir.path()) / "secret" / group.filename());
        std::vector<fs::path> tests;
        for (const auto& entry : fs::directory_iterator(group)) {
            if (entry.path().extension() == ".in") tests.push_back(entry.path());
        }
        for (const fs::path& test : tests) {
            SCOPED_TRACE(test.string());
            writeFileBytes(dir.file("input.txt"), readFileBytes(test.string()));
            std::vector<std::string> arguments = flags;
            arguments.push_back("--constraints_file");
            arguments.push_back(dir.file("secret/" + group.filename().string() + "/" + test.stem().string() +
                                         ".constraints"));
            ProgramRun run = runProgram(program("validator-subtasks-icpc"), arguments, dir.path(), "input.txt");
            EXPECT_EQ(run.exitCode, 42) << run.console;
        }
    }
    fs::remove(dir.file("input.txt"));
    const char* tool = std::getenv("CHECKER_CONSTRAINTS_TOOL");
    ASSERT_NE(tool, nullptr);
    ProgramRun summary = runProgram(tool, {"."}, dir.path());
    EXPECT_EQ(summary.exitCode, 0) << summary.console;
    EXPECT_EQ(summary.output,
              "all tests (7 tests)\n"
              "  name  seen             bounds           not reached\n"
              "  n     1 .. 10          1 .. 200000      maximum 200000\n"
              "  a     1 .. 1000000000  1 .. 1000000000\n"
              "\n"
              "group secret/1-small (3 tests)\n"
              "  name  seen      bounds    not reached\n"
              "  n     1 .. 10   1 .. 10\n"
              "  a     1 .. 100  1 .. 100\n"
              "\n"
              "group secret/2-sorted (2 tests)\n"
              "  name  seen             bounds           not reached\n"
              "  n     2 .. 5           1 .. 1000        minimum 1, maximum 1000\n"
              "  a     1 .. 1000000000  1 .. 1000000000\n"
              "\n"
              "group secret/3-full (2 tests)\n"
              "  name  seen             bounds           not reached\n"
              "  n     4 .. 6           1 .. 200000      minimum 1, maximum 200000\n"
              "  a     1 .. 1000000000  1 .. 1000000000\n");
    // Every bound of the small group was reached; the others miss some.
    EXPECT_EQ(runProgram(tool, {"--fail-unreached", "secret/1-small"}, dir.path()).exitCode, 0);
    EXPECT_EQ(runProgram(tool, {"--fail-unreached", "."}, dir.path()).exitCode, 1);
    // A group given by name, and a file that is no constraints file.
    ProgramRun given = runProgram(tool, {"--group", "all", "secret/2-sorted"}, dir.path());
    EXPECT_NE(given.output.find("group all (2 tests)\n"), std::string::npos) << given.output;
    writeFileBytes(dir.file("bad.constraints"), "n 1 1\n");
    EXPECT_EQ(runProgram(tool, {"bad.constraints"}, dir.path()).exitCode, 2);
}

}  // namespace
