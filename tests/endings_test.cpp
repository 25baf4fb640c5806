// How a run ends and where the bytes it writes go, on every judge and for
// every kind of program, seen through the ending probe
// (programs/ending_probe.cpp) run as each judge runs it: a run that ends
// without a verdict is a failure; an interactor's bytes reach the contestant
// in the order it wrote them, however it wrote them; a program's own prints
// never come before a score on standard output.
//
// PROBE_PROGRAMS names the folder of the probes (linked with the libraries,
// or built from the one header), CONTESTANT_PROGRAMS that of run-interactive.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/child.h"
#include "support/program_run.h"

namespace {

std::string folder(const char* variable) {
    const char* value = std::getenv(variable);
    return value == nullptr ? "." : value;
}

bool holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// What a run left behind.
struct Ending {
    ProgramRun run;
    std::string judgeMessage;  // ICPC: judgemessage.txt
    std::string judgeError;    // ICPC: judgeerror.txt
    std::string teamMessage;   // ICPC: teammessage.txt
    std::string score;         // ICPC: score.txt
    std::string received;      // an interactor's contestant: every byte it read
    std::string outputFile;    // ejudge's interactor: its output file
};

// Runs the probe of the protocol as that judge runs a program of the kind,
// with the steps and the settings (NAME=value) in its environment. An
// interactor's contestant keeps what it reads.
Ending runProbe(const std::string& protocol, const std::string& kind, const std::string& steps,
                const std::vector<std::string>& settings = {}) {
    TempDir dir;
    for (const char* file : {"in.txt", "out.txt", "ans.txt"}) writeFileBytes(dir.file(file), "");
    std::string program = folder("PROBE_PROGRAMS") + "/ending-probe" + (protocol == "native" ? "" : "-" + protocol);
    std::vector<std::string> arguments;
    std::string standardInput;
    if (kind == "checker") {
        if (protocol == "native" || protocol == "ejudge") arguments = {"in.txt", "out.txt", "ans.txt"};
        if (protocol == "icpc") arguments = {"in.txt", "ans.txt", dir.path() + "/"}, standardInput = "out.txt";
        if (protocol == "cms") arguments = {"in.txt", "ans.txt", "out.txt"};
    } else if (kind == "validator") {
        if (protocol == "ejudge") arguments = {"in.txt"};
        standardInput = "in.txt";
    } else if (kind == "answer") {
        arguments = {"in.txt"};
        standardInput = "ans.txt";
    } else {
        arguments = {"--grace", "300"};
        if (protocol == "cms") arguments.insert(arguments.end(), {"--fifo", "--input", "in.txt"});
        arguments.push_back(std::filesystem::absolute(program).string());
        if (protocol == "native") arguments.insert(arguments.end(), {"in.txt", "ans.txt"});
        if (protocol == "icpc") arguments.insert(arguments.end(), {"in.txt", "ans.txt", dir.path() + "/"});
        if (protocol == "ejudge") arguments.insert(arguments.end(), {"in.txt", "output.txt", "ans.txt"});
        arguments.insert(arguments.end(), {"--", "sh", "-c", "cat > received.txt"});
        program = folder("CONTESTANT_PROGRAMS") + "/run-interactive";
    }
    std::vector<std::string> environment = {"PROBE_KIND=" + kind, "PROBE_STEPS=" + steps};
    environment.insert(environment.end(), settings.begin(), settings.end());
    for (const std::string& setting : environment) {
        std::size_t equals = setting.find('=');
        setenv(setting.substr(0, equals).c_str(), setting.substr(equals + 1).c_str(), 1);
    }
    Ending ending;
    ending.run = runProgram(program, arguments, dir.path(), standardInput);
    for (const std::string& setting : environment) unsetenv(setting.substr(0, setting.find('=')).c_str());
    ending.judgeMessage = readFileBytes(dir.file("judgemessage.txt"));
    ending.judgeError = readFileBytes(dir.file("judgeerror.txt"));
    ending.teamMessage = readFileBytes(dir.file("teammessage.txt"));
    ending.score = readFileBytes(dir.file("score.txt"));
    ending.received = readFileBytes(dir.file("received.txt"));
    ending.outputFile = readFileBytes(dir.file("output.txt"));
    return ending;
}

struct Program {
    const char* protocol;
    const char* kind;
};

// CMS runs no validators; CMS and ejudge no answer validators.
const Program Programs[] = {
    {"native", "checker"}, {"native", "validator"}, {"native", "interactor"}, {"native", "answer"},
    {"icpc", "checker"},   {"icpc", "validator"},   {"icpc", "interactor"},   {"icpc", "answer"},
    {"cms", "checker"},    {"cms", "interactor"},   {"ejudge", "checker"},
    {"ejudge", "validator"}, {"ejudge", "interactor"},
};

// A return from main, or exit with any code, gives no verdict: each judge
// hears the failure that says so, never an accept or an exit code of the
// program's own.
TEST(Endings, WithoutAVerdictAFailure) {
    for (const char* steps : {"return", "exit", "print return"}) {
        for (const Program& p : Programs) {
            std::string protocol = p.protocol, kind = p.kind;
            SCOPED_TRACE(protocol + " " + kind + ": " + steps);
            Ending e = runProbe(protocol, kind, steps);
            const std::string& console = e.run.console;
            bool validating = kind == "validator" || kind == "answer";
            std::string failure = (validating ? "validator" : "checker") + std::string(" failure");
            if (protocol == "native") {
                EXPECT_EQ(e.run.exitCode, 5);
                EXPECT_TRUE(holds(console, "ОШИБКА Не вынесен вердикт \r\n")) << console;
            } else if (protocol == "icpc") {
                EXPECT_EQ(e.run.exitCode, 1);
                std::string line = failure + ": no verdict was given\n";
                // A validator's line on standard error alone, after what the
                // program printed there; a checker's in judgeerror.txt alone.
                if (validating) {
                    EXPECT_TRUE(holds(console, line)) << console;
                    EXPECT_FALSE(holds(e.run.output, line)) << e.run.output;
                } else {
                    EXPECT_EQ(e.judgeError, line);
                    EXPECT_EQ(e.judgeMessage, "<missing>");
                }
            } else if (protocol == "cms") {
                EXPECT_EQ(e.run.exitCode, 1);
                EXPECT_EQ(console.rfind("checker failure: no verdict was given\n", 0), 0u) << console;
                EXPECT_EQ(e.run.output, "");
            } else {
                EXPECT_EQ(e.run.exitCode, 6);
                EXPECT_TRUE(holds(console, failure + ": no verdict was given\n")) << console;
                if (kind == "interactor") {
                    EXPECT_EQ(e.outputFile, "checker failure: no verdict was given\n");
                }
            }
        }
    }
}

// The interactor writes 1 and 3 and 5 with toContestant, 2 with printf and
// 4 with std::cout: where standard output is the contestant's input, it
// reads them in that order; CMS's contestant reads its FIFO, which only
// toContestant writes, and the score stays whole.
TEST(Endings, InteractorBytesInTheOrderWritten) {
    for (const char* protocol : {"native", "icpc", "ejudge", "cms"}) {
        SCOPED_TRACE(protocol);
        Ending e = runProbe(protocol, "interactor", "dialogue ok");
        bool cms = std::string(protocol) == "cms";
        EXPECT_EQ(e.received, cms ? "1\n3\n5\n" : "1\n2\n3\n4\n5\n");
        EXPECT_EQ(e.run.exitCode, std::string(protocol) == "icpc" ? 42 : 0) << e.run.console;
        if (cms) {
            EXPECT_EQ(e.run.output, "1.0\n");
        }
    }
}

// Where standard output is the score's channel (CMS; ejudge's scoring
// checker), the program's own prints never reach it: on CMS they are lost,
// on ejudge they join the verdict line on standard error. Elsewhere standard
// output is the program's, as ever.
TEST(Endings, OwnPrintsKeptOffTheScore) {
    const std::vector<std::string> Scoring = {"EJUDGE_SCORING_CHECKER=1", "EJUDGE_MAX_SCORE=10"};
        struct Case {
        const char* protocol;
        const char* kind;
        const char* steps;
        std::vector<std::string> settings;
        const char* output;   // standard output, whole
        const char* console;  // a part of standard error
        int exitCode;
    } cases[] = {
        {"cms", "checker", "print ok", {}, "1.0\n", "translate:success\n", 0},
        {"cms", "checker", "print partial", {}, "0.5\n", "translate:partial\n", 0},
        {"cms", "interactor", "print ok", {}, "1.0\n", "translate:success\n", 0},
        {"ejudge", "checker", "print ok", Scoring, "10\n", "debug\nmore debug\n", 0},
        {"ejudge", "checker", "print partial", Scoring, "5\n", "debug\nmore debug\n", 5},
        {"ejudge", "checker", "print ok", {}, "debug\nmore debug\n", "accepted\n", 0},
        {"icpc", "checker", "print ok", {}, "debug\nmore debug\n", "", 42},
        {"native", "checker", "print ok", {}, "debug\nmore debug\n", "ok", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.protocol) + " " + c.kind + ": " + c.steps + (c.settings.empty() ? "" : ", scoring"));
        Ending e = runProbe(c.protocol, c.kind, c.steps, c.settings);
        EXPECT_EQ(e.run.output, c.output);
        EXPECT_TRUE(holds(e.run.console, c.console)) << e.run.console;
        if (std::string(c.protocol) == "cms") {
            // The contestant's message is the first line, and no print follows it.
            EXPECT_EQ(e.run.console.rfind(c.console, 0), 0u) << e.run.console;
            EXPECT_FALSE(holds(e.run.console, "debug")) << e.run.console;
        }
        EXPECT_EQ(e.run.exitCode, c.exitCode) << e.run.console;
    }
}

