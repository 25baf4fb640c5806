// The example generators (examples/generators/) on the fixed arguments of
// tests/generator_golden/cases.txt: byte for byte the golden files, and
// valid for the matching example validator; larger tests of each valid too;
// and the ways out of a generator, the same with every protocol's library.
//
// CHECKER_GENERATORS names the folder of the generators (generator-<name>,
// with CHECKER_PROGRAM_SUFFIX, started through CHECKER_RUNNER), so the same
// table checks those linked with the library, those built from the one
// header, and every other machine's; CHECKER_GENERATOR_GOLDEN the golden
// folder. Where CHECKER_VALIDATORS names the validators' folder, every
// output is validated; where CHECKER_GENERATOR_PROBES names the folder of
// generator-probe (-icpc, -cms, -ejudge), the ways out are run.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "programs/digit_values.h"
#include "support/child.h"
#include "support/program_run.h"

namespace {

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? "" : value;
}

std::string generator(const std::string& name) {
    return variable("CHECKER_GENERATORS") + "/generator-" + name + variable("CHECKER_PROGRAM_SUFFIX");
}

struct Case {
    std::string generator;
    std::string golden;
    std::string validator;
    std::vector<std::string> arguments;
};

std::vector<Case> goldenCases() {
    std::vector<Case> cases;
    std::ifstream table(variable("CHECKER_GENERATOR_GOLDEN") + "/cases.txt");
    for (std::string line; std::getline(table, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        Case c;
        words >> c.generator >> c.golden >> c.validator;
        for (std::string argument; words >> argument;) c.arguments.push_back(argument);
        cases.push_back(c);
    }
    return cases;
}

// The output is valid for the example validator, which reads it on
// standard input, as a problem's tests are checked.
void expectValid(const TempDir& dir, const std::string& validator) {
    if (variable("CHECKER_VALIDATORS").empty()) return;
    ProgramRun run = runProgram(variable("CHECKER_VALIDATORS") + "/validator-" + validator, {}, dir.path(), "test.in");
    EXPECT_EQ(run.exitCode, 0) << run.console;
}

ProgramRun generate(const TempDir& dir, const std::string& name, const std::vector<std::string>& arguments) {
    ProgramRun run = runProgram(generator(name), arguments, dir.path());
    writeFileBytes(dir.file("test.in"), run.output);
    return run;
}

TEST(ExampleGenerators, GoldenBytesThatTheirValidatorsAccept) {
    std::vector<Case> cases = goldenCases();
    ASSERT_FALSE(cases.empty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.golden);
        TempDir dir;
        ProgramRun run = generate(dir, c.generator, c.arguments);
        EXPECT_EQ(run.exitCode, 0) << run.console;
        EXPECT_EQ(run.console, "");
        EXPECT_EQ(run.output, readFileBytes(variable("CHECKER_GENERATOR_GOLDEN") + "/" + c.golden));
        expectValid(dir, c.validator);
    }
}

