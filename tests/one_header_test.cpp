// The example checkers built as a problem package builds them, from their
// main.cpp and the one header alone (CHECKER_PACKAGE_PROGRAMS), against the
// same checkers linked with the library of each protocol
// (CHECKER_LIBRARY_PROGRAMS): called as each judge calls a checker, on the
// example's own files and on broken ones, the two leave the same exit code,
// the same bytes on standard output and standard error and the same files
// in the feedback dir. CHECKER_PROTOCOLS names the protocols whose
// programs the folder holds, when not all.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/child.h"
#include "support/program_run.h"
#include "support/tested_protocols.h"

namespace {

struct Judge {
    const char* protocol;  // the program's suffix: <example>-<protocol>; none for native
    // Where each file goes: the arguments, and standard input.
    std::vector<std::string> arguments;
    std::string standardInput;
};

const std::vector<Judge> Judges = {
    {"", {"in.txt", "out.txt", "ans.txt"}, ""},
    {"icpc", {"in.txt", "ans.txt", "feedback/"}, "out.txt"},
    // The flags that the judges add, which every checker takes.
    {"icpc", {"in.txt", "ans.txt", "feedback/", "case_sensitive", "space_change_sensitive"}, "out.txt"},
    {"cms", {"in.txt", "ans.txt", "out.txt"}, ""},
    {"ejudge", {"in.txt", "out.txt", "ans.txt"}, ""},
};

constexpr const char* Missing = nullptr;
// The example folder's own file: an address of its own, never a text's.
const char ExampleMark[] = "<the example's file>";
const char* const Example = ExampleMark;

struct Variant {
    const char* edge;
    const char* output;  // bytes, Example or Missing
    const char* answer;  // bytes or Example
};

const std::vector<Variant> Variants = {
    {"the example's own files", Example, Example},
    {"garbage output", "garbage x\n", Example},
    {"empty output", "", Example},
    {"missing output", Missing, Example},
    {"broken answer", Example, "zzz\n"},
};

struct Outcome {
    ProgramRun run;
    std::vector<std::pair<std::string, std::string>> feedback;  // name, bytes
};

std::string folder(const char* variable) {
    const char* value = std::getenv(variable);
    return value == nullptr ? "." : value;
}

std::string exampleFile(const std::string& example, const char* name) {
    return readFileBytes(folder("CHECKER_EXAMPLE_SOURCES") + "/" + example + "/" + name);
}

Outcome runOne(const std::string& program, const std::string& example, const Judge& judge, const Variant& v) {
    TempDir dir;
    writeFileBytes(dir.file("in.txt"), exampleFile(example, "input.txt"));
    if (v.output != Missing) {
        writeFileBytes(dir.file("out.txt"), v.output == Example ? exampleFile(example, "output.txt") : v.output);
    }
    writeFileBytes(dir.file("ans.txt"), v.answer == Example ? exampleFile(example, "answer.txt") : v.answer);
    std::filesystem::create_directory(dir.file("feedback"));
    std::string input = judge.standardInput.empty() ? "" : dir.file(judge.standardInput);
    if (!input.empty() && v.output == Missing) input = "/dev/null";
    Outcome outcome;
    outcome.run = runProgram(program, judge.arguments, dir.path(), input);
    for (const auto& entry : std::filesystem::directory_iterator(dir.file("feedback"))) {
        outcome.feedback.emplace_back(entry.path().filename().string(), readFileBytes(entry.path().string()));
    }
    std::sort(outcome.feedback.begin(), outcome.feedback.end());
    return outcome;
}

TEST(OneHeader, PackageBuildsGiveTheLibraryBuildsVerdicts) {
    // Every example: each folder of the examples that holds a main.cpp.
    std::vector<std::string> examples;
    for (const auto& entry : std::filesystem::directory_iterator(folder("CHECKER_EXAMPLE_SOURCES"))) {
        if (std::filesystem::exists(entry.path() / "main.cpp")) examples.push_back(entry.path().filename().string());
    }
    std::sort(examples.begin(), examples.end());
    ASSERT_FALSE(examples.empty());
    for (const std::string& example : examples) {
        for (const Judge& judge : Judges) {
            if (!protocolTested(*judge.protocol == 0 ? "native" : judge.protocol)) continue;
            std::string name = example;
            if (*judge.protocol != 0) name += std::string("-") + judge.protocol;
            for (const Variant& v : Variants) {
                SCOPED_TRACE(name + ": " + v.edge);
                Outcome library = runOne(folder("CHECKER_LIBRARY_PROGRAMS") + "/" + name, example, judge, v);
                Outcome package = runOne(folder("CHECKER_PACKAGE_PROGRAMS") + "/" + name, example, judge, v);
                EXPECT_EQ(package.run.exitCode, library.run.exitCode);
                EXPECT_EQ(package.run.console, library.run.console);
                EXPECT_EQ(package.run.output, library.run.output);
                EXPECT_EQ(package.feedback, library.feedback);
                EXPECT_LT(library.run.exitCode, 120) << "the program did not run";
                // On ICPC the example's own files are a verdict, with the
                // judges' flags too, never a checker failure (exit 1).
                if (std::string(judge.protocol) == "icpc" && v.output == Example && v.answer == Example) {
                    EXPECT_NE(library.run.exitCode, 1) << library.run.console;
                }
            }
        }
    }
}

// The judges' flags on ICPC as an example checker honours them: the
// long-string checker takes letters in either case, unless case_sensitive
// comes; space_change_sensitive means nothing to it, and is taken all the
// same, wherever it stands among empty arguments. Built both ways.
TEST(OneHeader, TheJudgesFlagsOnIcpc) {
    if (!protocolTested("icpc")) GTEST_SKIP() << "no ICPC programs in this set";
    struct Run {
        std::vector<std::string> flags;
        int exitCode;
        std::string message;  // judgemessage.txt, or judgeerror.txt alone for a failure
    } runs[] = {
        {{}, 42, "accepted: 3 letters\n"},
        {{"space_change_sensitive"}, 42, "accepted: 3 letters\n"},
        {{"case_sensitive"}, 43, "wrong answer: letter 2: expected 'b', found 'B'\n"},
        {{"", "space_change_sensitive", "", "case_sensitive"}, 43, "wrong answer: letter 2: expected 'b', found 'B'\n"},
        {{"case_sensitive", "float_tolerance", "1e-6"}, 1, "checker failure: unknown argument \"float_tolerance\"\n"},
    };
    for (const char* programs : {"CHECKER_LIBRARY_PROGRAMS", "CHECKER_PACKAGE_PROGRAMS"}) {
        for (const Run& r : runs) {
            SCOPED_TRACE(std::string(programs) + ", " + std::to_string(r.flags.size()) + " flags, exit " +
                         std::to_string(r.exitCode));
            TempDir dir;
            writeFileBytes(dir.file("in.txt"), "3\n");
            writeFileBytes(dir.file("ans.txt"), "abc\n");
            writeFileBytes(dir.file("out.txt"), "aBc\n");
            std::filesystem::create_directory(dir.file("feedback"));
            std::vector<std::string> arguments = {"in.txt", "ans.txt", "feedback/"};
            arguments.insert(arguments.end(), r.flags.begin(), r.flags.end());
            ProgramRun run = runProgram(folder(programs) + "/long-string-icpc", arguments, dir.path(),
                                        dir.file("out.txt"));
            EXPECT_EQ(run.exitCode, r.exitCode) << run.console;
            // A checker failure is the judge's business: its line is in
            // judgeerror.txt alone, none in the team's judgemessage.txt.
            bool failure = r.exitCode == 1;
            EXPECT_EQ(readFileBytes(dir.file("feedback/judgemessage.txt")), failure ? "<missing>" : r.message);
            if (failure) {
                EXPECT_EQ(readFileBytes(dir.file("feedback/judgeerror.txt")), r.message);
            }
        }
    }
}

}  // namespace