// The team message of every kind of program, where each judge shows it to
// the contestant, made safe: a checker's and an interactor's alike; a
// validator's (input or answer) nowhere; the native protocol's nowhere either.
TEST(Endings, TeamMessageOfEveryKind) {
    for (const Program& p : Programs) {
        std::string protocol = p.protocol, kind = p.kind;
        SCOPED_TRACE(protocol + " " + kind);
        Ending e = runProbe(protocol, kind, "message ok");
        const std::string& console = e.run.console;
        const std::string shown = "hi\\x1B";
        bool validator = kind == "validator" || kind == "answer";
        if (protocol == "icpc") {
            EXPECT_EQ(e.run.exitCode, 42) << console;
            EXPECT_EQ(e.teamMessage, validator ? "<missing>" : shown + "\n");
        } else if (protocol == "cms") {
            EXPECT_EQ(e.run.exitCode, 0) << console;
            // The first line, whole; run-interactive's report follows an interactor's.
            EXPECT_EQ(console.substr(0, console.find('\n') + 1), shown + "\n") << console;
        } else if (protocol == "ejudge") {
            EXPECT_EQ(e.run.exitCode, 0) << console;
            EXPECT_EQ(holds(console, "message to the contestant: " + shown + "\n"), !validator) << console;
        }
        if (protocol == "native" || validator) {
            EXPECT_FALSE(holds(console, "hi")) << console;
        }
    }
}