TEST(ExampleGenerators, LargestTestsAreValid) {
    const Case cases[] = {
        {"tree", "", "graph", {"1", "n=100000"}},
        {"random-graph", "", "graph", {"1", "n=100000", "m=200000"}},
        {"random-graph", "", "graph", {"2", "n=100000", "m=200000", "connected=1"}},
        {"random-graph", "", "graph", {"3", "n=500", "m=124750"}},  // every pair
        {"permutation", "", "permutation", {"1", "200000"}},
        {"words", "", "lowercase-word", {"1", "min=1000000", "max=1000000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.generator + " " + c.arguments.back());
        TempDir dir;
        ProgramRun run = generate(dir, c.generator, c.arguments);
        EXPECT_EQ(run.exitCode, 0) << run.console;
        expectValid(dir, c.validator);
    }
}

TEST(ExampleGenerators, BadArgumentsFailWithTheirReason) {
    struct Bad {
        std::string generator;
        std::vector<std::string> arguments;
        std::string console;
    };
    const Bad cases[] = {
        {"permutation", {"1"}, "generator failed: missing argument 2\n"},
        {"permutation", {"1", "0"}, "generator failed: argument 2: expected an integer in 1..200000, found \"0\"\n"},
        {"tree", {"1", "n=1e5"}, "generator failed: argument n: expected an integer in 1..100000, found \"1e5\"\n"},
        {"random-graph", {"1", "n=3", "m=4"}, "generator failed: randomGraph: 4 edges on 3 vertices, not 0 to 3\n"},
        {"random-graph", {"1", "n=4", "m=2", "connected=1"},
         "generator failed: randomConnectedGraph: 2 edges on 4 vertices, not 3 to 6\n"},
    };
    for (const Bad& c : cases) {
        SCOPED_TRACE(c.console);
        TempDir dir;
        ProgramRun run = runProgram(generator(c.generator), c.arguments, dir.path());
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.console, c.console);
        EXPECT_EQ(run.output, "");
    }
}

// The bytes generator-probe writes before it ends: lines of x.
std::string probeBytes(std::size_t count) {
    std::string bytes;
    for (std::size_t i = 1; i <= count; ++i) bytes += i % 64 == 0 ? '\n' : 'x';
    return bytes;
}

TEST(GeneratorWaysOut, EveryPartInItsText) {
    if (variable("CHECKER_GENERATOR_PROBES").empty()) GTEST_SKIP() << "no CHECKER_GENERATOR_PROBES";
    TempDir dir;
    ProgramRun run = runProgram(variable("CHECKER_GENERATOR_PROBES") + "/generator-probe", {"parts=1"}, dir.path());
    EXPECT_EQ(run.exitCode, 0) << run.console;
    EXPECT_EQ(run.output,
              "0 9 10 99 100 999999999 1000000000 9223372036854775807 -9223372036854775808 -1 -10\n"
              "18446744073709551615 10000000000000000000 200 -128\n"
              "-0.25 0.000 5 -12345.6 0.000000000000000007 1e-6 c text 3 14\n"
              "no line end");
}

TEST(GeneratorWaysOut, IntegersAndEdgesOfEveryLength) {
    if (variable("CHECKER_GENERATOR_PROBES").empty()) GTEST_SKIP() << "no CHECKER_GENERATOR_PROBES";
    std::vector<std::int64_t> values = digitValues();
    std::string expected;
    for (std::int64_t value : values) expected += std::to_string(value) + "\n";
    for (std::size_t i = 0; i < values.size(); ++i) {
        expected += std::to_string(values[i]) + " " + std::to_string(values[(i * 7 + 3) % values.size()]) + "\n";
    }
    TempDir dir;
    ProgramRun run = runProgram(variable("CHECKER_GENERATOR_PROBES") + "/generator-probe", {"digits=1"}, dir.path());
    EXPECT_EQ(run.exitCode, 0) << run.console;
    EXPECT_EQ(run.output, expected);
}

TEST(GeneratorWaysOut, TheSameWithEveryProtocol) {
    if (variable("CHECKER_GENERATOR_PROBES").empty()) GTEST_SKIP() << "no CHECKER_GENERATOR_PROBES";
    struct End {
        std::string how;
        int exitCode;
        std::string console;
    };
    const End ends[] = {
        {"return", 0, ""},
        {"exit", 0, ""},
        {"ok", 0, ""},
        {"wrong", 1, "generator failed: no such test\n"},
        {"fail", 1, "generator failed: finishCheck with verdict 5\n"},
        {"partial", 1, "generator failed: half\n"},
        {"range", 1, "generator failed: randomInteger(5, 4): an empty range\n"},
        {"context", 1, "generator failed: test 3: argument bytes: expected an integer in 0..10, found \"200000\"\n"},
    };
    for (std::string suffix : {"", "-icpc", "-cms", "-ejudge"}) {
        // Past the writer's 64 KiB buffer, so that both a full buffer and
        // the rest at the way out are written.
        for (const End& end : ends) {
            SCOPED_TRACE("generator-probe" + suffix + " end=" + end.how);
            TempDir dir;
            ProgramRun run = runProgram(variable("CHECKER_GENERATOR_PROBES") + "/generator-probe" + suffix,
                                        {"bytes=200000", "end=" + end.how}, dir.path());
            EXPECT_EQ(run.exitCode, end.exitCode);
            EXPECT_EQ(run.console, end.console);
            EXPECT_EQ(run.output, probeBytes(200000));
        }
        // A write that fails is a failure, at a full buffer or at the end.
        for (std::string bytes : {"100", "200000"}) {
            SCOPED_TRACE("generator-probe" + suffix + " to a full disk, bytes=" + bytes);
            TempDir dir;
            std::string probe = variable("CHECKER_GENERATOR_PROBES") + "/generator-probe" + suffix;
            ProgramRun run = runProgram("/bin/sh", {"-c", "exec \"$0\" bytes=" + bytes + " >/dev/full", probe},
                                        dir.path());
            EXPECT_EQ(run.exitCode, 1);
            EXPECT_EQ(run.console, "generator failed: cannot write the test to standard output\n");
        }
    }
}

}  // namespace
