// The example interactors (examples/interactors/) against each contestant
// program, joined as each judge joins them (run-interactive: pipes, or
// FIFOs for CMS), with the verdict, its text and its files per protocol.
// No run waits for a time limit: a dialogue that cannot go on is seen as a
// deadlock, and a contestant that outlives the verdict is not waited for.
//
// INTERACTOR_PROGRAMS names the folder of the interactors (this build's, or
// those built from the one header), CONTESTANT_PROGRAMS that of the
// contestants and run-interactive, INTERACTOR_EXAMPLES the examples' sources,
// CHECKER_PROTOCOLS the protocols whose interactors the folder holds, when
// not all.
#include <gtest/gtest.h>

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

std::string interactorProgram(const std::string& example, const std::string& protocol) {
    return folder("INTERACTOR_PROGRAMS") + "/" + example + (protocol == "native" ? "" : "-" + protocol);
}

std::string contestantProgram(const std::string& name) { return folder("CONTESTANT_PROGRAMS") + "/contestant-" + name; }

std::string exampleFile(const std::string& example, const std::string& name) {
    return folder("INTERACTOR_EXAMPLES") + "/" + example + "/" + name;
}

// What the interactor decides, whatever the judge.
enum class Outcome { Accepted, WrongAnswer, PresentationError, ThreePoints, TenPoints, Deadlock };

struct Case {
    const char* contestant;
    Outcome outcome;
    const char* reason;        // in the judges' English texts
    const char* nativeReason;  // in the native texts (UTF-8 on the console)
};

// What run-interactive left behind, and the files of the run.
struct Dialogue {
    ProgramRun run;
    std::string judgeMessage;  // ICPC: judgemessage.txt
    std::string score;         // ICPC: score.txt
    std::string outputFile;    // ejudge: the output file
};

Dialogue runDialogue(const std::string& example, const std::string& protocol, const std::string& contestant,
                     bool readingFirst = false) {
    TempDir dir;
    std::string input = exampleFile(example, "input.txt"), answer = exampleFile(example, "answer.txt");
    std::vector<std::string> arguments = {"--grace", "300", "--time-limit", "60"};
    if (protocol == "cms") {
        arguments.insert(arguments.end(), {readingFirst ? "--fifo-reading-first" : "--fifo", "--input", input});
    }
    arguments.push_back(interactorProgram(example, protocol));
    if (protocol == "native") arguments.insert(arguments.end(), {input, answer});
    if (protocol == "icpc") arguments.insert(arguments.end(), {input, answer, dir.path() + "/"});
    if (protocol == "ejudge") arguments.insert(arguments.end(), {input, dir.file("output.txt"), answer});
    arguments.insert(arguments.end(), {"--", contestantProgram(contestant)});
    Dialogue dialogue;
    dialogue.run = runProgram(folder("CONTESTANT_PROGRAMS") + "/run-interactive", arguments, dir.path());
    dialogue.judgeMessage = readFileBytes(dir.file("judgemessage.txt"));
    dialogue.score = readFileBytes(dir.file("score.txt"));
    dialogue.outputFile = readFileBytes(dir.file("output.txt"));
    return dialogue;
}