// On ejudge the team message follows every verdict of a checker and an
// interactor, scoring or not, full points or not: each way out has its own
// exit code and score, and the message's line goes with each.
TEST(Endings, TeamMessageOnEjudgeWithEveryVerdict) {
    const std::vector<std::string> Scoring = {"EJUDGE_SCORING_CHECKER=1", "EJUDGE_MAX_SCORE=10"};
    for (const char* kind : {"checker", "interactor"}) {
        for (const char* steps : {"message ok", "message partial", "message pe"}) {
            for (bool scoring : {false, true}) {
                SCOPED_TRACE(std::string(kind) + ": " + steps + (scoring ? ", scoring" : ""));
                Ending e = runProbe("ejudge", kind, steps, scoring ? Scoring : std::vector<std::string>{});
                EXPECT_LT(e.run.exitCode, 6) << e.run.console;
                EXPECT_TRUE(holds(e.run.console, "message to the contestant: hi\\x1B\n")) << e.run.console;
            }
        }
    }
}

// No points are a wrong answer on an ICPC judge, with no score written.
TEST(Endings, NoPointsAreAWrongAnswerOnIcpc) {
    for (const char* kind : {"checker", "interactor"}) {
        SCOPED_TRACE(kind);
        Ending e = runProbe("icpc", kind, "zero");
        EXPECT_EQ(e.run.exitCode, 43) << e.run.console;
        EXPECT_EQ(e.score, "<missing>");
        EXPECT_EQ(e.judgeMessage, "partial credit, points 0 of 2\n");
    }
}

}  // namespace
