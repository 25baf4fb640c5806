// Multi-pass problems on the ICPC judges: the library's passes, in a probe
// checker run pass after pass in one feedback dir as the judges run it
// (nextpass.in taken away between passes, every other file kept), and the
// multi-pass example interactors through run-interactive's passes.
//
// PASS_PROBE names the probe (the tests of the library's passes are left
// out without it), INTERACTOR_PROGRAMS the folder of the interactors,
// CONTESTANT_PROGRAMS that of the contestants and run-interactive,
// INTERACTOR_EXAMPLES the examples' sources, CHECKER_PROTOCOLS the
// protocols whose interactors the folder holds, when not all.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/child.h"
#include "support/program_run.h"
#include "support/tested_protocols.h"

namespace {

std::string folder(const char* variable) {
    const char* value = std::getenv(variable);
    return value == nullptr ? "." : value;
}

bool holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// One pass of the probe: its commands as the team's output, in the
// feedback dir fb/ of dir.
ProgramRun probePass(const TempDir& dir, const std::string& commands) {
    writeFileBytes(dir.file("input.txt"), "");
    writeFileBytes(dir.file("answer.txt"), "");
    writeFileBytes(dir.file("team.txt"), commands);
    return runProgram(std::getenv("PASS_PROBE"), {"input.txt", "answer.txt", dir.file("fb") + "/"}, dir.path(),
                      "team.txt");
}

class Passes : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::getenv("PASS_PROBE") == nullptr) GTEST_SKIP() << "no probe here";
        ASSERT_EQ(mkdir(dir.file("fb").c_str(), 0700), 0);
    }
    std::string feedback(const std::string& name) const { return readFileBytes(dir.file("fb/" + name)); }
    // The line of a pass that ended with the exit code: a failure's is in
    // judgeerror.txt alone, for the judge, and judgemessage.txt holds none
    // of it (here, with no earlier pass's lines, it is missing).
    std::string verdictLine(int exitCode) const {
        if (exitCode != 1) return feedback("judgemessage.txt");
        EXPECT_EQ(feedback("judgemessage.txt"), "<missing>");
        return feedback("judgeerror.txt");
    }
    void clear(const std::vector<std::string>& names) const {
        for (const std::string& name : names) std::remove(dir.file("fb/" + name).c_str());
    }
    TempDir dir;
};

// What each way out leaves for the judge, in the first pass: a next pass
// stands on an accept alone, and every other way out takes nextpass.in
// away (problemtools takes one beside a rejection for a judge error).
TEST_F(Passes, NextPassStandsOnAnAcceptAlone) {
    struct Case {
        const char* commands;
        int exitCode;
        const char* nextPass;  // nextpass.in, or "<missing>"
        const char* passFile;  // checklib_pass.txt
        const char* message;   // the verdict's line begins with it
    } cases[] = {
        {"pass ok", 42, "<missing>", "<missing>", "accepted: pass 1\n"},
        {"ok", 42, "<missing>", "<missing>", "<missing>"},
        {"next abc pass next de ok", 42, "abc\nde\n", "2\n", "accepted: pass 1\n"},
        {"next abc wa", 43, "<missing>", "<missing>", "wrong answer"},
        // Extra output makes the accept a rejection.
        {"next abc ok more", 43, "<missing>", "<missing>", "presentation error: extra output"},
        {"next abc pc", 42, "<missing>", "<missing>", "partial credit"},
        {"next abc fail", 1, "<missing>", "<missing>", "checker failure"},
        {"next abc", 1, "<missing>", "<missing>", "checker failure: no verdict was given"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.commands);
        clear({"nextpass.in", "checklib_pass.txt", "judgemessage.txt", "judgeerror.txt"});
        ProgramRun run = probePass(dir, c.commands);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.console;
        EXPECT_EQ(feedback("nextpass.in"), c.nextPass);
        EXPECT_EQ(feedback("checklib_pass.txt"), c.passFile);
        std::string line = verdictLine(c.exitCode);
        EXPECT_EQ(line.rfind(c.message, 0), 0u) << line;
    }
}

// Three passes in one feedback dir: each knows its number, the judge
// message gathers their lines, and a next pass's input longer than the
// writer's buffer arrives whole.
TEST_F(Passes, PassesShareTheFeedbackDir) {
    ProgramRun first = probePass(dir, "pass bytes 200000 ok");
    EXPECT_EQ(first.exitCode, 42) << first.console;
    EXPECT_TRUE(feedback("nextpass.in") == std::string(200000, 'x')) << feedback("nextpass.in").size() << " bytes";
    std::remove(dir.file("fb/nextpass.in").c_str());
    ProgramRun second = probePass(dir, "pass next x ok");
    EXPECT_EQ(second.exitCode, 42) << second.console;
    EXPECT_EQ(feedback("checklib_pass.txt"), "3\n");
    std::remove(dir.file("fb/nextpass.in").c_str());
    ProgramRun third = probePass(dir, "pass wa");
    EXPECT_EQ(third.exitCode, 43) << third.console;
    EXPECT_EQ(feedback("judgemessage.txt"), "accepted: pass 1\naccepted: pass 2\nwrong answer: pass 3\n");
    EXPECT_EQ(feedback("nextpass.in"), "<missing>");
}