bool holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The exit code, the text and the files each judge expects for the outcome.
void expectVerdict(const std::string& protocol, const Case& c, const Dialogue& d) {
    const ProgramRun& run = d.run;
    if (c.outcome == Outcome::Deadlock) {
        EXPECT_EQ(run.exitCode, 125);
        EXPECT_TRUE(holds(run.console, "interactor: killed: deadlock")) << run.console;
        return;
    }
    if (protocol == "native") {
        int code = c.outcome == Outcome::Accepted            ? 0
                   : c.outcome == Outcome::WrongAnswer       ? 1
                   : c.outcome == Outcome::PresentationError ? 2
                   : c.outcome == Outcome::ThreePoints       ? 9
                                                             : 16;
        EXPECT_EQ(run.exitCode, code);
        const char* verdict = c.outcome == Outcome::Accepted            ? "ok "
                              : c.outcome == Outcome::WrongAnswer       ? "WA Неверный ответ "
                              : c.outcome == Outcome::PresentationError ? "PE Неверный формат вывода "
                              : c.outcome == Outcome::ThreePoints       ? "PC3 Частично верный ответ "
                                                                        : "PC10 Частично верный ответ ";
        EXPECT_TRUE(holds(run.console, std::string(verdict) + c.nativeReason)) << run.console;
    } else if (protocol == "icpc") {
        // Partial credit is an accept with its fraction of the points in score.txt.
        bool scored = c.outcome == Outcome::ThreePoints || c.outcome == Outcome::TenPoints;
        EXPECT_EQ(run.exitCode, c.outcome == Outcome::Accepted || scored ? 42 : 43);
        EXPECT_EQ(d.score, c.outcome == Outcome::ThreePoints ? "0.3\n"
                           : c.outcome == Outcome::TenPoints ? "1.0\n"
                                                             : "<missing>");
        EXPECT_TRUE(holds(d.judgeMessage, c.reason)) << d.judgeMessage;
    } else if (protocol == "cms") {
        EXPECT_EQ(run.exitCode, 0);
        bool full = c.outcome == Outcome::Accepted || c.outcome == Outcome::TenPoints;
        const char* score = full ? "1.0\n" : c.outcome == Outcome::ThreePoints ? "0.3\n" : "0.0\n";
        EXPECT_EQ(run.output, score);
        const char* message = full                                 ? "translate:success\n"
                              : c.outcome == Outcome::ThreePoints ? "translate:partial\n"
                                                                  : "translate:wrong\n";
        EXPECT_EQ(run.console.rfind(message, 0), 0u) << run.console;
        EXPECT_TRUE(holds(run.console, c.reason)) << run.console;
    } else {
        int code = c.outcome == Outcome::Accepted || c.outcome == Outcome::TenPoints ? 0
                   : c.outcome == Outcome::WrongAnswer       ? 5
                   : c.outcome == Outcome::PresentationError ? 4
                                                             : 5;  // partial credit short of full points
        EXPECT_EQ(run.exitCode, code);
        // The output file holds the verdict line that standard error shows.
        EXPECT_TRUE(holds(d.outputFile, c.reason)) << d.outputFile;
        EXPECT_EQ(run.console.rfind(d.outputFile, 0), 0u) << run.console;
    }
    // No program is waited for past the verdict: every run here ends well
    // within the grace of run-interactive.
    EXPECT_FALSE(holds(run.console, "time limit")) << run.console;
}

// The protocols whose interactors are here.
std::vector<std::string> protocols() {
    std::vector<std::string> here;
    for (const char* protocol : {"native", "icpc", "cms", "ejudge"}) {
        if (protocolTested(protocol)) here.push_back(protocol);
    }
    return here;
}

void expectTable(const std::string& example, const std::vector<Case>& cases) {
    for (const std::string& protocol : protocols()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(example + ", " + protocol + ", " + c.contestant);
            expectVerdict(protocol, c, runDialogue(example, protocol, c.contestant));
        }
    }
}