// A failure after accepted passes: the earlier passes' lines stay in
// judgemessage.txt, the failure's line goes to judgeerror.txt alone.
TEST_F(Passes, FailureAfterPassesKeepsTheirLines) {
    ProgramRun first = probePass(dir, "pass next x ok");
    EXPECT_EQ(first.exitCode, 42) << first.console;
    std::remove(dir.file("fb/nextpass.in").c_str());
    ProgramRun second = probePass(dir, "pass fail");
    EXPECT_EQ(second.exitCode, 1) << second.console;
    EXPECT_EQ(feedback("judgemessage.txt"), "accepted: pass 1\n");
    EXPECT_EQ(feedback("judgeerror.txt").rfind("checker failure", 0), 0u) << feedback("judgeerror.txt");
    EXPECT_FALSE(holds(feedback("judgemessage.txt"), "failure"));
}

// The pass file as the library writes it, and every other content, which
// no pass of the library left: a failure that says so, never a crash or a
// guess.
TEST_F(Passes, PassFileThatHoldsNoNumberIsAFailure) {
    struct Case {
        std::string bytes;
        int exitCode;
        const char* message;
    } cases[] = {
        {"7", 42, "accepted: pass 7\n"},
        {"2147483647\n", 42, "accepted: pass 2147483647\n"},
        {"", 1, "holds no pass number"},
        {"0\n", 1, "holds no pass number"},
        {"1\n", 1, "holds no pass number"},
        {"02\n", 1, "holds no pass number"},
        {"+2\n", 1, "holds no pass number"},
        {"2\n\n", 1, "holds no pass number"},
        {"2147483648\n", 1, "holds no pass number"},
        {"99999999999999999999999\n", 1, "holds no pass number"},
        {std::string("3\0\n", 3), 1, "holds no pass number"},
        {"\xff\xfe\x01garbage", 1, "holds no pass number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        writeFileBytes(dir.file("fb/checklib_pass.txt"), c.bytes);
        clear({"judgemessage.txt", "judgeerror.txt"});
        ProgramRun run = probePass(dir, "pass ok");
        EXPECT_EQ(run.exitCode, c.exitCode) << run.console;
        std::string line = verdictLine(c.exitCode);
        EXPECT_TRUE(holds(line, c.message)) << line;
    }
    // No pass follows the last number, and one that cannot be read fails.
    writeFileBytes(dir.file("fb/checklib_pass.txt"), "2147483647\n");
    clear({"judgeerror.txt"});
    ProgramRun last = probePass(dir, "next a ok");
    EXPECT_EQ(last.exitCode, 1);
    EXPECT_TRUE(holds(verdictLine(1), "no pass can follow this one")) << verdictLine(1);
    std::remove(dir.file("fb/checklib_pass.txt").c_str());
    ASSERT_EQ(mkdir(dir.file("fb/checklib_pass.txt").c_str(), 0700), 0);
    clear({"judgeerror.txt"});
    ProgramRun folderRun = probePass(dir, "pass ok");
    EXPECT_EQ(folderRun.exitCode, 1);
    EXPECT_TRUE(holds(verdictLine(1), "cannot read " + dir.file("fb") + "/checklib_pass.txt: is a directory"))
        << verdictLine(1);
}

// A nextpass.in that cannot be made is a failure where it is asked for.
TEST_F(Passes, NextPassThatCannotBeCreatedIsAFailure) {
    ASSERT_EQ(mkdir(dir.file("fb/nextpass.in").c_str(), 0700), 0);
    ProgramRun run = probePass(dir, "next abc ok");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(holds(verdictLine(1), "cannot create " + dir.file("fb") + "/nextpass.in")) << verdictLine(1);
}

// The relay example through run-interactive's passes: pass 1 turns the
// secret into a word, pass 2 the word back into the secret.
struct Relay {
    ProgramRun run;
    TempDir dir;
    std::string file(const std::string& name) const { return readFileBytes(dir.file("fb/" + name)); }
};

// answer: the answer file's bytes in place of the example's, when not empty.
void runRelay(Relay& relay, const std::vector<std::string>& options, const std::string& mode,
              const std::string& answer = "") {
    ASSERT_EQ(mkdir(relay.dir.file("fb").c_str(), 0700), 0);
    std::string examples = folder("INTERACTOR_EXAMPLES") + "/relay/";
    std::string answerFile = examples + "answer.txt";
    if (!answer.empty()) {
        writeFileBytes(relay.dir.file("answer.txt"), answer);
        answerFile = "answer.txt";  // the run's folder is the dir
    }
    std::vector<std::string> arguments = options;
    arguments.insert(arguments.end(), {"--grace", "300", "--time-limit", "60",
                                       folder("INTERACTOR_PROGRAMS") + "/relay-icpc", examples + "input.txt",
                                       answerFile, relay.dir.file("fb") + "/", "--",
                                       folder("CONTESTANT_PROGRAMS") + "/contestant-relay"});
    if (!mode.empty()) arguments.push_back(mode);
    relay.run = runProgram(folder("CONTESTANT_PROGRAMS") + "/run-interactive", arguments, relay.dir.path());
}

TEST(RelayExample, TwoPassesAsTheJudgesRunThem) {
    if (!protocolTested("icpc")) GTEST_SKIP() << "no ICPC interactor here";
    struct Case {
        const char* mode;
        const char* answer;  // the answer file, "" for the example's
        int exitCode;
        const char* message;  // judgemessage.txt
        const char* error;    // judgeerror.txt
        bool secondPass;
    } cases[] = {
        {"", "", 42, "accepted: pass 1: a word of 9 letters\naccepted: pass 2: decoded 777777777777\n", "<missing>",
         true},
        {"off_by_one", "", 43,
         "accepted: pass 1: a word of 9 letters\nwrong answer: pass 2: answered 777777777778, the number is "
         "777777777777\n",
         "<missing>", true},
        {"digits", "", 43, "wrong answer: pass 1: the word holds a byte that is no lowercase letter\n", "<missing>",
         false},
        // A failure of pass 2 (an answer file out of range) is the judge's:
        // its line in judgeerror.txt alone, pass 1's kept for the team.
        {"", "0\n", 1, "accepted: pass 1: a word of 9 letters\n",
         "checker failure: pass 2: number 0 is outside the range from 1 to 1000000000000000000 (answer.txt)\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.answer);
        Relay relay;
        runRelay(relay, {"--multi-pass"}, c.mode, c.answer);
        EXPECT_EQ(relay.run.exitCode, c.exitCode) << relay.run.console;
        EXPECT_EQ(relay.file("judgemessage.txt"), c.message);
        EXPECT_EQ(relay.file("judgeerror.txt"), c.error);
        EXPECT_TRUE(holds(relay.run.console, "pass 1: interactor: exit ")) << relay.run.console;
        EXPECT_EQ(holds(relay.run.console, "pass 2: interactor: exit "), c.secondPass) << relay.run.console;
        EXPECT_EQ(relay.file("nextpass.in"), "<missing>");
    }
}

// One run without passes leaves the request as a judge reads it; a limit
// of one pass makes it the judge error that a judge would see.
TEST(RelayExample, RequestsAndTheLimit) {
    if (!protocolTested("icpc")) GTEST_SKIP() << "no ICPC interactor here";
    Relay single;
    runRelay(single, {}, "");
    EXPECT_EQ(single.run.exitCode, 42) << single.run.console;
    EXPECT_EQ(single.file("nextpass.in"), "nwedytvsd\n");
    EXPECT_EQ(single.file("checklib_pass.txt"), "2\n");
    Relay limited;
    runRelay(limited, {"--passes", "1"}, "");
    EXPECT_EQ(limited.run.exitCode, 123) << limited.run.console;
    EXPECT_TRUE(holds(limited.run.console, "pass 1 asks for another, beyond 1 passes")) << limited.run.console;
}

// Passes are ICPC's, over pipes with one contestant: CMS's FIFOs and
// several processes are refused with them, before anything runs.
TEST(RelayExample, PassesRefuseCmsJoinings) {
    if (!protocolTested("icpc")) GTEST_SKIP() << "no ICPC interactor here";
    const std::vector<std::vector<std::string>> refused = {
        {"--multi-pass", "--fifo"},
        {"--passes", "3", "--fifo-arguments"},
        {"--fifo-reading-first", "--processes", "2", "--multi-pass"},
    };
    for (const std::vector<std::string>& options : refused) {
        SCOPED_TRACE(options[0] + " " + options[1]);
        Relay relay;
        runRelay(relay, options, "");
        EXPECT_EQ(relay.run.exitCode, 2) << relay.run.console;
        EXPECT_TRUE(holds(relay.run.console, "passes are ICPC's")) << relay.run.console;
        EXPECT_FALSE(holds(relay.run.console, "interactor: ")) << relay.run.console;
        EXPECT_EQ(relay.file("checklib_pass.txt"), "<missing>");
    }
}

}  // namespace