// The secret is 777777 of 1 to 10^6, at most 25 queries.
TEST(Interactor, GuessTheNumber) {
    expectTable("guess-the-number",
                {
                    {"correct", Outcome::Accepted, "17 queries", "17 queries"},
                    {"wrong_guess", Outcome::WrongAnswer, "answered 777778, the number is 777777",
                     "answered 777778, the number is 777777"},
                    {"too_many_queries", Outcome::WrongAnswer, "more than 25 queries", "more than 25 queries"},
                    // The query that comes before the end is answered; the
                    // reply finds no reader, and the next read the end.
                    {"early_exit", Outcome::PresentationError, "no answer after 1 queries",
                     "no answer after 1 queries"},
                    // A reply read by the library's reader: its verdict and text.
                    {"garbage", Outcome::PresentationError, "found \"half\" instead of an integer",
                     "Вместо \"half\" ожидалось целое число"},
                    // Its input closed at once: every write to it fails, the
                    // dialogue goes on.
                    {"never_reads", Outcome::WrongAnswer, "more than 25 queries", "more than 25 queries"},
                    {"closes_output", Outcome::PresentationError, "no answer after 0 queries",
                     "no answer after 0 queries"},
                    {"never_flushes", Outcome::Deadlock, "", ""},
                    // 100 MB after the answer, not asked for: extra output at
                    // its first byte.
                    {"flood", Outcome::PresentationError, "extra output", "Лишняя информация в выходном файле"},
                    {"extra_output", Outcome::PresentationError, "extra output",
                     "Лишняя информация в выходном файле"},
                    {"sleeps_after_answer", Outcome::Accepted, "17 queries", "17 queries"},
                });
}

// The secret is 17 of 1 to 1000, 10 queries earn all points, at most 100.
TEST(Interactor, GuessWithScore) {
    expectTable("guess-with-score",
                {
                    {"correct", Outcome::TenPoints, "9 queries, 10 needed", "9 queries, 10 needed"},
                    {"too_many_queries", Outcome::ThreePoints, "17 queries, 10 needed", "17 queries, 10 needed"},
                    {"wrong_guess", Outcome::WrongAnswer, "answered 18, the number is 17",
                     "answered 18, the number is 17"},
                    {"garbage", Outcome::PresentationError, "found \"half\" instead of an integer",
                     "Вместо \"half\" ожидалось целое число"},
                    {"early_exit", Outcome::PresentationError, "no answer after 1 queries",
                     "no answer after 1 queries"},
                    {"never_reads", Outcome::WrongAnswer, "more than 100 queries", "more than 100 queries"},
                    {"never_flushes", Outcome::Deadlock, "", ""},
                });
}

// The verdict comes while the contestant sleeps on: the interactor has
// ended long before run-interactive kills the contestant.
TEST(Interactor, VerdictDoesNotWaitForASleepingContestant) {
    for (const std::string& protocol : protocols()) {
        SCOPED_TRACE(protocol);
        Dialogue d = runDialogue("guess-the-number", protocol, "sleeps_after_answer");
        EXPECT_TRUE(holds(d.run.console, "contestant: killed after the verdict")) << d.run.console;
        std::size_t at = d.run.console.find("interactor: exit ");
        ASSERT_NE(at, std::string::npos) << d.run.console;
        double seconds = std::atof(d.run.console.c_str() + d.run.console.find(" after ", at) + 7);
        EXPECT_LT(seconds, 5.0) << d.run.console;
    }
}

// The judge's files and folders are looked at before the dialogue starts:
// one that cannot serve is a failure whatever the contestant would do.
TEST(Interactor, JudgesFilesThatCannotServe) {
    TempDir dir;
    std::string input = exampleFile("guess-the-number", "input.txt"),
                answer = exampleFile("guess-the-number", "answer.txt");
    struct Case {
        const char* edge;
        std::string protocol;
        std::vector<std::string> arguments;
        int exitCode;
        std::string console;  // standard error begins with it
    } cases[] = {
        {"ICPC: a feedback dir that does not exist", "icpc", {input, answer, dir.file("none/")}, 1,
         "checker failure: cannot write in the feedback dir " + dir.file("none/") + ": no such file or directory\n"},
        {"ejudge: a missing input", "ejudge", {dir.file("none.txt"), dir.file("output.txt"), answer}, 6,
         "checker failure: missing file " + dir.file("none.txt") + "\n"},
        {"ejudge: a missing answer", "ejudge", {input, dir.file("output.txt"), dir.file("none.txt")}, 6,
         "checker failure: missing file " + dir.file("none.txt") + "\n"},
        // A copy of the answer, which the verdict must not replace.
        {"native: the result file is the answer file", "native", {input, dir.file("answer.txt"), dir.file("answer.txt")},
         5, "ОШИБКА Невозможно создать файл с результатом проверки " + dir.file("answer.txt") + " \r\n"},
    };
    const std::string answerBytes = readFileBytes(answer);
    writeFileBytes(dir.file("answer.txt"), answerBytes);
    for (const Case& c : cases) {
        if (!protocolTested(c.protocol)) continue;
        SCOPED_TRACE(c.edge);
        ProgramRun run = runProgram(interactorProgram("guess-the-number", c.protocol), c.arguments, dir.path());
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_EQ(run.console.rfind(c.console, 0), 0u) << run.console;
        // Nothing goes to the contestant before a start-up failure (the
        // native row's dialogue comes before its verdict).
        if (c.protocol != "native") {
            EXPECT_EQ(run.output, "");
        }
    }
    EXPECT_EQ(readFileBytes(dir.file("answer.txt")), answerBytes);
}

// CMS's contestant side may open either FIFO first: no order deadlocks.
TEST(Interactor, CmsFifosOpenInEitherOrder) {
    if (!protocolTested("cms")) GTEST_SKIP() << "no CMS interactor here";
    Case accepted{"correct", Outcome::Accepted, "17 queries", "17 queries"};
    expectVerdict("cms", accepted, runDialogue("guess-the-number", "cms", "correct", false));
    expectVerdict("cms", accepted, runDialogue("guess-the-number", "cms", "correct", true));
}

// CMS's num_processes: the contestant's program started once per process,
// a FIFO pair for each, in either of CMS's ways (the FIFOs as standard
// input and output, or their names as arguments) and either order of
// opening; every process gets its share and is scored on its own.
TEST(Interactor, CmsSeveralContestantProcesses) {
    if (!protocolTested("cms")) GTEST_SKIP() << "no CMS interactor here";
    struct Case {
        const char* edge;
        const char* joining;
        int processes;
        bool forget;  // process 1 gives a wrong whole sum
        int exitCode;
        std::string output, console;  // standard error begins with it
    } cases[] = {
        {"two processes", "--fifo", 2, false, 0, "1.0\n",
         "translate:success\nADMIN_MESSAGE: partial credit, points 2 of 2: 2 of 2 processes found the sum\n"},
        {"two, opening the FIFO to them first", "--fifo-reading-first", 2, false, 0, "1.0\n", "translate:success\n"},
        {"two, the FIFOs named as arguments", "--fifo-arguments", 2, false, 0, "1.0\n", "translate:success\n"},
        {"one process wrong of two", "--fifo", 2, true, 0, "0.5\n",
         "translate:partial\nADMIN_MESSAGE: partial credit, points 1 of 2: 1 of 2 processes found the sum\n"},
        {"one wrong of three, the names as arguments", "--fifo-arguments", 3, true, 0, "0.666666667\n",
         "translate:partial\n"},
        {"one process, as ever", "--fifo", 1, false, 0, "1.0\n", "translate:success\n"},
        {"the most processes", "--fifo", 16, false, 0, "1.0\n",
         "translate:success\nADMIN_MESSAGE: partial credit, points 16 of 16"},
        {"one process too many", "--fifo", 17, false, 1, "",
         "checker failure: more contestant processes than 16: 17\n"},
    };
    std::string input = exampleFile("split-sum", "input.txt");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edge);
        TempDir dir;
        std::vector<std::string> arguments = {"--grace", "300", "--time-limit", "60", c.joining, "--processes",
                                              std::to_string(c.processes), "--input", input,
                                              interactorProgram("split-sum", "cms"), "--", contestantProgram("split_sum")};
        if (c.forget) arguments.push_back("forget");
        ProgramRun run = runProgram(folder("CONTESTANT_PROGRAMS") + "/run-interactive", arguments, dir.path());
        EXPECT_EQ(run.exitCode, c.exitCode) << run.console;
        EXPECT_EQ(run.output, c.output);
        EXPECT_EQ(run.console.rfind(c.console, 0), 0u) << run.console;
        if (c.exitCode == 0) {
            for (int i = 0; i < c.processes; ++i) {
                std::string line = "contestant";
                if (c.processes != 1) line.append(" ").append(std::to_string(i));
                line.append(": exit 0");
                EXPECT_TRUE(holds(run.console, line)) << run.console;
            }
        }
    }
}

// A manager's FIFOs come in pairs: an odd count is the usage failure, before
// any FIFO is opened.
TEST(Interactor, CmsFifosComeInPairs) {
    if (!protocolTested("cms")) GTEST_SKIP() << "no CMS interactor here";
    TempDir dir;
    ProgramRun run = runProgram(interactorProgram("split-sum", "cms"), {"a", "b", "c"}, dir.path(),
                                exampleFile("split-sum", "input.txt"));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(holds(run.console, "usage: ")) << run.console;
    EXPECT_TRUE(holds(run.console, "[<from process 1> <to process 1> ...]")) << run.console;
    EXPECT_EQ(run.output, "");
}

// Every other judge starts one process: the example gets the whole list.
TEST(Interactor, OneContestantProcessElsewhere) {
    for (const std::string& protocol : protocols()) {
        SCOPED_TRACE(protocol);
        Dialogue d = runDialogue("split-sum", protocol, "split_sum");
        const char* reason = "1 of 1 processes found the sum";
        if (protocol == "native") {
            EXPECT_EQ(d.run.exitCode, 7) << d.run.console;
        } else if (protocol == "icpc") {
            EXPECT_EQ(d.run.exitCode, 42);
            EXPECT_EQ(d.score, "1.0\n");  // the default form, 1 / 1
            EXPECT_TRUE(holds(d.judgeMessage, reason)) << d.judgeMessage;
        } else if (protocol == "cms") {
            EXPECT_EQ(d.run.output, "1.0\n");
        } else {
            EXPECT_EQ(d.run.exitCode, 0);
            EXPECT_TRUE(holds(d.outputFile, reason)) << d.outputFile;
        }
    }
}

// ejudge, scoring: the interactor (EJUDGE_SCORING_CHECKER=1 from the
// problem's interactor_env) exits 0 for partial credit too, and the
// problem's checker, interactor-verdict-ejudge, gives the points written in
// the output file as the test's score; a wrong answer and a presentation
// error end at the interactor, with their own exit codes.
TEST(Interactor, EjudgeScoringInteractorAndItsChecker) {
    if (!protocolTested("ejudge")) GTEST_SKIP() << "no ejudge interactor here";
    struct Case {
        const char* contestant;
        int interactorExit;
        int checkerExit;     // -1: ejudge runs no checker
        const char* score;   // the checker's standard output, of 100
    } cases[] = {
        {"correct", 0, 0, "100\n"},
        {"too_many_queries", 0, 5, "30\n"},
        {"wrong_guess", 5, -1, ""},
        {"garbage", 4, -1, ""},
    };
    std::string input = exampleFile("guess-with-score", "input.txt"),
                answer = exampleFile("guess-with-score", "answer.txt");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.contestant);
        TempDir dir;
        RunSetting interactorSetting;
        interactorSetting.environment = {"EJUDGE_SCORING_CHECKER=1"};
        ProgramRun run = runProgram(folder("CONTESTANT_PROGRAMS") + "/run-interactive",
                                    {"--grace", "300", "--time-limit", "60", interactorProgram("guess-with-score", "ejudge"),
                                     input, dir.file("output.txt"), answer, "--", contestantProgram(c.contestant)},
                                    dir.path(), interactorSetting);
        EXPECT_EQ(run.exitCode, c.interactorExit) << run.console;
        if (c.checkerExit < 0) continue;
        RunSetting checkerSetting;
        checkerSetting.environment = {"EJUDGE_SCORING_CHECKER=1", "EJUDGE_MAX_SCORE=100"};
        ProgramRun check = runProgram(folder("INTERACTOR_PROGRAMS") + "/interactor-verdict-ejudge",
                                      {input, dir.file("output.txt"), answer}, dir.path(), checkerSetting);
        EXPECT_EQ(check.exitCode, c.checkerExit) << check.console;
        EXPECT_EQ(check.output, c.score);
        // The interactor's line, and its comment, once more as the checker's.
        EXPECT_EQ(check.console, readFileBytes(dir.file("output.txt"))) << check.console;
    }
}

// What interactor-verdict-ejudge makes of an output file: each verdict line
// the interactor may write, and the files that hold none.
TEST(Interactor, InteractorVerdictReadBack) {
    if (!protocolTested("ejudge")) GTEST_SKIP() << "no ejudge interactor here";
    struct Case {
        const char* file;
        int exitCode;
        const char* score;  // of 10
        const char* console;
    } cases[] = {
        {"accepted\n", 0, "10\n", "accepted\n"},
        {"accepted: 17 queries\n", 0, "10\n", "accepted: 17 queries\n"},
        {"partial credit, points 3 of 10: 17 queries, 10 needed\n", 5, "3\n",
         "partial credit, points 3 of 10: 17 queries, 10 needed\n"},
        {"partial credit, points 7 of 7\n", 0, "10\n", "partial credit, points 7 of 7\n"},
        {"wrong answer: answered 18\n", 5, "0\n", "wrong answer: answered 18\n"},
        {"presentation error: extra output\n", 4, "", "presentation error: extra output\n"},
        // No maximum, points beyond it, a name that goes on, nothing.
        {"partial credit, points 3\n", 6, "",
         "checker failure: the interactor's output file holds no verdict: \"partial credit, points 3\"\n"},
        {"partial credit, points 11 of 10\n", 6, "", "checker failure: invalid points 11 / 10\n"},
        {"acceptedly\n", 6, "", "checker failure: the interactor's output file holds no verdict: \"acceptedly\"\n"},
        {"", 6, "", "checker failure: the interactor's output file is empty\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        TempDir dir;
        writeFileBytes(dir.file("input.txt"), "1\n");
        writeFileBytes(dir.file("answer.txt"), "1\n");
        writeFileBytes(dir.file("output.txt"), c.file);
        RunSetting setting;
        setting.environment = {"EJUDGE_SCORING_CHECKER=1", "EJUDGE_MAX_SCORE=10"};
        ProgramRun check = runProgram(folder("INTERACTOR_PROGRAMS") + "/interactor-verdict-ejudge",
                                      {"input.txt", "output.txt", "answer.txt"}, dir.path(), setting);
        EXPECT_EQ(check.exitCode, c.exitCode);
        EXPECT_EQ(check.output, c.score);
        EXPECT_EQ(check.console, c.console);
    }
}

// Lines read whole, with the contestant waiting for each reply before its
// next line: neither line reader waits for the byte after the line end.
TEST(Interactor, LineReadersDoNotWaitPastTheLineEnd) {
    TempDir dir;
    writeFileBytes(dir.file("input.txt"), "3\n");
    const char* contestant =
        "read go && [ \"$go\" = go ] || exit 3\n"
        "echo 'abc'; read r; [ \"$r\" = cba ] || exit 4\n"
        "echo 'de f'; read r; [ \"$r\" = 'f ed' ] || exit 5\n"
        "printf 'xy\\r\\n'; read r; [ \"$r\" = yx ] || exit 6\n";
    ProgramRun run = runProgram(folder("CONTESTANT_PROGRAMS") + "/run-interactive",
                                {"--grace", "300", folder("CONTESTANT_PROGRAMS") + "/reverse-lines-icpc", "input.txt",
                                 "input.txt", dir.path() + "/", "--", "sh", "-c", contestant},
                                dir.path());
    EXPECT_EQ(run.exitCode, 42) << run.console;
    EXPECT_TRUE(holds(run.console, "contestant: exit 0")) << run.console;
    EXPECT_EQ(readFileBytes(dir.file("judgemessage.txt")), "accepted: 3 lines\n");
}

}  // namespace
